#include "play/GameScene.h"

#include "app/GameViewHelper.h"
#include "app/VisibleRect.h"
#include "assets/AssetNames.h"
#include "nimbus/actions/CallFunc.h"
#include "nimbus/actions/DelayTime.h"
#include "nimbus/actions/EaseBackIn.h"
#include "nimbus/actions/EaseOut.h"
#include "nimbus/actions/FadeIn.h"
#include "nimbus/actions/FadeOut.h"
#include "nimbus/actions/MoveTo.h"
#include "nimbus/actions/RepeatForever.h"
#include "nimbus/actions/ScaleTo.h"
#include "nimbus/actions/Sequence.h"
#include "nimbus/actions/Spawn.h"
#include "nimbus/base/Log.h"
#include "nimbus/base/RefPtr.h"
#include "nimbus/base/Value.h"
#include "nimbus/core/Director.h"
#include "nimbus/events/EventDispatcher.h"
#include "nimbus/io/FileUtils.h"
#include "nimbus/physics/PhysicsWorld.h"
#include "nimbus/render/ScreenCapture.h"
#include "nimbus/scene/Label.h"
#include "nimbus/scene/LayerColor.h"
#include "nimbus/scene/Menu.h"
#include "nimbus/scene/Sprite.h"
#include "nimbus/scene/TransitionFade.h"
#include "platform/MakerAppsPage.h"
#include "platform/NativeInterface.h"
#include "play/GameEvents.h"
#include "play/GameLayer.h"
#include "play/InputLayer.h"
#include "play/StageRanking.h"
#include "play/UnlockPopup.h"
#include "play/stage/StageLayer.h"
#include "screens/ClearLayer.h"
#include "screens/MenuItemSpriteFrame.h"
#include "screens/MeterSprite.h"
#include "screens/PauseLayer.h"
#include "screens/TitleLayer.h"
#include "sound/ButtonSound.h"
#include "sound/PlaySE.h"
#include "sound/SoundManager.h"
#include "store/PrivateUserDefault.h"

#include <cstdio>
#include <string>

