#include "nimbus/core/ReplayReader.h"
#include "play/GameLayer.h"
#include "play/GameScene.h"
#include "play/stage/GamePlayer.h"
#include "play/stage/StageEventLog.h"
#include "play/stage/StageLayer.h"
#include "support/GameFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace aerilo::test {
namespace {

// A committed replay, named stage<S>_<clear|death>_<W>x<H>.txt: what it
// plays and what it must end in.
struct ReplayCase {
    std::string file;
    int stage = 0;
    bool clears = false;
    nimbus::Size frame;
};

std::vector<ReplayCase> committedReplays() {
    std::vector<ReplayCase> cases;
    const std::regex name(R"(stage(\d)_(clear|death)_(\d+)x(\d+)\.txt)");
    const auto folder = std::filesystem::path(AERILO_GAME_TEST_FIXTURES) / "replays";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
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
    return cases;
}

// Each replay played the way `aerilo --headless --size WxH --stage S
// --replay FILE` plays it: frame 1 shows the game scene, and a touch of frame
// N is queued just before it.
class StageReplayTest : public GameFixture, public ::testing::WithParamInterface<ReplayCase> {
protected:
    void SetUp() override {
        launch(GetParam().frame);
        game_ = GameScene::createWithGameMode(GameModeNormal, GetParam().stage);
        ASSERT_NE(game_, nullptr);
        director().replaceScene(game_);
        log_ = std::make_unique<StageEventLog>();
    }

    void TearDown() override {
        log_.reset();
        GameFixture::TearDown();
    }

    void play(const std::vector<nimbus::ReplayEvent>& replay) {
        std::size_t next = 0;
        for (std::uint64_t frame = 1; frame <= 60 * 60 * 5 && log_->values("gameEnd").empty();
             ++frame) {
            for (; next < replay.size() && replay[next].frame == frame; ++next) {
                touch(replay[next].phase, replay[next].framePixel);
            }
            frames(1);
        }
    }

    GameScene* game_ = nullptr;
    std::unique_ptr<StageEventLog> log_;
};

TEST_P(StageReplayTest, EndsAsRecorded) {
    const ReplayCase& c = GetParam();
    const nimbus::ReplayReader::Result replay = nimbus::ReplayReader::read(
        (std::filesystem::path(AERILO_GAME_TEST_FIXTURES) / "replays" / c.file).string());
    ASSERT_TRUE(replay.ok()) << replay.error;
    play(replay.events);
    ASSERT_EQ(log_->values("gameEnd").size(), 1u) << "the run never ended";
    EXPECT_EQ(log_->values("gameEnd")[0].asBool(), c.clears);
    if (c.clears) {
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
