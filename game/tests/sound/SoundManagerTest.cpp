#include "sound/SoundManager.h"

#include "tests/sound/SoundFixture.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace aerilo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Operations = std::vector<std::string>;

class SoundManagerTest : public test::SoundFixture {};

TEST_F(SoundManagerTest, AFreshStorePlaysMusicAndEffects) {
    EXPECT_FALSE(sound().isBackgroundMusicOff());
    EXPECT_FALSE(sound().isSoundOff());
    EXPECT_FALSE(sound().isVibrateOff());

    sound().playBackgroundMusic("BGM_Title.mp3");
    EXPECT_EQ(recorder().musicPath(), pathOf("BGM_Title.mp3"));
    EXPECT_TRUE(recorder().musicLoops());
    EXPECT_TRUE(sound().isBackgroundMusicPlaying());

    const nimbus::AudioId id = sound().playSound("SE_Button.mp3");
    EXPECT_NE(id, 0u);
    const nimbus::RecordingAudioBackend::Effect* effect = recorder().findEffect(id);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->path, pathOf("SE_Button.mp3"));
    EXPECT_FALSE(effect->loop);
    EXPECT_FLOAT_EQ(effect->pitch, 1.0f);
    EXPECT_FLOAT_EQ(effect->pan, 0.0f);
    EXPECT_FLOAT_EQ(effect->gain, 1.0f);
    EXPECT_EQ(effect->state, State::PLAYING);
}

TEST_F(SoundManagerTest, EachStoredSwitchBlocksOnlyItsOwnCalls) {
    struct Case {
        const char* stored;
        const char* call;
        std::function<void(SoundManager&)> run;
        Operations operations;
    };
    const auto playSound = [](SoundManager& s) { s.playSound("SE_Button.mp3"); };
    const auto playMusic = [](SoundManager& s) { s.playBackgroundMusic("BGM_Title.mp3"); };
    const Case cases[] = {
        {"sound_state",
         "playSound",
         [](SoundManager& s) { EXPECT_EQ(s.playSound("SE_Button.mp3"), 0u); },
         {}},
        {"sound_state", "resumeAllSound", [](SoundManager& s) { s.resumeAllSound(); }, {}},
        {"sound_state",
         "pauseAllSound",
         [](SoundManager& s) { s.pauseAllSound(); },
         {"pauseAllEffects"}},
        {"sound_state",
         "stopAllSound",
         [](SoundManager& s) { s.stopAllSound(); },
         {"stopAllEffects"}},
        {"sound_state",
         "stopSound(id)",
         [](SoundManager& s) { s.stopSound(nimbus::AudioId{7}); },
         {"stopEffect"}},
        {"sound_state",
         "setSoundVolume",
         [](SoundManager& s) { s.setSoundVolume(0.5f); },
         {"setEffectsVolume"}},
        {"sound_state", "playBackgroundMusic", playMusic, {"playMusic"}},
        {"sound_state",
         "resumeBackgroundMusic",
         [](SoundManager& s) { s.resumeBackgroundMusic(); },
         {"resumeMusic"}},
        {"music_state", "playBackgroundMusic", playMusic, {}},
        {"music_state",
         "resumeBackgroundMusic",
         [](SoundManager& s) { s.resumeBackgroundMusic(); },
         {}},
        {"music_state",
         "pauseBackgroundMusic",
         [](SoundManager& s) { s.pauseBackgroundMusic(); },
         {"pauseMusic"}},
        {"music_state",
         "stopBackgroundMusic",
         [](SoundManager& s) { s.stopBackgroundMusic(); },
         {"stopMusic"}},
        {"music_state",
         "setBackgroundMusicVolume",
         [](SoundManager& s) { s.setBackgroundMusicVolume(0.5f); },
         {"setMusicVolume"}},
        {"music_state", "playSound", playSound, {"playEffect"}},
        {"vibrate_state", "playSound", playSound, {"playEffect"}},
        {"vibrate_state", "playBackgroundMusic", playMusic, {"playMusic"}},
    };
    for (const Case& c : cases) {
        startWithStored(c.stored);
        EXPECT_EQ(sound().isSoundOff(), std::string(c.stored) == "sound_state");
        EXPECT_EQ(sound().isBackgroundMusicOff(), std::string(c.stored) == "music_state");
        EXPECT_EQ(sound().isVibrateOff(), std::string(c.stored) == "vibrate_state");
        recorder().clearCalls();
        c.run(sound());
        EXPECT_EQ(recorder().operations(), c.operations) << c.stored << ": " << c.call;
    }
}

TEST_F(SoundManagerTest, StoppingByNameWaitsForSoundToBeOnAgain) {
    const nimbus::AudioId id = sound().playSound("SE_Break.mp3", true);
    sound().setSoundEnable(false);
    EXPECT_EQ(stateOf(id), State::STOPPED);

    recorder().clearCalls();
    sound().stopSound("SE_Break.mp3");
    EXPECT_THAT(recorder().calls(), IsEmpty());

    // Muting kept the file's entry, so the name still reaches its id.
    sound().setSoundEnable(true);
    recorder().clearCalls();
    sound().stopSound("SE_Break.mp3");
    ASSERT_THAT(recorder().operations(), ElementsAre("stopEffect"));
    EXPECT_EQ(recorder().calls()[0].id, id);
}

