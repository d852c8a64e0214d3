#include "screens/LoadingToGame.h"

#include "nimbus/core/Director.h"
#include "nimbus/scene/TransitionFade.h"
#include "platform/NativeInterface.h"
#include "play/GameMode.h"
#include "play/GameScene.h"
#include "screens/PauseLayer.h"
#include "sound/SoundManager.h"

namespace aerilo {

void replaceWithGame(int stage) {
    if (GameScene* game = GameScene::sceneWithGameMode(GameModeNormal, stage)) {
        nimbus::director().replaceScene(nimbus::TransitionFade::create(0.8f, game));
    }
}

bool openLoadingToGame(nimbus::Node* host, int tag, int stage) {
    PauseLayer* loading = PauseLayer::create([stage] { replaceWithGame(stage); }, true);
    if (!loading) {
        return false;
    }
    NativeInterface::onSceneEnter(ScenePause);
    SoundManager::getInstance().stopBackgroundMusic();
    host->addChild(loading, tag, tag);
    return true;
}

} // namespace aerilo
