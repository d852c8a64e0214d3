#include "GameApplication.h"

#include "nimbus/base/Log.h"
#include "nimbus/core/Director.h"
#include "nimbus/io/FileUtils.h"
#include "nimbus/scene/SpriteFrameCache.h"
#include "platform/DesktopShell.h"
#include "play/GameLayer.h"
#include "play/GameMode.h"
#include "play/GameScene.h"
#include "play/stage/GamePlayer.h"
#include "play/stage/HitShapeOverlay.h"
#include "play/stage/StageLayer.h"
#include "screens/ScreenGallery.h"

#include <string>

namespace aerilo::desktop {

namespace {

// The launch loads the game's atlases; without the player's picture among
// them the folder is not the game's.
bool holdsTheGame() {
    return nimbus::SpriteFrameCache::getInstance().getSpriteFrameByName(GamePlayer::REST_FRAME) !=
           nullptr;
}

bool hasMaps(const GameScene& game) {
    const GameLayer* layer = game.getGameLayer();
    const StageLayer* stage = layer ? layer->getStageLayer() : nullptr;
    if (!stage) {
        return false;
    }
    for (int i = 0; i < StageLayer::TILEDMAP_COUNT; ++i) {
        if (stage->getTiledMap(i)) {
            return true;
        }
    }
    return false;
}

} // namespace

GameApplication::GameApplication(const HostOptions& options)
    : stage_(options.stage), screen_(options.screen), shell_(options.shell),
      resourcesGiven_(!options.resourcesDir.empty()) {
    HitShapeOverlay::setEnabled(options.showHitShapes);
    if (options.seed) {
        setRandomSeed(*options.seed);
    }
}

bool GameApplication::refuse(std::string why) {
    refusal_ = std::move(why);
    return false;
}

bool GameApplication::onLaunchFinished() {
    // The shell is up before the launch tells it the window size.
    if (shell_ && !DesktopShell::start({AERILO_SHELL_JAR, AERILO_LIBRARY_DIR,
                                        nimbus::FileUtils::getInstance().getWritablePath()})) {
        NIMBUS_LOG_WARN("aerilo", "the Java shell did not start; running without it");
    }
    return AppDelegate::onLaunchFinished();
}

bool GameApplication::openFirstScene() {
    const std::string& resources = nimbus::FileUtils::getInstance().getResourceRoot();
    if (!holdsTheGame()) {
        return refuse("the folder '" + resources + "' does not hold the game's resources" +
                      (resourcesGiven_ ? std::string(" (--resources)")
                                       : std::string("; give the folder with --resources DIR")));
    }
    if (stage_ == 0 && screen_.empty()) {
        return AppDelegate::openFirstScene();
    }
    if (stage_ > 0) {
        GameScene* game = GameScene::createWithGameMode(GameModeNormal, stage_);
        if (!game || !hasMaps(*game)) {
            return refuse("--stage " + std::to_string(stage_) + ": stage " +
                          std::to_string(stage_) + " has no maps in '" + resources + "'");
        }
        nimbus::Director::getInstance().runWithScene(game);
    }
    if (!screen_.empty() && !ScreenGallery::open(screen_)) {
        std::string known;
        for (const std::string& name : ScreenGallery::names()) {
            known += " " + name;
        }
        return refuse("--screen: no screen '" + screen_ + "'; the screens are:" + known);
    }
    return true;
}

} // namespace aerilo::desktop
