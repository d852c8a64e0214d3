#include "play/stage/StageLayer.h"

#include "app/Shake.h"
#include "assets/AssetNames.h"
#include "nimbus/actions/CallFunc.h"
#include "nimbus/actions/DelayTime.h"
#include "nimbus/actions/MoveBy.h"
#include "nimbus/actions/Sequence.h"
#include "nimbus/base/Log.h"
#include "nimbus/base/Value.h"
#include "nimbus/core/Director.h"
#include "nimbus/events/EventListenerCustom.h"
#include "nimbus/io/FileUtils.h"
#include "nimbus/scene/Sprite.h"
#include "nimbus/tiled/TMXMapObjectGroup.h"
#include "nimbus/tiled/TMXTiledMap.h"
#include "nimbus/tiled/TmxParser.h"
#include "play/GameEvents.h"
#include "play/stage/BoundedPropertyReader.h"
#include "play/stage/FrameTime.h"
#include "play/stage/GameEnemy.h"
#include "play/stage/GamePlayer.h"
#include "play/stage/HitShapeOverlay.h"
#include "play/stage/RunGeometry.h"
#include "play/stage/StageSigns.h"
#include "play/stage/TileCollision.h"
#include "play/stage/TiledMapLoader.h"
#include "play/stage/enemies/EnemyKinds.h"
#include "sound/SoundManager.h"
#include "store/PrivateUserDefault.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace aerilo {

