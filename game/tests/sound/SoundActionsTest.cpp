#include "nimbus/actions/DelayTime.h"
#include "nimbus/actions/Sequence.h"
#include "nimbus/actions/Spawn.h"
#include "nimbus/scene/Node.h"
#include "sound/FadeInBGM.h"
#include "sound/FadeInSE.h"
#include "sound/FadeOutBGM.h"
#include "sound/FadeOutSE.h"
#include "sound/PlayBGM.h"
#include "sound/PlaySE.h"
#include "tests/sound/SoundFixture.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace aerilo {
namespace {

using ::testing::IsEmpty;
using Effect = nimbus::RecordingAudioBackend::Effect;

class SoundActionsTest : public test::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        node_ = nimbus::Node::create();
        scene()->addChild(node_);
    }

    // Music and one effect playing, both at a volume no fade starts from.
    void startMusicAndEffect() {
        sound().playBackgroundMusic("BGM_InGame.mp3");
        effect_ = sound().playSound("SE_Button.mp3", true);
        sound().setBackgroundMusicVolume(0.3f);
        sound().setSoundVolume(0.3f);
    }

    void run(nimbus::Action* action) { node_->runAction(action); }
    bool running() const { return node_->getNumberOfRunningActions() > 0; }
    // Every effect played since the test began.
    const std::vector<Effect>& effects() const { return recorder().effects(); }

    nimbus::AudioId effect_ = 0;

private:
    nimbus::Node* node_ = nullptr;
};

TEST_F(SoundActionsTest, FadesSetTheirVolumeAtTheStartHalfwayAndTheEnd) {
    struct Case {
        const char* fade;
        std::function<nimbus::Action*()> make;
        bool music;
        float duration;
        float atStart;
        float halfway;
        float atEnd;
    };
    const Case cases[] = {
        {"FadeInBGM(2)", [] { return FadeInBGM::create(2); }, true, 2, 0.0f, 0.5f, 1.0f},
        {"FadeInSE(1, 0.2, 0.6)", [] { return FadeInSE::create(1, 0.2f, 0.6f); }, false, 1, 0.2f,
         0.4f, 0.6f},
        {"FadeOutBGM(1)", [] { return FadeOutBGM::create(1); }, true, 1, 1.0f, 0.5f, 0.0f},
        {"FadeOutSE(2, false, 0.8, 0.2)", [] { return FadeOutSE::create(2, false, 0.8f, 0.2f); },
         false, 2, 0.8f, 0.5f, 0.2f},
    };
    for (const Case& c : cases) {
        startMusicAndEffect();
        const auto volume = [&c] {
            return c.music ? audio().getMusicVolume() : audio().getEffectsVolume();
        };
        const int halfwayFrames = static_cast<int>(c.duration * 30);
        run(c.make());

        frames(1);
        EXPECT_FLOAT_EQ(volume(), c.atStart) << c.fade;
        frames(halfwayFrames);
        EXPECT_NEAR(volume(), c.halfway, 1e-4) << c.fade;
        frames(halfwayFrames + 2);
        EXPECT_FLOAT_EQ(volume(), c.atEnd) << c.fade;
        EXPECT_FALSE(running()) << c.fade;
        // Only a stopping fade silences anything.
        EXPECT_EQ(recorder().musicState(), State::PLAYING) << c.fade;
        EXPECT_EQ(stateOf(effect_), State::PLAYING) << c.fade;
    }
}

TEST_F(SoundActionsTest, StoppingFadeOutsStopAndPutTheVolumeBackToFull) {
    startMusicAndEffect();
    run(FadeOutBGM::create(1, true));
    frames(62);
    EXPECT_EQ(recorder().musicState(), State::STOPPED);
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 1.0f);
    const std::vector<nimbus::RecordingAudioBackend::Call>& calls = recorder().calls();
    ASSERT_GE(calls.size(), 3u);
    const auto end = calls.end();
    EXPECT_EQ(end[-3].operation, "setMusicVolume");
    EXPECT_FLOAT_EQ(end[-3].value, 0.0f);
    EXPECT_EQ(end[-2].operation, "stopMusic");
    EXPECT_FALSE(end[-2].flag) << "the music's data is kept for the next play";
    EXPECT_EQ(end[-1].operation, "setMusicVolume");
    EXPECT_EQ(stateOf(effect_), State::PLAYING);

    sound().playBackgroundMusic("BGM_Title.mp3");
    const nimbus::AudioId second = sound().playSound("SE_Break.mp3");
    run(FadeOutSE::create(1, true));
    frames(62);
    EXPECT_EQ(recorder().countEffects(State::PLAYING), 0u);
    EXPECT_EQ(stateOf(second), State::STOPPED);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 1.0f);
    EXPECT_EQ(recorder().musicState(), State::PLAYING);
}

TEST_F(SoundActionsTest, AFadeWithoutATargetChangesNothing) {
    startMusicAndEffect();
    nimbus::ActionInterval* fades[] = {FadeInBGM::create(1), FadeInSE::create(1),
                                       FadeOutBGM::create(1, true), FadeOutSE::create(1, true)};
    recorder().clearCalls();
    for (nimbus::ActionInterval* fade : fades) {
        for (float t : {0.0f, 0.5f, 1.0f}) {
            fade->update(t);
        }
    }
    EXPECT_THAT(recorder().calls(), IsEmpty());
}