TEST_F(SoundManagerTest, DisablingMusicPausesItAndEnablingResumesIt) {
    sound().playBackgroundMusic("BGM_InGame.mp3");
    recorder().clearCalls();
    sound().setBackgroundMusicEnable(false);
    EXPECT_EQ(recorder().musicState(), State::PAUSED);
    EXPECT_THAT(recorder().operations(), ElementsAre("pauseMusic"));

    sound().playBackgroundMusic("BGM_Title.mp3");
    EXPECT_EQ(recorder().musicPath(), pathOf("BGM_InGame.mp3"));

    sound().setBackgroundMusicEnable(true);
    EXPECT_EQ(recorder().musicState(), State::PLAYING);
    EXPECT_EQ(recorder().musicPath(), pathOf("BGM_InGame.mp3"));
}

TEST_F(SoundManagerTest, SwitchesAreOnDiskAsSoonAsTheyChange) {
    sound().setSoundEnable(false);
    sound().setBackgroundMusicEnable(false);
    sound().setVibrateEnable(false);
    {
        // Another process opening the store now, before anything else saves it.
        const nimbus::UserDefault later(storePath());
        EXPECT_TRUE(later.getBoolForKey("sound_state"));
        EXPECT_TRUE(later.getBoolForKey("music_state"));
        EXPECT_TRUE(later.getBoolForKey("vibrate_state"));
    }
    SoundManager::destroyInstance();
    nimbus::UserDefault::destroyInstance();
    EXPECT_TRUE(sound().isSoundOff());
    EXPECT_TRUE(sound().isBackgroundMusicOff());
    EXPECT_TRUE(sound().isVibrateOff());

    sound().setSoundEnable(true);
    sound().setBackgroundMusicEnable(true);
    sound().setVibrateEnable(true);
    const nimbus::UserDefault later(storePath());
    EXPECT_FALSE(later.getBoolForKey("sound_state", true));
    EXPECT_FALSE(later.getBoolForKey("music_state", true));
    EXPECT_FALSE(later.getBoolForKey("vibrate_state", true));
}

TEST_F(SoundManagerTest, StoppingByNameStopsOnlyTheLatestInstance) {
    const nimbus::AudioId first = sound().playSound("SE_Button.mp3");
    const nimbus::AudioId second = sound().playSound("SE_Button.mp3");
    const nimbus::AudioId other = sound().playSound("SE_Break.mp3");
    ASSERT_NE(first, second);

    sound().stopSound("SE_Button.mp3");
    EXPECT_EQ(stateOf(first), State::PLAYING);
    EXPECT_EQ(stateOf(second), State::STOPPED);
    EXPECT_EQ(stateOf(other), State::PLAYING);

    // Both names are forgotten: one by the stop above, one by its id.
    sound().stopSound(other);
    EXPECT_EQ(stateOf(other), State::STOPPED);
    recorder().clearCalls();
    sound().stopSound("SE_Button.mp3");
    sound().stopSound("SE_Break.mp3");
    EXPECT_THAT(recorder().calls(), IsEmpty());
    EXPECT_EQ(stateOf(first), State::PLAYING);
}

TEST_F(SoundManagerTest, ResumeAllWithMusicOffResumesOnlyEffects) {
    sound().playBackgroundMusic("BGM_InGame.mp3");
    const nimbus::AudioId id = sound().playSound("SE_Button.mp3", true);
    sound().pauseAll();
    sound().setBackgroundMusicEnable(false);

    recorder().clearCalls();
    sound().resumeAll();
    EXPECT_THAT(recorder().operations(), ElementsAre("resumeAllEffects"));
    EXPECT_EQ(stateOf(id), State::PLAYING);
    EXPECT_EQ(recorder().musicState(), State::PAUSED);
}

TEST_F(SoundManagerTest, WholeSetCallsRunInOrderEachWithItsOwnBlock) {
    struct Case {
        const char* call;
        bool musicOn;
        bool soundOn;
        std::function<void(SoundManager&)> run;
        Operations operations;
    };
    const auto pauseAll = [](SoundManager& s) { s.pauseAll(); };
    const auto resumeAll = [](SoundManager& s) { s.resumeAll(); };
    const auto stopAll = [](SoundManager& s) { s.stopAll(); };
    const Case cases[] = {
        {"pauseAll", true, true, pauseAll, {"pauseMusic", "pauseAllEffects"}},
        {"pauseAll", false, false, pauseAll, {"pauseMusic", "pauseAllEffects"}},
        {"resumeAll", true, true, resumeAll, {"resumeAllEffects", "resumeMusic"}},
        {"resumeAll", true, false, resumeAll, {"resumeMusic"}},
        {"resumeAll", false, false, resumeAll, {}},
        {"stopAll", false, false, stopAll, {"stopAllEffects", "stopMusic"}},
    };
    for (const Case& c : cases) {
        sound().setBackgroundMusicEnable(c.musicOn);
        sound().setSoundEnable(c.soundOn);
        recorder().clearCalls();
        c.run(sound());
        EXPECT_EQ(recorder().operations(), c.operations)
            << c.call << " music " << c.musicOn << " sound " << c.soundOn;
    }
}

} // namespace
} // namespace aerilo