namespace {

using nimbus::director;

constexpr const char* PLAYER_NAME = "player";
constexpr const char* DUMMY_NAME = "pre-player";
constexpr const char* GOD_NAME = "god";
constexpr const char* TAG = "StageLayer";

constexpr int Z_ENEMY = 0;
constexpr int Z_MAP = 1;
constexpr int Z_BEST = 2;
constexpr int Z_GOD = 3;
constexpr int Z_PLAYER = 4;
constexpr int Z_HIT_SHAPES = 5;

constexpr int GOAL_SCORE = 10000;

// Where the goal counts as having reached the middle of the screen, as a
// share of its width from its anchor.
constexpr float GOD_MIDDLE_SHARE = 0.4350649f;
// How far past the right edge of the screen, in screen widths beyond the
// stage scale, the next map's enemies are made.
constexpr float NEXT_MAP_LEAD = 0.75176054f;

nimbus::Rect visibleRect() {
    return {director().getVisibleOrigin(), director().getVisibleSize()};
}

void playEffect(const char* file) {
    SoundManager::getInstance().playSound(file);
}

// Truncates toward zero; a score made of nothing (a stage whose goal stands on
// its start) is 0 rather than undefined.
int truncatedScore(float score) {
    if (!(score == score)) {
        return 0;
    }
    if (score >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (score <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(score);
}

bool isStageMap(const nimbus::Node* child) {
    const std::string& name = child->getName();
    return dynamic_cast<const nimbus::TMXTiledMap*>(child) && name.size() > 4 &&
           name.compare(name.size() - 4, 4, ".tmx") == 0;
}

} // namespace

StageLayer* StageLayer::create(int stage) {
    auto* layer = new StageLayer();
    return nimbus::autoreleaseIfInitialized(layer, layer->init(stage));
}

bool StageLayer::init(int stage) {
    if (!nimbus::Layer::init()) {
        return false;
    }
    stageNumber_ = stage;
    const nimbus::Rect visible = visibleRect();
    layOutMaps(visible);
    if (nimbus::TMXTiledMap* first = getTiledMap(throughStageIndex_)) {
        initObjectEnemy(throughStageIndex_, first, false);
    }
    placeGoal();
    placePlayer(visible);
    createBestScorePoint();
    if (HitShapeOverlay::isEnabled()) {
        if (HitShapeOverlay* overlay = HitShapeOverlay::create()) {
            // As wide as the stage, so it is never taken for a map scrolled by.
            overlay->setContentSize(getContentSize());
            addChild(overlay, Z_HIT_SHAPES);
        }
    }
    return true;
}

std::string StageLayer::getTiledMapName(int index) const {
    char name[64];
    std::snprintf(name, sizeof name, "stage%d_%d.tmx", stageNumber_, index);
    return name;
}

nimbus::TMXTiledMap* StageLayer::getTiledMap(int index) const {
    if (index < 0 || index >= TILEDMAP_COUNT) {
        return nullptr;
    }
    return ifStillChild(maps_[static_cast<std::size_t>(index)]);
}

void StageLayer::layOutMaps(const nimbus::Rect& visible) {
    nimbus::Rect laid;
    bool first = true;
    // One parser for the stage, so the tileset its maps share is read once.
    const nimbus::TmxParser parser;
    for (int i = 0; i < TILEDMAP_COUNT; ++i) {
        const std::string name = getTiledMapName(i);
        // Stages have fewer than nine maps; the ones they lack are no fault.
        if (!nimbus::FileUtils::getInstance().isFileExist(name)) {
            continue;
        }
        nimbus::TMXTiledMap* map = nimbus::TMXTiledMap::create(name, parser);
        if (!map) {
            continue;
        }
        if (first) {
            stageScale_ = visible.size.height / map->getContentSize().height;
            first = false;
        }
        map->setScale(stageScale_);
        map->setAnchorPoint(nimbus::Vec2::ANCHOR_BOTTOM_LEFT);
        // Each map overlaps the one before by a point, so no seam shows.
        const nimbus::Vec2 position(laid.getMaxX(), laid.getMinY());
        map->setPosition(position);
        const nimbus::Rect bounds = map->getBoundingBox();
        laid.size.width += bounds.size.width - 1.0f;
        laid.size.height = std::max(laid.size.height, bounds.size.height);
        if (i == 1) {
            startPos_ = position;
        }
        map->setName(name);
        addChild(map, Z_MAP, i);
        maps_[static_cast<std::size_t>(i)] = map;
    }
    setContentSize(laid.size);
}

void StageLayer::placeGoal() {
    for (int i = 0; i < TILEDMAP_COUNT; ++i) {
        const nimbus::TMXTiledMap* map = getTiledMap(i);
        if (!map) {
            continue;
        }
        const nimbus::Vec2 marker = getGoalPositionFromTiledMap(map) * stageScale_;
        if (marker == nimbus::Vec2::ZERO) {
            continue;
        }
        nimbus::Sprite* god = StageSigns::createGoal(stageScale_);
        if (!god) {
            continue;
        }
        god->setPosition(marker + map->getPosition());
        god->setAnchorPoint(nimbus::Vec2::ANCHOR_BOTTOM_LEFT);
        addChild(god, Z_GOD, GOD_NAME);
        god_ = god;
        goalPos_ = god->getPosition();
        return;
    }
}

void StageLayer::placePlayer(const nimbus::Rect& visible) {
    for (int i = 0; i < TILEDMAP_COUNT; ++i) {
        const nimbus::TMXTiledMap* map = getTiledMap(i);
        if (!map) {
            continue;
        }
        const nimbus::Vec2 marker = getPlayerPositionFromTiledMap(map) * stageScale_;
        if (marker == nimbus::Vec2::ZERO) {
            continue;
        }
        GamePlayer* player = GamePlayer::create();
        if (!player) {
            continue;
        }
        player->setScale(stageScale_);
        player->setPosition(marker + map->getPosition());
        addChild(player, Z_PLAYER, PLAYER_NAME);
        player_ = player;
        player->setPlayerEventDipatcher();

        // The player keeps its place on the screen; the stage moves under it.
        const float place = RunGeometry::playerScreenX(visible.size.width, stageScale_);
        setPositionX(getPositionX() +
                     (visible.origin.x + place - player->getPositionX()) * getScale());

        if (GamePlayer* dummy = GamePlayer::create()) {
            dummy->setScale(player->getScaleX(), player->getScaleY());
            dummy->setPosition(player->getPosition() -
                               nimbus::Vec2(RunGeometry::DUMMY_START_BEHIND * stageScale_, 0.0f));
            addChild(dummy, Z_PLAYER, DUMMY_NAME);
            dummy_ = dummy;
        }
        dummyPlayerFlying_ = true;
        player->setVisible(false);
        return;
    }
}

GamePlayer* StageLayer::getPlayer() const {
    return ifStillChild(player_);
}

nimbus::Sprite* StageLayer::getGod() const {
    return ifStillChild(god_);
}

nimbus::TMXMapObjectGroup* StageLayer::getEnemyGroup(const nimbus::TMXTiledMap* map) {
    return TiledMapLoader::getObjectGroup(map, "enemy");
}

nimbus::Vec2 StageLayer::getPlayerPositionFromTiledMap(const nimbus::TMXTiledMap* map) {
    return TiledMapLoader::getTypePositionFromTiledMap(map, "trigger", "player", true);
}

nimbus::Vec2 StageLayer::getGoalPositionFromTiledMap(const nimbus::TMXTiledMap* map) {
    return TiledMapLoader::getTypePositionFromTiledMap(map, "trigger", "goal", false);
}

void StageLayer::initObjectEnemy(int index, nimbus::TMXTiledMap* map, bool start) {
    const nimbus::TMXMapObjectGroup* group = getEnemyGroup(map);
    if (!group) {
        return;
    }
    const nimbus::ValueVector objects = group->getObjects();
    for (const nimbus::Value& object : objects) {
        const nimbus::ValueMap& properties = object.asValueMap();
        const std::string type = TiledMapLoader::getObjectInfoText(properties, "type");
        // Every number the map gives is kept to what a stage can play.
        const BoundedPropertyReader bounded(properties, map->getName());
        const float rotation = bounded.degrees("custom_rotation");
        const float height = bounded.extent("height");
        nimbus::Rect rect(bounded.points("x"), bounded.points("y") + height,
                          bounded.extent("width"), height);
        const std::uint32_t gid = TiledMapLoader::getObjectGID(properties);
        const nimbus::Vec2 anchor(bounded.anchor("anchor_x", 0.5f),
                                  bounded.anchor("anchor_y", 0.5f));
        rect.origin *= stageScale_;
        rect.size = rect.size * stageScale_;

        GameEnemy* enemy = GameEnemy::createWithEnemyTypeName(stageScale_, rect.size, anchor, type);
        if (!enemy) {
            // Said once, loudly: a designer's typo must not just thin out
            // the stage.
            NIMBUS_LOG_ERROR(
                TAG, "%s: enemy object %s (type \"%s\") is left out: %s", map->getName().c_str(),
                TiledMapLoader::getObjectInfoText(properties, "id").c_str(), type.c_str(),
                findEnemyKind(type) ? "its picture cannot be made" : "no enemy kind has that name");
            continue;
        }
        enemy->setMapFileName(map->getName());
        enemy->setCustomProperty(properties);
        enemy->setFlippedX((gid & 0x80000000u) != 0);
        enemy->setFlippedY((gid & 0x40000000u) != 0);
        enemy->initShape(enemy->getObjectScale(), enemy->getEnemyType());
        enemy->setPosition(rect.origin +
                           nimbus::Vec2(rect.size.width * anchor.x, rect.size.height * anchor.y) +
                           map->getPosition());
        enemy->setRotation(rotation);
        enemy->setName(ENEMY_NAME);
        addChild(enemy, Z_ENEMY, index);
        if (start) {
            enemy->doAction();
        }
    }
}

void StageLayer::createBestScorePoint() {
    const std::int64_t best = PrivateUserDefault::getNormalStageBestScore(stageNumber_, 1);
    // No best yet, or the stage already cleared: nothing to beat.
    if (best < 1 || best > GOAL_SCORE - 1) {
        return;
    }
    const nimbus::Vec2 mark(startPos_.x + static_cast<float>(best) / 10000.0f * getDistance(),
                            getBoundingBox().getMaxY() - 100.0f);
    StageSigns::addBestScoreMarker(this, mark, Z_BEST);
}

float StageLayer::getDistance() const {
    return std::fabs(goalPos_.x - startPos_.x);
}

void StageLayer::onEnterTransitionDidFinish() {
    nimbus::Layer::onEnterTransitionDidFinish();
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        gameEventListener(game_events::GAME_START, [this] { onGameStart(); }), this);
}

void StageLayer::onExitTransitionDidStart() {
    unscheduleUpdate();
    director().getEventDispatcher().removeEventListenersForTarget(this);
    nimbus::Layer::onExitTransitionDidStart();
}

bool StageLayer::canStartRun() const {
    return getPlayer() != nullptr;
}

void StageLayer::onGameStart() {
    // Without a player there is nobody to fly, hit or clear: no run at all.
    if (!canStartRun()) {
        NIMBUS_LOG_ERROR(TAG, "stage %d has no player (no start marker, or no player picture)",
                         stageNumber_);
        return;
    }
    scrollSpeed_ = SCROLL_SPEED__JET;
    scheduleUpdate();
    if (GamePlayer* player = getPlayer()) {
        player->setRunSpeed(0.5f);
        player->setStatus(GamePlayer::Stay);
    }
    // The first map's enemies were made still; now they move.
    const std::vector<nimbus::Node*> children = getChildren();
    for (nimbus::Node* child : children) {
        auto* enemy = dynamic_cast<GameEnemy*>(child);
        if (enemy && child->getName() == ENEMY_NAME && child->getTag() == throughStageIndex_) {
            enemy->doAction();
        }
    }
    nimbus::Sprite* dummy = getDummy();
    if (!dummy) {
        return;
    }
    // A fast leg past the player, then a slow one that the scroll turns into
    // a drift back onto the player's place. The legs take the same time on
    // every shape, as the scroll they race does.
    const nimbus::Vec2 leg(RunGeometry::DUMMY_FAST_LEG * stageScale_, 0.0f);
    const float seconds = RunGeometry::dummyFastLegSeconds();
    nimbus::Sequence* flight = nimbus::Sequence::create(
        {nimbus::MoveBy::create(seconds, leg),
         nimbus::CallFunc::create([this] { dummyPlayerFlying_ = false; }),
         nimbus::MoveBy::create(seconds * 2.0f,
                                nimbus::Vec2(RunGeometry::DUMMY_SLOW_LEG * stageScale_, 0.0f))});
    if (flight) {
        dummy->runAction(flight);
    } else {
        dummyPlayerFlying_ = false;
    }
}

void StageLayer::update(float dt) {
    dt = FrameTime::clamp(dt);
    // A run that ends part-way through a frame reports nothing after its end.
    updateForStageScroll(dt);
    if (runEnded_) {
        return;
    }
    updateForCollision(dt);
    if (runEnded_) {
        return;
    }
    updateForScore(dt);
}

void StageLayer::updateForStageScroll(float dt) {
    GamePlayer* player = getPlayer();
    if (!player) {
        return;
    }
    if (!dummyPlayerFlying_) {
        handOverFromDummy(player);
    }
    const float distance = dt * scrollSpeed_ * stageScale_;
    nimbus::Vec2 move(-distance, 0.0f);
    if (flagGoal_) {
        move.x *= player->getRunSpeed();
    }
    if (flagStageScroll_) {
        setPosition(getPosition() + move);
        dispatchGameEvent(game_events::SCROLL_BACK_LAYER, move);
        dispatchGameEvent(game_events::SCROLL_BACK_OBJECTS, distance);
        followGoal(player);
    }
    // Carried along with the scroll; once the stage stops, it flies off.
    player->setPositionX(player->getPositionX() - move.x);

    const nimbus::Rect visible = visibleRect();
    const nimbus::Vec2 corner = convertToWorldSpace(player->getBoundingBox().origin);
    if (corner.x > visible.size.width) {
        player->stopAllActions();
        // Only a player that flew itself past the goal clears; anything else
        // off the right edge is a run gone wrong, never a clear.
        const bool cleared = flagStart_ && flagGoal_ && player->getStatus() != GamePlayer::Die;
        if (!cleared) {
            NIMBUS_LOG_ERROR(TAG, "stage %d: the player left the screen without clearing it",
                             stageNumber_);
        }
        gameEnd(cleared);
        return;
    }
    if (!flagBest_) {
        auto* line = dynamic_cast<nimbus::Sprite*>(getChildByName(StageSigns::BEST_LINE_NAME));
        if (line && line->getPositionX() <= player->getPositionX()) {
            flagBest_ = true;
            playEffect(asset_names::SE_BEST_SCORE);
        }
    }
    createNextEnemiesAndRemoveGone(visible);
}

nimbus::Sprite* StageLayer::getDummy() const {
    return ifStillChild(dummy_);
}

void StageLayer::handOverFromDummy(GamePlayer* player) {
    nimbus::Sprite* dummy = getDummy();
    if (!dummy || dummy->getPositionX() > player->getPositionX()) {
        return;
    }
    removeChild(dummy, true);
    player->setVisible(true);
    if (flagStart_) {
        return;
    }
    flagStart_ = true;
    nimbus::Sequence* start = nimbus::Sequence::create(
        {nimbus::DelayTime::create(0.2f), nimbus::CallFunc::create([this] { activatePlayer(); })});
    if (start) {
        player->runAction(start);
    } else {
        activatePlayer();
    }
}

void StageLayer::activatePlayer() {
    GamePlayer* player = getPlayer();
    if (!player) {
        return;
    }
    player->scheduleUpdate();
    player->setStatus(GamePlayer::Jet);
    // A finger already down lifts the player at once.
    if (player->isTouch()) {
        dispatchGameEvent(game_events::TOUCH_BEGAN, nimbus::Vec2::ZERO);
    }
}

void StageLayer::followGoal(GamePlayer* player) {
    const nimbus::Sprite* god = getGod();
    if (!god) {
        return;
    }
    const nimbus::Rect world = visibleRect();
    const float middle = convertToNodeSpace(world.origin).x + world.size.width / getScale() * 0.5f;
    const float reference =
        middle + (god->getAnchorPoint().x - GOD_MIDDLE_SHARE) * god->getBoundingBox().size.width;
    if (reference < goalPos_.x) {
        return;
    }
    flagStageScroll_ = false;
    SoundManager::getInstance().stopBackgroundMusic();
    playEffect(asset_names::SE_CLEAR);
    player->unscheduleUpdate();
    player->setStatus(GamePlayer::Stay);
}

void StageLayer::createNextEnemiesAndRemoveGone(const nimbus::Rect& visible) {
    // Taken before any child comes or goes: this layer does not move here.
    const nimbus::AffineTransform toWorld = getNodeToWorldTransform();
    const std::vector<nimbus::Node*> children = getChildren();
    const nimbus::Node* dummy = getDummy();
    for (nimbus::Node* child : children) {
        // The stand-in waits off the left edge on tall screens: it has not
        // scrolled by, it is still to fly in. The hand-over removes it.
        if (child == dummy) {
            continue;
        }
        const nimbus::Rect bounds = child->getBoundingBox();
        const nimbus::Rect onScreen(toWorld.apply(bounds.origin), bounds.size);
        if (child->getTag() == throughStageIndex_ + 1 && isStageMap(child) &&
            onScreen.getMinX() <
                visible.getMaxX() + (stageScale_ - NEXT_MAP_LEAD) * visible.size.width) {
            throughStageIndex_ = child->getTag();
            initObjectEnemy(throughStageIndex_, static_cast<nimbus::TMXTiledMap*>(child), true);
        }
        if (onScreen.getMaxX() <= visible.getMinX() - 0.25f * visible.size.width) {
            removeChild(child, true);
            for (nimbus::RefPtr<nimbus::TMXTiledMap>& map : maps_) {
                if (map.get() == child) {
                    map.reset();
                }
            }
        }
    }
}

void StageLayer::updateForCollision(float /*dt*/) {
    const GamePlayer* player = getPlayer();
    if (survey_ || !player || player->getStatus() == GamePlayer::Stay) {
        return;
    }
    const nimbus::Rect body = player->getCollisionRect(false);
    if (hitsDeadlyTile(body) || hitsEnemy(body)) {
        gameEnd(false);
    }
}

bool StageLayer::hitsDeadlyTile(const nimbus::Rect& body) const {
    const nimbus::Vec2 left(body.getMinX(), body.getMidY());
    const nimbus::Vec2 right(body.getMaxX(), body.getMidY());
    for (int i = 0; i < TILEDMAP_COUNT; ++i) {
        const nimbus::TMXTiledMap* map = getTiledMap(i);
        if (!map) {
            continue;
        }
        const nimbus::Rect bounds = map->getBoundingBox();
        if ((bounds.containsPoint(left) || bounds.containsPoint(right)) &&
            TileCollision::hits(*map, body)) {
            return true;
        }
    }
    return false;
}

bool StageLayer::hitsEnemy(const nimbus::Rect& body) const {
    for (nimbus::Node* child : getChildren()) {
        // The cheap tests first: most children are far from the player.
        if (child->getName() != ENEMY_NAME || !child->getBoundingBox().intersectsRect(body)) {
            continue;
        }
        auto* enemy = dynamic_cast<GameEnemy*>(child);
        if (enemy && enemy->isCollision(body)) {
            return true;
        }
    }
    return false;
}

void StageLayer::updateForScore(float /*dt*/) {
    GamePlayer* player = getPlayer();
    if (flagGoal_ || !player) {
        return;
    }
    const float rest = std::fabs(goalPos_.x - player->getPositionX());
    const float distance = getDistance();
    int score = 0;
    if (goalPos_.x <= player->getPositionX()) {
        // The goal counts only for a player that has taken over and flies.
        if (!flagStart_) {
            NIMBUS_LOG_ERROR(TAG, "stage %d: the goal was reached before the player took over",
                             stageNumber_);
            gameEnd(false);
            return;
        }
        flagGoal_ = true;
        // Past the goal the stage rushes on until the goal reaches the middle.
        player->setRunSpeed(2.0f);
        playEffect(asset_names::JINGLE_HIGH_SCORE);
        score = GOAL_SCORE;
    } else {
        score = truncatedScore((distance - rest) / distance * 100.0f * 100.0f);
    }
    dispatchGameEvent(game_events::SCORE_UPDATE, score);
}

void StageLayer::gameEnd(bool cleared) {
    unscheduleUpdate();
    runEnded_ = true;
    if (!cleared) {
        SoundManager::getInstance().stopBackgroundMusic();
        if (nimbus::Node* gameLayer = getParent()) {
            gameLayer->runAction(Shake::create(0.3f, 2.5f));
        }
        if (GamePlayer* player = getPlayer()) {
            player->setStatus(GamePlayer::Die);
        }
    }
    dispatchGameEvent(game_events::GAME_END, cleared);
}

} // namespace aerilo