TEST_F(SoundActionsTest, APlaySEInASequencePlaysOnceWhenTheSequenceReachesIt) {
    // A tenth of a second a frame lands exactly on the 0.2 s mark.
    constexpr float STEP = 0.1f;
    run(nimbus::Sequence::create(
        {nimbus::DelayTime::create(0.2f), PlaySE::create("SE_GameOver.mp3", false)}));
    frames(2, STEP);
    EXPECT_THAT(effects(), IsEmpty()) << "played before 0.2 s";
    frames(1, STEP);
    ASSERT_EQ(effects().size(), 1u);
    EXPECT_EQ(effects()[0].path, pathOf("SE_GameOver.mp3"));
    EXPECT_FALSE(effects()[0].loop);
    frames(5, STEP);
    EXPECT_EQ(effects().size(), 1u);
    EXPECT_FALSE(running());
}

TEST_F(SoundActionsTest, PlayersRunAloneDoNothingAndInASpawnPlayWithTheirLevels) {
    run(PlaySE::create("SE_GameOver.mp3", false));
    run(PlayBGM::create("BGM_InGame.mp3", true));
    frames(3);
    EXPECT_THAT(recorder().calls(), IsEmpty());
    EXPECT_FALSE(running());

    run(nimbus::Spawn::create({PlayBGM::create("BGM_InGame.mp3", true),
                               PlaySE::create("SE_Finish.mp3", true, 1.5f, -0.5f, 0.25f)}));
    frames(1);
    EXPECT_EQ(recorder().musicPath(), pathOf("BGM_InGame.mp3"));
    EXPECT_TRUE(recorder().musicLoops());
    ASSERT_EQ(effects().size(), 1u);
    EXPECT_EQ(effects()[0].path, pathOf("SE_Finish.mp3"));
    EXPECT_TRUE(effects()[0].loop);
    EXPECT_FLOAT_EQ(effects()[0].pitch, 1.5f);
    EXPECT_FLOAT_EQ(effects()[0].pan, -0.5f);
    EXPECT_FLOAT_EQ(effects()[0].gain, 0.25f);
}

TEST_F(SoundActionsTest, TheSwitchesSilencePlayersButFadesStillSetVolumes) {
    sound().setSoundEnable(false);
    sound().setBackgroundMusicEnable(false);
    recorder().clearCalls();
    run(nimbus::Sequence::create({PlayBGM::create("BGM_InGame.mp3", true),
                                  PlaySE::create("SE_Finish.mp3", false),
                                  FadeInSE::create(0, 0.5f, 0.5f)}));
    frames(2);
    EXPECT_THAT(effects(), IsEmpty());
    EXPECT_EQ(recorder().musicState(), State::STOPPED);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0.5f);
}

template <typename Fade> void expectFadeCopied(const Fade& original) {
    const Fade* copy = original.clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->getDuration(), original.getDuration());
    EXPECT_FLOAT_EQ(copy->getVolumeFrom(), original.getVolumeFrom());
    EXPECT_FLOAT_EQ(copy->getVolumeTo(), original.getVolumeTo());
    if constexpr (requires { original.isStop(); }) {
        EXPECT_EQ(copy->isStop(), original.isStop());
    }
    EXPECT_EQ(original.reverse(), nullptr);
}

TEST_F(SoundActionsTest, CopiesKeepEveryFieldAndOnlyPlayersReverse) {
    expectFadeCopied(*FadeInBGM::create(1.5f, 0.1f, 0.7f));
    expectFadeCopied(*FadeInSE::create(2.5f, 0.9f, 0.3f));
    expectFadeCopied(*FadeOutBGM::create(1.5f, true, 0.9f, 0.1f));
    expectFadeCopied(*FadeOutSE::create(0.5f, true, 0.6f, 0.2f));

    const PlaySE* se = PlaySE::create("SE_Finish.mp3", true, 1.5f, -0.5f, 0.25f);
    EXPECT_EQ(se->getSound(), "SE_Finish.mp3");
    EXPECT_FLOAT_EQ(se->getPitch(), 1.5f);
    EXPECT_FLOAT_EQ(se->getPan(), -0.5f);
    EXPECT_FLOAT_EQ(se->getGain(), 0.25f);
    const PlayBGM* bgm = PlayBGM::create("BGM_InGame.mp3", true);
    EXPECT_EQ(bgm->getSound(), "BGM_InGame.mp3");

    // The loop flags have no getter: what the copies play shows them.
    run(nimbus::Spawn::create({se->clone(), se->reverse(), bgm->reverse()}));
    frames(1);
    ASSERT_EQ(effects().size(), 2u);
    for (const Effect& effect : effects()) {
        EXPECT_EQ(effect.path, pathOf("SE_Finish.mp3"));
        EXPECT_TRUE(effect.loop);
        EXPECT_FLOAT_EQ(effect.pitch, 1.5f);
        EXPECT_FLOAT_EQ(effect.pan, -0.5f);
        EXPECT_FLOAT_EQ(effect.gain, 0.25f);
    }
    EXPECT_EQ(recorder().musicPath(), pathOf("BGM_InGame.mp3"));
    EXPECT_TRUE(recorder().musicLoops());
}

} // namespace
} // namespace aerilo