namespace aerilo {

namespace {

using nimbus::director;

constexpr const char* DISTANCE_FONT = asset_names::FONT_DISTANCE;
constexpr const char* STAGE_FONT = asset_names::FONT_STAGE;
constexpr const char* RESULT_FONT = asset_names::FONT_CAPTION;
constexpr int LAST_STAGE = 5;
// The all-cleared marker: above 4 once the celebration has been shown.
constexpr int ALL_CLEAR_UNSEEN = 4;
constexpr int ALL_CLEAR_SHOWN = 5;
constexpr float GAME_OVER_WAIT = 3.5f;
constexpr float EFFECT_DELAY = 0.25f;
constexpr float EFFECT_DURATION = 0.5f;

std::string percentText(long long percent) {
    char text[32];
    std::snprintf(text, sizeof text, "%3lld%s", percent, "%");
    return text;
}

} // namespace

GameScene* GameScene::sceneWithGameMode(GameMode mode, int stage) {
    return createWithGameMode(mode, stage);
}

GameScene* GameScene::createWithGameMode(GameMode mode, int stage) {
    // A screenshot of an earlier clear must not be shared for this run.
    nimbus::FileUtils& files = nimbus::FileUtils::getInstance();
    const std::string screenshot = files.getWritablePath() + asset_names::CLEAR_SCREENSHOT;
    if (files.isFileExist(screenshot)) {
        files.removeFile(screenshot);
    }
    auto* scene = new GameScene();
    return nimbus::autoreleaseIfInitialized(scene, scene->initWithGameMode(mode, stage));
}

bool GameScene::initWithGameMode(GameMode mode, int stage) {
    nimbus::PhysicsWorld* world = nimbus::PhysicsWorld::create();
    if (!nimbus::Scene::init() || !world) {
        return false;
    }
    // The enemies' hit shapes live in the scene's world.
    addComponent(world);
    mode_ = mode;
    score_ = 0;
    isGameStart_ = false;
    isGameOver_ = false;

    buildHeadsUpDisplay(stage);
    // The launch preloads the screens' effects; these two only a run plays,
    // and decoding one the moment it first plays stalls that frame. The same
    // goes for the result screen's font.
    for (const char* effect : {asset_names::SE_MISSILE, asset_names::JINGLE_HIGH_SCORE}) {
        SoundManager::getInstance().preLoadSound(effect);
    }
    ClearLayer::preloadFont();

    if (GameLayer* layer = GameLayer::create(stage)) {
        layer->setAnchorPoint(nimbus::Vec2::ZERO);
        layer->setPosition(nimbus::Vec2::ZERO);
        addChild(layer, TAG_GAME_LAYER, TAG_GAME_LAYER);
    }
    runAction(nimbus::Sequence::create({nimbus::CallFunc::create([this] { gameTapStart(); })}));
    return true;
}

void GameScene::buildHeadsUpDisplay(int stage) {
    const nimbus::Size window = director().getWinSize();

    nimbus::Rect meterBox;
    if (MeterSprite* meter =
            MeterSprite::create("main_frame_distance_empty.png", "main_frame_distance_full2.png")) {
        meter->setAnchorPoint({1.0f, 1.0f});
        meter->setPosition(window.width - 10.0f, window.height - 5.0f);
        addChild(meter, TAG_METER, TAG_METER);
        meterBox = meter->getBoundingBox();
        meter->setPercentage(0.0f);
    }

    // Laid out with the widest text, so shorter ones stay flush right.
    if (nimbus::Label* label = nimbus::Label::createWithBMFont(
            DISTANCE_FONT, percentText(100), nimbus::TextHAlignment::LEFT, 0, nimbus::Vec2::ZERO)) {
        const float width = label->getContentSize().width;
        label->setPosition(meterBox.getMidX() + width / 2.0f, meterBox.getMidY());
        label->setAnchorPoint({1.0f, 0.5f});
        label->setHorizontalAlignment(nimbus::TextHAlignment::RIGHT);
        label->setVerticalAlignment(nimbus::TextVAlignment::CENTER);
        addChild(label, TAG_SCORE_LABEL, TAG_SCORE_LABEL);
        label->setString(percentText(0));
    }

    if (nimbus::Sprite* frame = nimbus::Sprite::createWithSpriteFrameName("main_frame_stage.png")) {
        const float frameWidth = frame->getContentSize().width;
        frame->setPosition(meterBox.getMinX() - frameWidth / 2.0f - 10.0f, meterBox.getMidY());
        addChild(frame, TAG_STAGE_FRAME, TAG_STAGE_FRAME);
        char caption[32];
        std::snprintf(caption, sizeof caption, "%s %d", "abc", stage);
        if (nimbus::Label* label = nimbus::Label::createWithBMFont(
                STAGE_FONT, caption, nimbus::TextHAlignment::LEFT, 0, nimbus::Vec2::ZERO)) {
            const nimbus::Size size = frame->getContentSize();
            label->setPosition(size.width / 2.0f, size.height / 2.0f);
            frame->addChild(label, TAG_SCORE_LABEL, TAG_SCORE_LABEL);
        }
    }

    if (MenuItemSpriteFrame* pause =
            MenuItemSpriteFrame::create("main_frame_pause.png", "main_frame_pause.png",
                                        [this](nimbus::Ref* sender) { pauseTouched(sender); })) {
        pause->setSelectedColor(nimbus::Color3B::GRAY);
        nimbus::Menu* menu = nimbus::Menu::create(pause);
        menu->setPosition(30.0f, meterBox.getMidY());
        addChild(menu, TAG_PAUSE_MENU, TAG_PAUSE_MENU);
        menu->setEnabled(false);
    }
}

GameLayer* GameScene::getGameLayer() const {
    return dynamic_cast<GameLayer*>(getChildByTag(TAG_GAME_LAYER));
}

InputLayer* GameScene::getInputLayer() const {
    const GameLayer* layer = getGameLayer();
    return layer ? layer->getInputLayer() : nullptr;
}

MeterSprite* GameScene::getScoreMeter() const {
    return dynamic_cast<MeterSprite*>(getChildByTag(TAG_METER));
}

nimbus::Label* GameScene::getScoreLabel() const {
    return dynamic_cast<nimbus::Label*>(getChildByTag(TAG_SCORE_LABEL));
}

nimbus::Menu* GameScene::getPauseMenu() const {
    return dynamic_cast<nimbus::Menu*>(getChildByTag(TAG_PAUSE_MENU));
}

void GameScene::onEnter() {
    nimbus::Scene::onEnter();
    NativeInterface::onSceneEnter(SceneGame);
    SoundManager::getInstance().playBackgroundMusic(asset_names::BGM_IN_GAME, true);
}

void GameScene::onEnterTransitionDidFinish() {
    nimbus::Scene::onEnterTransitionDidFinish();
    nimbus::EventDispatcher& events = director().getEventDispatcher();
    events.addEventListenerWithSceneGraphPriority(
        gameEventListener(game_events::SCORE_UPDATE, [this](int score) { updateScore(score); }),
        this);
    events.addEventListenerWithSceneGraphPriority(
        gameEventListener(game_events::GAME_END, [this](bool cleared) { gameEnd(cleared); }), this);
}

void GameScene::onExit() {
    director().getEventDispatcher().removeEventListenersForTarget(this);
    nimbus::Scene::onExit();
}

void GameScene::gameTapStart() {
    const float scale = GameViewHelper::isAspectRatioWidePortrait() ? 0.9f : 1.0f;
    const nimbus::Size window = director().getWinSize();
    const nimbus::Vec2 middle{window.width / 2.0f, window.height / 2.0f};

    addChild(nimbus::LayerColor::create(nimbus::Color4B(0, 0, 0, 128), window.width, window.height),
             TAG_TAP_DIM, TAG_TAP_DIM);
    nimbus::Rect helpBox(middle, nimbus::Size::ZERO);
    if (nimbus::Sprite* help = nimbus::Sprite::createWithSpriteFrameName("help_help.png")) {
        help->setPosition(middle);
        help->setScale(scale);
        addChild(help, TAG_TAP_HELP, TAG_TAP_HELP);
        helpBox = help->getBoundingBox();
    }
    if (nimbus::Sprite* tap = nimbus::Sprite::createWithSpriteFrameName("main_taptostart.png")) {
        tap->setAnchorPoint({0.5f, 0.0f});
        tap->setPosition(middle.x, helpBox.getMaxY());
        tap->setScale(scale);
        addChild(tap, TAG_TAP_TO_START, TAG_TAP_TO_START);
        tap->runAction(nimbus::RepeatForever::create(nimbus::Sequence::create(
            {nimbus::FadeIn::create(0.5f), nimbus::DelayTime::create(1.0f),
             nimbus::FadeOut::create(0.5f), nimbus::DelayTime::create(1.0f)})));
    }
}

void GameScene::gameStart() {
    // A stage that cannot be played stays on its tap-to-start screen rather
    // than running without a player.
    const GameLayer* layer = getGameLayer();
    const StageLayer* stage = layer ? layer->getStageLayer() : nullptr;
    if (!stage || !stage->canStartRun()) {
        NIMBUS_LOG_ERROR("GameScene", "this stage cannot start: it has no player");
        return;
    }
    for (int tag : {TAG_TAP_TO_START, TAG_TAP_HELP, TAG_TAP_DIM}) {
        removeChildByTag(tag, true);
    }
    schedule([this](float dt) { update(dt); }, 1.0f / 60.0f, "update");
    isGameStart_ = true;
    runAction(nimbus::Sequence::create(
        {nimbus::DelayTime::create(0.1f), nimbus::CallFunc::create([this] { runStartStep(); })}));
}

void GameScene::runStartStep() {
    if (GameLayer* layer = getGameLayer()) {
        layer->gameStart();
    }
    if (nimbus::Menu* menu = getPauseMenu()) {
        menu->setEnabled(true);
    }
    dispatchGameEvent(game_events::GAME_START);
}

void GameScene::update(float dt) {
    if (isGameOver_ || !isGameStart_) {
        return;
    }
    if (nimbus::PhysicsWorld* world = getComponent<nimbus::PhysicsWorld>()) {
        world->step(dt);
    }
}

void GameScene::updateScore(std::int64_t score) {
    if (score > score_) {
        score_ = score;
        showScore();
    }
}

void GameScene::showScore() {
    const std::int64_t percent = score_ / 100;
    if (shownPercent_ == percent) {
        return;
    }
    shownPercent_ = percent;
    if (MeterSprite* meter = getScoreMeter()) {
        meter->setPercentage(static_cast<float>(percent));
    }
    if (nimbus::Label* label = getScoreLabel()) {
        label->setString(percentText(percent));
    }
}

void GameScene::pauseGame(bool flag) {
    NativeInterface::onSceneEnter(ScenePause);
    if (!getChildByTag(TAG_PAUSE_LAYER)) {
        if (PauseLayer* pause = PauseLayer::create(this, flag)) {
            addChild(pause, TAG_PAUSE_LAYER, TAG_PAUSE_LAYER);
        }
    }
    if (nimbus::Menu* menu = getPauseMenu()) {
        menu->setEnabled(false);
    }
    if (InputLayer* input = getInputLayer()) {
        input->setTouchEnabled(false);
    }
    director().pause();
    SoundManager::getInstance().pauseBackgroundMusic();
}

void GameScene::pauseTouched(nimbus::Ref*) {
    pauseGame(false);
}

void GameScene::restartTouched() {
    playButtonSound();
    director().resume();
    SoundManager::getInstance().resumeBackgroundMusic();
    if (nimbus::Menu* menu = getPauseMenu()) {
        menu->setEnabled(true);
    }
    if (InputLayer* input = getInputLayer()) {
        input->setTouchEnabled(true);
    }
}

void GameScene::titleTouched() {
    playButtonSound();
    stopAllActions();
    unschedule("update");
    isGameOver_ = true;
    director().resume();
    if (nimbus::Scene* title = TitleLayer::scene()) {
        director().replaceScene(nimbus::TransitionFade::create(0.8f, title));
    }
}

void GameScene::moreAppsTouched() {
    // The page opens over the game; the run stays paused behind the panel.
    playButtonSound();
    MakerAppsPage::open();
    NativeInterface::reportFlurryWithEvent("P_VELMOR_APPS");
}

void GameScene::gameEnd(bool cleared) {
    if (isGameOver_) {
        return;
    }
    isGameOver_ = true;
    if (nimbus::Menu* menu = getPauseMenu()) {
        menu->setEnabled(false);
    }
    // The input layer ignores a finished run anyway; switching it off here
    // as well keeps a stray touch from reaching it during the ending.
    if (InputLayer* input = getInputLayer()) {
        input->setTouchEnabled(false);
    }
    SoundManager::getInstance().stopBackgroundMusic();

    float wait = GAME_OVER_WAIT;
    if (!cleared) {
        showGameOverLabel();
    } else if (PrivateUserDefault::getAllClearedCheck() > ALL_CLEAR_UNSEEN) {
        wait = clearAnimation(EFFECT_DELAY, EFFECT_DURATION);
    } else {
        // This run's stage counts as cleared: its clear is stored only later.
        const int stage = stageNumber();
        bool allCleared = true;
        for (int other = 1; other <= LAST_STAGE && allCleared; ++other) {
            allCleared = other == stage || StageRanking::isCleared(mode_, other);
        }
        if (allCleared) {
            PrivateUserDefault::setAllClearedCheck(ALL_CLEAR_SHOWN);
            wait = allClearAnimation(EFFECT_DELAY, EFFECT_DURATION);
        } else {
            wait = clearAnimation(EFFECT_DELAY, EFFECT_DURATION);
        }
    }
    runAction(nimbus::Sequence::create(
        {nimbus::DelayTime::create(wait),
         nimbus::CallFunc::create([this, cleared] { runEndStep(cleared); })}));
}

void GameScene::showGameOverLabel() {
    char text[32];
    std::snprintf(text, sizeof text, "%lld%s", static_cast<long long>(score_ / 100), "%");
    nimbus::Label* label =
        nimbus::Label::createWithTTF(text, RESULT_FONT, 75.0f, nimbus::Size::ZERO,
                                     nimbus::TextHAlignment::LEFT, nimbus::TextVAlignment::TOP);
    if (!label) {
        return;
    }
    label->setTextColor(nimbus::Color4B::WHITE);
    label->enableOutline(nimbus::Color4B::BLACK, 3.0f);
    const nimbus::Size visible = director().getVisibleSize();
    label->setPosition(director().getVisibleOrigin() +
                       nimbus::Vec2(visible.width / 2.0f, visible.height / 2.0f + 50.0f));
    label->setScale(0.2f);
    label->setOpacity(0);
    addChild(label, TAG_GAME_OVER_LABEL, TAG_GAME_OVER_LABEL);
    label->runAction(nimbus::Sequence::create(
        {nimbus::DelayTime::create(1.25f),
         nimbus::Spawn::create({nimbus::FadeIn::create(0.1f),
                                nimbus::EaseBackIn::create(nimbus::ScaleTo::create(0.3f, 1.5f))}),
         nimbus::EaseBackIn::create(nimbus::ScaleTo::create(0.2f, 1.0f))}));
}

float GameScene::clearAnimation(float delay, float duration) {
    static constexpr nimbus::Vec2 DIRECTIONS[] = {{-1.0f, 0.0f}, {1.0f, 0.0f}};
    return runClearEffects("main_effect_clear_%d.png", DIRECTIONS, 2, delay, duration);
}

float GameScene::allClearAnimation(float delay, float duration) {
    static constexpr nimbus::Vec2 DIRECTIONS[] = {
        {-1.0f, 1.0f}, {1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -1.0f}};
    return runClearEffects("main_effect_allclear_%d.png", DIRECTIONS, 4, delay, duration);
}

float GameScene::runClearEffects(const char* frameFormat, const nimbus::Vec2* directions, int count,
                                 float delay, float duration) {
    const nimbus::Vec2 centre = VisibleRect::center();
    for (int k = 0; k < count; ++k) {
        char frame[64];
        std::snprintf(frame, sizeof frame, frameFormat, k + 1);
        nimbus::Sprite* sprite = nimbus::Sprite::createWithSpriteFrameName(frame);
        if (!sprite) {
            continue;
        }
        const nimbus::Size size = sprite->getContentSize();
        const nimbus::Vec2 direction = directions[k];
        // The pictures meet just above the centre, each half its size off it.
        const nimbus::Vec2 target = centre + nimbus::Vec2(size.width * 0.5f * direction.x,
                                                          25.0f + size.height * 0.5f * direction.y);
        const float away = centre.x + size.width;
        sprite->setScale(2.0f);
        sprite->setPosition(target + nimbus::Vec2(away * direction.x, away * direction.y));
        addChild(sprite, TAG_CLEAR_EFFECTS, TAG_CLEAR_EFFECTS);
        sprite->runAction(nimbus::Sequence::create(
            {nimbus::DelayTime::create(delay + static_cast<float>(k) * 0.5f),
             nimbus::Spawn::create(
                 {nimbus::EaseOut::create(nimbus::MoveTo::create(duration, target), 0.3f),
                  nimbus::ScaleTo::create(duration, 1.0f)}),
             PlaySE::create(asset_names::SE_FINISH, false)}));
    }
    return static_cast<float>(count) * (delay + 0.5f + duration) - 0.5f;
}

void GameScene::runEndStep(bool cleared) {
    if (!cleared) {
        gameClear(false);
        return;
    }
    // Held until the capture reports, whatever happens to the scene meanwhile.
    nimbus::RefPtr<GameScene> self(this);
    nimbus::captureScreen([self](bool, const std::string&) { self->gameClear(true); },
                          asset_names::CLEAR_SCREENSHOT);
}

void GameScene::gameClear(bool cleared) {
    SoundManager::getInstance().stopAllSound();
    unschedule("update");
    isGameOver_ = true;
    if (nimbus::Menu* menu = getPauseMenu()) {
        menu->setEnabled(false);
    }
    if (InputLayer* input = getInputLayer()) {
        input->setTouchEnabled(false);
    }
    const int stage = stageNumber();
    NativeInterface::rankingReportScore(static_cast<long long>(score_ / 100), stage);
    StageRanking::record(mode_, stage, score_);

    if (cleared && PrivateUserDefault::getUnlockedStage() <= 4 &&
        StageRanking::isCleared(mode_, 1) && StageRanking::isCleared(mode_, 2) &&
        StageRanking::isCleared(mode_, 3)) {
        PrivateUserDefault::setUnlockedStage(LAST_STAGE);
        showUnlockPopup();
        return;
    }
    // Built in the next frame's update, which is when the scene would switch
    // anyway: the frame that cleared has drawn, read back and saved enough.
    scheduleOnce([this, cleared](float) { openResultScreen(cleared); }, 0.0f, "openResultScreen");
}

void GameScene::showUnlockPopup() {
    if (getChildByTag(TAG_UNLOCK_POPUP)) {
        return;
    }
    if (UnlockPopup* popup = UnlockPopup::create([this] { openResultScreen(true); })) {
        addChild(popup, TAG_UNLOCK_POPUP, TAG_UNLOCK_POPUP);
    } else {
        openResultScreen(true);
    }
}

void GameScene::openResultScreen(bool cleared) {
    // Only one result screen per run, however the ending reached here.
    if (resultOpened_) {
        return;
    }
    resultOpened_ = true;
    if (nimbus::Scene* result = ClearLayer::sceneWithResult(stageNumber(), score_, cleared)) {
        director().replaceScene(nimbus::TransitionFade::create(0.3f, result));
    }
}

int GameScene::stageNumber() const {
    const GameLayer* layer = getGameLayer();
    return layer ? layer->getStageNumber() : 0;
}

std::int64_t GameScene::getBestPoint(int mode, int stage, int rank) {
    switch (mode) {
    case GameModeNormal:
        return PrivateUserDefault::getNormalStageBestScore(stage, rank);
    case GameModePremium:
        return PrivateUserDefault::getPremiumStageBestScore(stage, rank);
    default:
        return 0;
    }
}

void GameScene::setBestPoint(int mode, int stage, int rank, std::int64_t score) {
    switch (mode) {
    case GameModeNormal:
        PrivateUserDefault::setNormalStageBestScore(stage, rank, score);
        break;
    case GameModePremium:
        PrivateUserDefault::setPremiumStageBestScore(stage, rank, score);
        break;
    default:
        break;
    }
}

} // namespace aerilo
