#include "app/RandomHelper.h"
#include "nimbus/core/ReplayReader.h"
#include "play/GameLayer.h"
#include "play/GameScene.h"
#include "play/stage/GamePlayer.h"
#include "play/stage/StageLayer.h"
#include "tests/play/stage/StageEventLog.h"
#include "tests/support/GameFixture.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace aerilo::test {
namespace {

std::filesystem::path replayFolder() {
    return std::filesystem::path(AERILO_GAME_TEST_FIXTURES) / "replays";
}

// A committed replay: what it plays and what it must end in.
struct ReplayCase {
    std::string file;
    int stage = 0;
    bool clears = false;
    nimbus::Size frame;
    // Written by aerilo_stagesolve, which keeps the run's seed.
    bool fromSolver = true;
};

// The solver's replays, named stage<S>_<clear|death>_<W>x<H>.txt, and the
// older pair the soak test plays, written before runs had seeds.
std::vector<ReplayCase> committedReplays() {
    std::vector<ReplayCase> cases;
    const std::regex name(R"(stage(\d)_(clear|death)_(\d+)x(\d+)\.txt)");
    for (const auto& entry : std::filesystem::directory_iterator(replayFolder())) {
        const std::string file = entry.path().filename().string();
        std::smatch match;
        if (std::regex_match(file, match, name)) {
            cases.push_back({file,
                             std::stoi(match[1]),
                             match[2] == "clear",
                             {std::stof(match[3]), std::stof(match[4])}});
        }
    }
    std::sort(cases.begin(), cases.end(),
              [](const ReplayCase& a, const ReplayCase& b) { return a.file < b.file; });
    cases.push_back({"stage1_clear.txt", 1, true, {640, 960}, false});
    cases.push_back({"stage1_crash.txt", 1, false, {640, 960}, false});
    return cases;
}

// The seed a replay without one is played with.
constexpr std::uint32_t SEED_OF_OLDER_REPLAYS = 0;

// Each replay played the way `aerilo --headless --size WxH --stage S
// --replay FILE` plays it: the launch, the game's random numbers seeded with
// the replay's seed (the launch draws none after its own seeding, so seeding
// here is the same as the host's seeding at the launch), then the game scene
// of the stage; frame 1 shows it, and a touch of frame N is queued just
// before it.
class StageReplayTest : public GameFixture, public ::testing::WithParamInterface<ReplayCase> {
protected:
    void SetUp() override {
        const ReplayCase& c = GetParam();
        replay_ = nimbus::ReplayReader::read((replayFolder() / c.file).string());
        ASSERT_TRUE(replay_.ok()) << replay_.error;
        if (c.fromSolver) {
            ASSERT_TRUE(replay_.seed.has_value()) << c.file << " keeps no seed";
        }
        launch(c.frame);
        ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(AERILO_RESOURCES_DIR) / "stage" /
                                            ("stage" + std::to_string(c.stage) + "_0.tmx")))
            << "the build copies the stage maps into " AERILO_RESOURCES_DIR "/stage";
        RandomHelper::seed(replay_.seed.value_or(SEED_OF_OLDER_REPLAYS));
        game_ = GameScene::createWithGameMode(GameModeNormal, c.stage);
        ASSERT_NE(game_, nullptr);
        director().replaceScene(game_);
        log_ = std::make_unique<StageEventLog>();
    }

    void TearDown() override {
        log_.reset();
        GameFixture::TearDown();
    }

    // Frame by frame from frame 1 until the run ends, for five minutes at most.
    void play() {
        const std::vector<nimbus::ReplayEvent>& events = replay_.events;
        std::size_t next = 0;
        for (std::uint64_t frame = 1; frame <= 60 * 60 * 5 && log_->values("gameEnd").empty();
             ++frame) {
            for (; next < events.size() && events[next].frame == frame; ++next) {
                touch(events[next].phase, events[next].framePixel);
            }
            frames(1);
        }
    }

    nimbus::ReplayReader::Result replay_;
    GameScene* game_ = nullptr;
    std::unique_ptr<StageEventLog> log_;
};

TEST_P(StageReplayTest, EndsAsRecorded) {
    const ReplayCase& c = GetParam();
    play();
    ASSERT_EQ(log_->values("gameEnd").size(), 1u) << "the run never ended";
    EXPECT_EQ(log_->values("gameEnd")[0].asBool(), c.clears);
    EXPECT_TRUE(game_->getIsGameOver());
    if (c.clears) {
        EXPECT_EQ(log_->values("score_update").back().asInt(), 10000);
        EXPECT_EQ(game_->getScore(), 10000);
    } else {
        EXPECT_EQ(game_->getGameLayer()->getStageLayer()->getPlayer()->getStatus(),
                  GamePlayer::Die);
        EXPECT_LT(game_->getScore(), 10000);
    }
}

INSTANTIATE_TEST_SUITE_P(Committed, StageReplayTest, ::testing::ValuesIn(committedReplays()),
                         [](const ::testing::TestParamInfo<ReplayCase>& info) {
                             std::string name =
                                 info.param.file.substr(0, info.param.file.size() - 4);
                             std::replace(name.begin(), name.end(), 'x', 'X');
                             return name;
                         });

} // namespace
} // namespace aerilo::test
