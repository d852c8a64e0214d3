// The stage layer at work: one frame of its update in the busiest stretch of
// stage 1, and a whole run of stage 1 played from the clearing replay, both
// headless and without drawing.
#include "app/AppDelegate.h"
#include "nimbus/audio/AudioEngine.h"
#include "nimbus/audio/SilentAudioBackend.h"
#include "nimbus/core/Director.h"
#include "nimbus/io/FileUtils.h"
#include "nimbus/io/UserDefault.h"
#include "nimbus/scene/Scene.h"
#include "nimbus/tiled/TMXTiledMap.h"
#include "play/GameEvents.h"
#include "play/GameMode.h"
#include "play/GameScene.h"
#include "play/stage/GamePlayer.h"
#include "play/stage/StageLayer.h"
#include "support/TempDirectory.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nimbus::director;

constexpr float DT = 1.0f / 60.0f;
constexpr int FRAMES_TIMED = 60;

// The game launched once for the whole program, headless and silent, over
// the generated resources, with a store of its own.
class HeadlessGame {
public:
    static HeadlessGame& get() {
        static HeadlessGame game;
        return game;
    }

    bool isReady() const { return ready_; }

private:
    HeadlessGame() {
        nimbus::FileUtils& files = nimbus::FileUtils::getInstance();
        files.setResourceRoot(AERILO_RESOURCES_DIR);
        files.setWritablePath(saves_.withSlash());
        nimbus::UserDefault::destroyInstance();
        nimbus::AudioEngine::getInstance().setBackend(
            std::make_unique<nimbus::SilentAudioBackend>());
        director().setView(std::make_unique<nimbus::View>("bench", nimbus::Size(640, 960)));
        app_ = aerilo::createApplication();
        ready_ = app_->onLaunchFinished() && files.isFileExist("stage1_0.tmx");
    }

    nimbus::test::TempDirectory saves_{"aerilo-bench-stage"};
    std::unique_ptr<aerilo::AppDelegate> app_;
    bool ready_ = false;
};

struct ReplayTouch {
    std::uint64_t frame = 0;
    nimbus::TouchPhase phase = nimbus::TouchPhase::BEGAN;
    nimbus::Vec2 pixel;
};

// The committed clearing replay: "frame phase x y" lines, frames from 1.
std::vector<ReplayTouch> clearingReplay() {
    std::vector<ReplayTouch> touches;
    std::ifstream in(AERILO_GAME_TEST_FIXTURES "/replays/stage1_clear_640x960.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        ReplayTouch touch;
        std::string phase;
        if (line.empty() || line[0] == '#' ||
            !(fields >> touch.frame >> phase >> touch.pixel.x >> touch.pixel.y)) {
            continue;
        }
        touch.phase = phase == "began"   ? nimbus::TouchPhase::BEGAN
                      : phase == "moved" ? nimbus::TouchPhase::MOVED
                                         : nimbus::TouchPhase::ENDED;
        touches.push_back(touch);
    }
    return touches;
}

// A fresh plain scene in front, switched to at once.
nimbus::Scene* freshScene() {
    nimbus::Scene* scene = nimbus::Scene::create();
    director().replaceScene(scene);
    director().mainLoop(DT);
    return scene;
}

// Stage 1 with the run on and the player flying through the mouth of the
// tunnel, where two maps lie under the player and the tunnel's walls are in
// the tiles around it; map 0 and map 1 have already scrolled away.
aerilo::StageLayer* stageAtTheTunnelMouth() {
    nimbus::Scene* scene = freshScene();
    aerilo::StageLayer* stage = aerilo::StageLayer::create(1);
    if (!stage || !stage->getTiledMap(3) || !stage->getPlayer()) {
        return nullptr;
    }
    stage->setAnchorPoint(nimbus::Vec2::ZERO);
    scene->addChild(stage, 3, 3);
    director().getEventDispatcher().dispatchCustomEvent(aerilo::game_events::GAME_START.name);
    aerilo::GamePlayer* player = stage->getPlayer();
    const float screenX = player->getPositionX() + stage->getPositionX();
    player->setPosition(stage->getTiledMap(3)->getPositionX() - 30.0f, 330.0f);
    player->setVisible(true);
    player->setStatus(aerilo::GamePlayer::Jet);
    stage->setPositionX(screenX - player->getPositionX());
    // The first frame sweeps away the maps behind; the next ones are steady.
    stage->update(DT);
    return stage;
}

void BM_StageFrameAtTheTunnelMouth(benchmark::State& state) {
    if (!HeadlessGame::get().isReady()) {
        state.SkipWithError("the generated resources lack the stage 1 maps");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        aerilo::StageLayer* stage = stageAtTheTunnelMouth();
        if (!stage) {
            state.SkipWithError("stage 1 does not build");
            return;
        }
        state.ResumeTiming();
        for (int frame = 0; frame < FRAMES_TIMED; ++frame) {
            stage->update(DT);
        }
        state.PauseTiming();
        if (stage->getPlayer()->getStatus() != aerilo::GamePlayer::Jet) {
            state.SkipWithError("the player hit something: the stretch is not a flight");
            return;
        }
        state.ResumeTiming();
    }
    state.counters["frame"] =
        benchmark::Counter(static_cast<double>(state.iterations() * FRAMES_TIMED),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StageFrameAtTheTunnelMouth)->Unit(benchmark::kMicrosecond);

void BM_WholeRunOfStageOne(benchmark::State& state) {
    if (!HeadlessGame::get().isReady()) {
        state.SkipWithError("the generated resources lack the stage 1 maps");
        return;
    }
    const std::vector<ReplayTouch> replay = clearingReplay();
    std::uint64_t played = 0;
    for (auto _ : state) {
        aerilo::GameScene* game = aerilo::GameScene::createWithGameMode(aerilo::GameModeNormal, 1);
        director().replaceScene(game);
        std::size_t next = 0;
        std::uint64_t frame = 1;
        for (; frame < 90 * 60 && !game->getIsGameOver(); ++frame) {
            for (; next < replay.size() && replay[next].frame == frame; ++next) {
                director().queueTouch(replay[next].phase, 0, replay[next].pixel);
            }
            director().mainLoop(DT);
        }
        if (game->getScore() != 10000) {
            state.SkipWithError("the replay no longer clears stage 1");
            return;
        }
        played += frame;
    }
    // Seconds of play per second of running.
    state.counters["realtime"] =
        benchmark::Counter(static_cast<double>(played) * DT, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeRunOfStageOne)->Unit(benchmark::kMillisecond);

} // namespace
