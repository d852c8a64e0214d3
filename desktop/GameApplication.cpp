#include "GameApplication.h"

#include "nimbus/base/Log.h"
#include "nimbus/core/Director.h"
#include "nimbus/io/FileUtils.h"
#include "platform/DesktopShell.h"
#include "play/GameMode.h"
#include "play/GameScene.h"
#include "play/stage/HitShapeOverlay.h"
#include "screens/ScreenGallery.h"

#include <string>

namespace aerilo::desktop {

GameApplication::GameApplication(const HostOptions& options)
    : stage_(options.stage), screen_(options.screen), shell_(options.shell) {
    HitShapeOverlay::setEnabled(options.showHitShapes);
}

bool GameApplication::onLaunchFinished() {
    // The shell is up before the launch tells it the window size.
    if (shell_ && !DesktopShell::start({AERILO_SHELL_JAR, AERILO_LIBRARY_DIR,
                                        nimbus::FileUtils::getInstance().getWritablePath()})) {
        NIMBUS_LOG_WARN("aerilo", "the Java shell did not start; running without it");
    }
    if (!AppDelegate::onLaunchFinished()) {
        return false;
    }
    if (stage_ > 0) {
        if (GameScene* game = GameScene::createWithGameMode(GameModeNormal, stage_)) {
            nimbus::Director::getInstance().replaceScene(game);
        }
    }
    if (!screen_.empty() && !ScreenGallery::open(screen_)) {
        std::string known;
        for (const std::string& name : ScreenGallery::names()) {
            known += " " + name;
        }
        NIMBUS_LOG_ERROR("aerilo", "no screen '%s'; the screens are:%s", screen_.c_str(),
                         known.c_str());
        return false;
    }
    return true;
}

} // namespace aerilo::desktop
