#include "HeadlessGame.h"

#include "app/AppDelegate.h"
#include "app/RandomHelper.h"
#include "nimbus/audio/AudioEngine.h"
#include "nimbus/audio/SilentAudioBackend.h"
#include "nimbus/base/AutoreleasePool.h"
#include "nimbus/base/Value.h"
#include "nimbus/core/Director.h"
#include "nimbus/core/View.h"
#include "nimbus/events/EventListenerCustom.h"
#include "nimbus/io/FileUtils.h"
#include "play/GameEvents.h"
#include "play/GameLayer.h"
#include "play/GameMode.h"
#include "play/GameScene.h"

namespace aerilo::headless {

namespace {

using nimbus::director;

} // namespace

HeadlessGame::HeadlessGame(const std::filesystem::path& resources,
                           const std::filesystem::path& saves, nimbus::Size frame,
                           std::uint32_t seed)
    : seed_(seed) {
    nimbus::FileUtils& files = nimbus::FileUtils::getInstance();
    files.setResourceRoot(resources.string());
    std::filesystem::create_directories(saves);
    files.setWritablePath(saves.string() + "/");
    nimbus::AudioEngine::getInstance().setBackend(std::make_unique<nimbus::SilentAudioBackend>());
    director().setView(std::make_unique<nimbus::View>("headless", frame));
    app_ = createApplication();
    app_->setRandomSeed(seed_);
    launched_ = app_->onLaunchFinished();
    gameEndListener_ = gameEventListener(game_events::GAME_END, [this](bool cleared) {
        if (outcome_ == Outcome::Running) {
            outcome_ = cleared ? Outcome::Cleared : Outcome::Died;
        }
    });
    director().getEventDispatcher().addEventListenerWithFixedPriority(gameEndListener_, 1);
}

HeadlessGame::~HeadlessGame() {
    director().getEventDispatcher().removeEventListener(gameEndListener_);
    nimbus::Director::destroyInstance();
    nimbus::AutoreleasePool::getInstance().drain();
    app_.reset();
    nimbus::AudioEngine::getInstance().setBackend(nullptr);
}

bool HeadlessGame::startRun(int stage) {
    // As from a launch with the seed: what an earlier run drew (the shake of
    // a death) does not carry over.
    RandomHelper::seed(seed_);
    game_ = GameScene::createWithGameMode(GameModeNormal, stage);
    if (!game_) {
        return false;
    }
    director().replaceScene(game_);
    frame_ = 0;
    outcome_ = Outcome::Running;
    return true;
}

void HeadlessGame::frame(const nimbus::ReplayEvent* touch) {
    ++frame_;
    if (touch) {
        director().queueTouch(touch->phase, 0, touch->framePixel);
    }
    director().mainLoop(STEP);
}

std::span<const nimbus::ReplayEvent>
HeadlessGame::frameOf(const std::vector<nimbus::ReplayEvent>& events, std::size_t& next) {
    const std::size_t first = next;
    while (next < events.size() && events[next].frame <= frame_ + 1) {
        director().queueTouch(events[next].phase, 0, events[next].framePixel);
        ++next;
    }
    ++frame_;
    director().mainLoop(STEP);
    return std::span(events).subspan(first, next - first);
}

std::int64_t HeadlessGame::score() const {
    return game_ ? game_->getScore() : 0;
}

StageLayer* HeadlessGame::stage() const {
    return game_ && game_->getGameLayer() ? game_->getGameLayer()->getStageLayer() : nullptr;
}

} // namespace aerilo::headless
