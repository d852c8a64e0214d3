#include "play/stage/BackGroundLayer.h"

#include "assets/BackStageRows.h"
#include "nimbus/base/TextParsing.h"
#include "nimbus/base/Value.h"
#include "nimbus/core/Director.h"
#include "nimbus/events/EventDispatcher.h"
#include "nimbus/events/EventListenerCustom.h"
#include "nimbus/scene/Sprite.h"
#include "play/GameEvents.h"
#include "play/stage/BackRowMotion.h"

#include <algorithm>
#include <cstdio>

namespace aerilo {

namespace {

constexpr float DRIFT_RATE = 5.0f;
constexpr float SCROLL_DRIFT_TIME = 0.04f;
constexpr float SCROLL_FOLLOW = 0.8f * 0.75f;
constexpr float CLOUD_WRAP = 1000.0f;
constexpr float MOUNTAIN_WRAP = 1000.0f;
constexpr float OBJECT_WRAP = 1500.0f;
constexpr int BACK_CLOUD_COUNT = 4;
constexpr int FRONT_CLOUD_SLOTS = 4;
constexpr int MOUNTAIN_COUNT = 10;
constexpr int OBJECT_COUNT = 20;
const nimbus::Vec2 CENTRE(0.5f, 0.5f);
const nimbus::Vec2 BOTTOM_CENTRE(0.5f, 0.0f);
const nimbus::Vec2 BOTTOM_LEFT(0.0f, 0.0f);

std::vector<nimbus::Vec2> spaced(int count, float step) {
    std::vector<nimbus::Vec2> positions;
    for (int i = 0; i < count; ++i) {
        positions.emplace_back(step * static_cast<float>(i), 0.0f);
    }
    return positions;
}

nimbus::Sprite* spriteFor(const std::string& frame) {
    return nimbus::Sprite::createWithSpriteFrameName(frame);
}

} // namespace

BackGroundLayer* BackGroundLayer::create(int stage, float scale) {
    auto* layer = new BackGroundLayer();
    return nimbus::autoreleaseIfInitialized(layer, layer->init(stage, scale));
}

bool BackGroundLayer::init(int index, float scale) {
    if (!BackBaseLayer::init(index, scale)) {
        return false;
    }
    return initStage(index);
}

bool BackGroundLayer::initStage(int stage) {
    nimbus::Node* base = getBaseNode();
    if (!base) {
        return true;
    }
    if (stage >= 1) {
        if (!initSun(base)) {
            return false;
        }
        // Only the five stages have landscape tables; a stage beyond them
        // keeps its sun slot and the mist and smoke.
        if (const BackStageRows* rows = BackStageRows::forStage(stage)) {
            if (!initCloudBackCloud(base, rows->backClouds, rows->backCloudsShown) ||
                !initCloudFrontCloud(base, rows->frontClouds, rows->frontCloudsShown) ||
                !initMountain(base, rows->mountains, rows->mountainsShown) ||
                !initBackObject(base, rows->objects, rows->objectsShown)) {
                return false;
            }
        }
    }
    if (!initMist(base)) {
        return false;
    }
    return initSmoke(base, 1, TAG_SMOKE_FIRST) && initSmoke(base, 2, TAG_SMOKE_SECOND);
}

bool BackGroundLayer::initSun(nimbus::Node* base) {
    if (!base) {
        return false;
    }
    char frame[128];
    std::snprintf(frame, sizeof frame, "main_back_%d/main_%s_%d.png", getIndex(), "sun",
                  getIndex());
    if (nimbus::Sprite* sun = spriteFor(frame)) {
        sun->setAnchorPoint(CENTRE);
        sun->setPosition(100.0f, 400.0f);
        base->addChild(sun, TAG_SUN, TAG_SUN);
    }
    return true;
}

bool BackGroundLayer::initCloudBackCloud(nimbus::Node* base,
                                         const std::vector<std::string>& variants,
                                         const std::vector<bool>& shown) {
    const VariantRow row{"haze",
                         TAG_BACK_CLOUD,
                         0.5f,
                         CENTRE,
                         {{0.0f, 450.0f}, {200.0f, 410.0f}, {500.0f, 400.0f}, {900.0f, 425.0f}}};
    return buildVariantRow(base, row, variants, shown);
}

bool BackGroundLayer::initCloudFrontCloud(nimbus::Node* base,
                                          const std::vector<std::string>& variants,
                                          const std::vector<bool>& shown) {
    const VariantRow row{"haze",
                         TAG_FRONT_CLOUD,
                         1.0f,
                         CENTRE,
                         {{100.0f, 550.0f}, {600.0f, 540.0f}, {800.0f, 500.0f}}};
    return buildVariantRow(base, row, variants, shown);
}

bool BackGroundLayer::initMountain(nimbus::Node* base, const std::vector<std::string>& variants,
                                   const std::vector<bool>& shown) {
    const VariantRow row{"mountain", TAG_MOUNTAIN, 1.0f, BOTTOM_CENTRE,
                         spaced(MOUNTAIN_COUNT, 100.0f)};
    return buildVariantRow(base, row, variants, shown);
}

bool BackGroundLayer::initBackObject(nimbus::Node* base, const std::vector<std::string>& variants,
                                     const std::vector<bool>& shown) {
    const VariantRow row{"object", TAG_OBJECT, 1.0f, BOTTOM_CENTRE, spaced(OBJECT_COUNT, 75.0f)};
    return buildVariantRow(base, row, variants, shown);
}

bool BackGroundLayer::buildVariantRow(nimbus::Node* base, const VariantRow& row,
                                      const std::vector<std::string>& variants,
                                      const std::vector<bool>& shown) {
    if (!base) {
        return false;
    }
    // A row has as many slots as start positions; a shorter table leaves
    // the rest empty, and a missing flag means shown.
    const std::size_t count = std::min(variants.size(), row.positions.size());
    for (std::size_t i = 0; i < count; ++i) {
        nimbus::Sprite* sprite = spriteFor(getFileNameForStage(row.kind, variants[i]));
        if (!sprite) {
            continue;
        }
        sprite->setPosition(row.positions[i]);
        sprite->setAnchorPoint(row.anchor);
        sprite->setVisible(i >= shown.size() || shown[i]);
        sprite->setScale(row.scale);
        sprite->setName(variants[i]);
        base->addChild(sprite, row.base + nimbus::parseWholeNumber<int>(variants[i]).value_or(0),
                       row.base + static_cast<int>(i));
    }
    return true;
}

bool BackGroundLayer::initMist(nimbus::Node* base) {
    if (!base) {
        return false;
    }
    const std::string one = "main_mist_1.png";
    const std::string two = "main_mist_2.png";
    buildChain(base, {one, two, one, two}, {0.0f, 50.0f}, {}, TAG_MIST_LOWER, TAG_MIST_LOWER);
    buildChain(base, {one, two, two, one}, {250.0f, 350.0f},
               {{25.0f, 15.0f}, {-15.0f, -15.0f}, {15.0f, 5.0f}}, TAG_MIST_UPPER, TAG_MIST_UPPER);
    return true;
}

bool BackGroundLayer::initSmoke(nimbus::Node* base, int n, int firstTag) {
    if (!base) {
        return false;
    }
    char frame[128];
    std::snprintf(frame, sizeof frame, "main_back_%d/main_%s_%d_%d.png", getIndex(), "cloud",
                  getIndex(), n);
    const std::vector<std::string> frames(BackRowMotion::CHAIN_LENGTH, frame);
    // The rows draw above their first tag: 154 for the first, 160 for the second.
    buildChain(base, frames, {0.0f, 0.0f}, {}, firstTag + n, firstTag);
    return true;
}

void BackGroundLayer::buildChain(nimbus::Node* base, const std::vector<std::string>& frames,
                                 nimbus::Vec2 start, const std::vector<nimbus::Vec2>& steps, int z,
                                 int firstTag) {
    nimbus::Vec2 p = start;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        nimbus::Sprite* sprite = spriteFor(frames[i]);
        if (!sprite) {
            continue;
        }
        sprite->setAnchorPoint(BOTTOM_LEFT);
        sprite->setPosition(p);
        // Neighbours overlap by one unit so no seam shows between them.
        p.x += sprite->getContentSize().width - 1.0f;
        if (i < steps.size()) {
            p = p + steps[i];
        }
        base->addChild(sprite, z, firstTag + static_cast<int>(i));
    }
}

