#include "screens/ScreenGallery.h"

#include "nimbus/actions/CallFunc.h"
#include "nimbus/actions/DelayTime.h"
#include "nimbus/actions/Sequence.h"
#include "nimbus/core/Director.h"
#include "play/GameMode.h"
#include "play/GameScene.h"
#include "screens/ClearLayer.h"
#include "screens/TitleLayer.h"
#include "store/PrivateUserDefault.h"

#include <functional>
#include <utility>

namespace aerilo {

namespace {

// A run that has scrolled a good part of the stage, for the numbers shown.
constexpr std::int64_t PART_RUN = 5738;
constexpr std::int64_t WHOLE_STAGE = 10000;

nimbus::Director& director() {
    return nimbus::Director::getInstance();
}

void storeBest(int stage, std::int64_t first, std::int64_t second) {
    GameScene::setBestPoint(GameModeNormal, stage, 1, first);
    GameScene::setBestPoint(GameModeNormal, stage, 2, second);
}

TitleLayer* openTitle() {
    auto* title = dynamic_cast<TitleLayer*>(TitleLayer::scene());
    if (title) {
        director().replaceScene(title);
    }
    return title;
}

// A stage 1 run: started just after the first frame, then `after` a moment later.
void openRun(std::function<void(GameScene&)> after) {
    GameScene* game = GameScene::sceneWithGameMode(GameModeNormal, 1);
    if (!game) {
        return;
    }
    director().replaceScene(game);
    game->runAction(nimbus::Sequence::create(
        {nimbus::DelayTime::create(0.05f), nimbus::CallFunc::create([game] { game->gameStart(); }),
         nimbus::DelayTime::create(0.15f),
         nimbus::CallFunc::create([game, after = std::move(after)] {
             if (after) {
                 after(*game);
             }
         })}));
}

struct Entry {
    std::string name;
    std::function<void()> open;
};

const std::vector<Entry>& entries() {
    static const std::vector<Entry> table = {
        {"title", [] { openTitle(); }},
        {"stageselect",
         [] {
             // A cleared stage, one half done and one never played.
             storeBest(1, WHOLE_STAGE, PART_RUN);
             storeBest(2, PART_RUN, 0);
             if (TitleLayer* title = openTitle()) {
                 title->startTouched(nullptr);
             }
         }},
        {"loading",
         [] {
             if (TitleLayer* title = openTitle()) {
                 title->startTouched(nullptr);
                 title->gameStart(1);
             }
         }},
        {"help",
         [] {
             if (TitleLayer* title = openTitle()) {
                 title->helpTouched(nullptr);
             }
         }},
        {"ready",
         [] {
             if (GameScene* game = GameScene::sceneWithGameMode(GameModeNormal, 1)) {
                 director().replaceScene(game);
             }
         }},
        {"run", [] { openRun({}); }},
        {"pause", [] { openRun([](GameScene& game) { game.pauseGame(false); }); }},
        {"clear",
         [] {
             openRun([](GameScene& game) {
                 game.updateScore(WHOLE_STAGE);
                 game.gameEnd(true);
             });
         }},
        {"gameover",
         [] {
             openRun([](GameScene& game) {
                 game.updateScore(PART_RUN);
                 game.gameEnd(false);
             });
         }},
        {"result",
         [] {
             storeBest(2, 9100, PART_RUN);
             if (nimbus::Scene* result = ClearLayer::sceneWithResult(2, PART_RUN, false)) {
                 director().replaceScene(result);
             }
         }},
        {"result-record",
         [] {
             // The widest numbers: the whole stage, for the run and the best.
             storeBest(1, WHOLE_STAGE, PART_RUN);
             if (nimbus::Scene* result = ClearLayer::sceneWithResult(1, WHOLE_STAGE, true)) {
                 director().replaceScene(result);
             }
         }},
    };
    return table;
}

} // namespace

const std::vector<std::string>& ScreenGallery::names() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> list;
        for (const Entry& entry : entries()) {
            list.push_back(entry.name);
        }
        return list;
    }();
    return all;
}

bool ScreenGallery::open(const std::string& name) {
    for (const Entry& entry : entries()) {
        if (entry.name == name) {
            entry.open();
            return true;
        }
    }
    return false;
}

} // namespace aerilo
