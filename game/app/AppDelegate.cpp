#include "app/AppDelegate.h"

#include "app/RandomHelper.h"
#include "assets/AssetNames.h"
#include "nimbus/core/Director.h"
#include "nimbus/io/FileUtils.h"
#include "nimbus/platform/PlatformLog.h"
#include "nimbus/scene/SpriteFrameCache.h"
#include "platform/NativeInterface.h"
#include "play/GameScene.h"
#include "screens/TitleLayer.h"
#include "sound/SoundManager.h"

#include <string>

namespace aerilo {

namespace {

using nimbus::director;

constexpr int LOG_DEBUG = 3;

constexpr const char* EFFECTS[] = {asset_names::SE_BUTTON,     asset_names::SE_BREAK,
                                   asset_names::SE_CLEAR,      asset_names::SE_GAME_OVER,
                                   asset_names::SE_BEST_SCORE, asset_names::SE_FINISH};
constexpr const char* SCREENSHOTS[] = {asset_names::TITLE_SCREENSHOT,
                                       asset_names::CLEAR_SCREENSHOT};

// The running scene when it is a game scene whose run is on.
GameScene* runningGame() {
    auto* game = dynamic_cast<GameScene*>(director().getRunningScene());
    return game && game->getIsGameStart() && !game->getIsGameOver() ? game : nullptr;
}

} // namespace

std::unique_ptr<AppDelegate> createApplication() {
    nimbus::PlatformLog::print(LOG_DEBUG, "main", "native library entry");
    return std::make_unique<AppDelegate>();
}

bool AppDelegate::onLaunchFinished() {
    RandomHelper::seed(randomSeed_ ? *randomSeed_ : RandomHelper::freshSeed());
    if (!director().getView()) {
        director().setView(std::make_unique<nimbus::View>("Velmor Game", nimbus::Size(640, 960)));
    }
    director().setDisplayStats(false);
    director().setAnimationInterval(1.0 / 60.0);

    nimbus::View& view = *director().getView();
    const nimbus::Size frame = view.getFrameSize();
    const bool portrait = frame.width < frame.height;
    if (portrait) {
        view.setDesignResolutionSize(320, 480, nimbus::ResolutionPolicy::FIXED_WIDTH);
        director().setContentScaleFactor(960.0f / 480.0f);
    } else {
        view.setDesignResolutionSize(480, 320, nimbus::ResolutionPolicy::FIXED_WIDTH);
        director().setContentScaleFactor(640.0f / 320.0f);
    }

    nimbus::FileUtils& files = nimbus::FileUtils::getInstance();
    files.setSearchPaths({"particle", "images", "data", "fonts", "sounds", "stage"});

    const nimbus::Size window = director().getWinSize();
    nimbus::PlatformLog::print(LOG_DEBUG, "main", "windowSize %f x %f", window.width,
                               window.height);
    NativeInterface::setWindowSize(window.width, window.height);

    SoundManager& sound = SoundManager::getInstance();
    for (const char* music : asset_names::MUSIC) {
        sound.preLoadBackgroundMusic(music);
    }
    for (const char* effect : EFFECTS) {
        sound.preLoadSound(effect);
    }

    for (int i = 1; i <= 7; ++i) {
        nimbus::SpriteFrameCache::getInstance().addSpriteFramesWithFile(
            "main_gameimage_" + std::to_string(i) + ".plist");
    }

    // Every launch starts without screenshots; the title takes a fresh one.
    for (const char* name : SCREENSHOTS) {
        const std::string path = files.getWritablePath() + name;
        if (files.isFileExist(path)) {
            files.removeFile(path);
        }
    }

    return openFirstScene();
}

bool AppDelegate::openFirstScene() {
    if (nimbus::Scene* title = TitleLayer::scene()) {
        director().runWithScene(title);
    }
    return true;
}

void AppDelegate::onEnteredBackground() {
    if (GameScene* game = runningGame()) {
        game->pauseGame(false);
    }
    director().pause();
    director().stopAnimation();
    SoundManager::getInstance().pauseAll();
}

void AppDelegate::onWillEnterForeground() {
    if (runningGame()) {
        // The player resumes from the pause screen.
        director().pause();
    } else {
        director().resume();
        SoundManager::getInstance().resumeAll();
    }
    director().startAnimation();
}

} // namespace aerilo