void BackGroundLayer::scrollObjects(float distance) {
    drift(distance * SCROLL_DRIFT_TIME);
    nimbus::Node* base = getBaseNode();
    if (!base) {
        return;
    }
    const Rows& rows = rowsOf(*base);
    const float follow = distance * SCROLL_FOLLOW;
    rows.objects.moveAndWrap(*base, follow, OBJECT_WRAP);
    rows.mountains.moveAndWrap(*base, follow, MOUNTAIN_WRAP);
}

void BackGroundLayer::drift(float t) {
    nimbus::Node* base = getBaseNode();
    if (!base) {
        return;
    }
    const Rows& rows = rowsOf(*base);
    rows.backClouds.moveAndWrap(*base, t * DRIFT_RATE * 1.5f, CLOUD_WRAP);
    rows.frontClouds.moveAndWrap(*base, t * DRIFT_RATE * 3.0f, CLOUD_WRAP);
    rows.lowerMist.moveChain(*base, t * DRIFT_RATE * 12.0f);
    rows.upperMist.moveChain(*base, t * DRIFT_RATE * 12.0f);
    rows.firstSmoke.moveChain(*base, t * DRIFT_RATE * 5.5f);
    rows.secondSmoke.moveChain(*base, t * DRIFT_RATE * 6.0f);
}

const BackGroundLayer::Rows& BackGroundLayer::rowsOf(const nimbus::Node& base) {
    if (&base == rowsBase_ && base.getChildrenCount() == rowsChildren_) {
        return rows_;
    }
    const auto chain = [&base](int firstTag) {
        return BackRowMotion(base, firstTag, firstTag + BackRowMotion::CHAIN_LENGTH - 1);
    };
    rows_ = Rows{BackRowMotion(base, TAG_BACK_CLOUD, TAG_BACK_CLOUD + BACK_CLOUD_COUNT - 1),
                 BackRowMotion(base, TAG_FRONT_CLOUD, TAG_FRONT_CLOUD + FRONT_CLOUD_SLOTS - 1),
                 BackRowMotion(base, TAG_MOUNTAIN, TAG_MOUNTAIN + MOUNTAIN_COUNT - 1),
                 BackRowMotion(base, TAG_OBJECT, TAG_OBJECT + OBJECT_COUNT - 1),
                 chain(TAG_MIST_LOWER),
                 chain(TAG_MIST_UPPER),
                 chain(TAG_SMOKE_FIRST),
                 chain(TAG_SMOKE_SECOND)};
    rowsBase_ = &base;
    rowsChildren_ = base.getChildrenCount();
    return rows_;
}

void BackGroundLayer::update(float dt) {
    drift(dt);
}

void BackGroundLayer::onEnterTransitionDidFinish() {
    BackBaseLayer::onEnterTransitionDidFinish();
    nimbus::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        gameEventListener(game_events::SCROLL_BACK_OBJECTS,
                          [this](float distance) { scrollObjects(distance); }),
        this);
    scheduleUpdate();
}

void BackGroundLayer::onExitTransitionDidStart() {
    nimbus::Director::getInstance().getEventDispatcher().removeEventListenersForTarget(this);
    BackBaseLayer::onExitTransitionDidStart();
}

void BackGroundLayer::onExit() {
    unscheduleUpdate();
    BackBaseLayer::onExit();
}

} // namespace aerilo
