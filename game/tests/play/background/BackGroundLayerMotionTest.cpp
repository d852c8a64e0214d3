#include "BackGroundFixture.h"
#include "play/GameEvents.h"
#include "play/GameLayer.h"
#include "play/GameScene.h"
#include "play/stage/StageLayer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace aerilo {
namespace {

struct RowMove {
    const char* row;
    std::vector<int> tags;
    float perFrame;  // units per second of drift
    float perScroll; // units per unit of stage scroll
};

const std::vector<int> MOUNTAINS{111, 112, 113, 114, 115, 116, 117, 118, 119, 120};
const std::vector<int> OBJECTS = [] {
    std::vector<int> tags;
    for (int tag = 122; tag <= 141; ++tag) {
        tags.push_back(tag);
    }
    return tags;
}();

const std::vector<RowMove> ROWS{
    {"sun", {101}, 0.0f, 0.0f},
    {"back clouds", {102, 103, 104, 105}, 7.5f, 0.3f},
    {"front clouds", {107, 108, 109}, 15.0f, 0.6f},
    {"mountains", MOUNTAINS, 0.0f, 0.6f},
    {"objects", OBJECTS, 0.0f, 0.6f},
    {"lower mist", {143, 144, 145, 146}, 60.0f, 2.4f},
    {"upper mist", {148, 149, 150, 151}, 60.0f, 2.4f},
    {"first smoke", {153, 154, 155, 156}, 27.5f, 1.1f},
    {"second smoke", {158, 159, 160, 161}, 30.0f, 1.2f},
};

class BackGroundLayerMotionTest : public test::BackGroundFixture {
protected:
    void SetUp() override {
        BackGroundFixture::SetUp();
        ASSERT_NE(show(1, 0.6f), nullptr);
    }

    // Every row moved by its rate times the given time and scroll.
    void expectMoved(const std::map<int, float>& before, float seconds, float scrolled) {
        const std::map<int, float> after = xs();
        for (const RowMove& row : ROWS) {
            for (int tag : row.tags) {
                SCOPED_TRACE(std::string(row.row) + " " + std::to_string(tag));
                ASSERT_EQ(after.count(tag), 1u);
                EXPECT_NEAR(before.at(tag) - after.at(tag),
                            row.perFrame * seconds + row.perScroll * scrolled, 1e-4f);
            }
        }
    }
};

TEST_F(BackGroundLayerMotionTest, CloudsMistAndSmokeDriftEveryFrame) {
    const std::map<int, float> before = xs();
    frames(3);
    expectMoved(before, 3 * DT, 0.0f);
}

TEST_F(BackGroundLayerMotionTest, StageScrollMovesEveryRowButTheSun) {
    const std::map<int, float> before = xs();
    scroll(10.0f);
    // Mountains and objects 6, back clouds 3, front 6, mist 24, smoke 11 and 12.
    expectMoved(before, 0.0f, 10.0f);
}

TEST_F(BackGroundLayerMotionTest, StageScrollWithoutDistanceChangesNothing) {
    const std::map<int, float> before = xs();
    director().getEventDispatcher().dispatchCustomEvent(game_events::SCROLL_BACK_OBJECTS.name);
    EXPECT_EQ(xs(), before);
}

struct WrapCase {
    const char* row;
    int tag;
    float distance; // stage scroll; 0 for one frame of drift
    float width;    // how far right a sprite that has left comes back
};

class BackGroundLayerWrapTest : public BackGroundLayerMotionTest,
                                public ::testing::WithParamInterface<WrapCase> {};

TEST_P(BackGroundLayerWrapTest, SpriteLeavingTheLeftEdgeComesBackARowLater) {
    const WrapCase& c = GetParam();
    nimbus::Node* sprite = at(c.tag);
    ASSERT_NE(sprite, nullptr);
    // Its right edge a hair inside the screen, then a step that takes it out.
    const float x = sprite->getPositionX() - sprite->getBoundingBox().getMaxX() + 0.01f;
    sprite->setPositionX(x);
    const float other = at(c.tag + 1)->getPositionX();
    const float moved = c.distance > 0.0f ? c.distance * 0.6f : 7.5f * DT;
    if (c.distance > 0.0f) {
        layer_->scrollObjects(c.distance);
    } else {
        frames(1);
    }
    EXPECT_FLOAT_EQ(sprite->getPositionX(), x - moved + c.width);
    EXPECT_FLOAT_EQ(at(c.tag + 1)->getPositionX(), other - moved);
}

INSTANTIATE_TEST_SUITE_P(Rows, BackGroundLayerWrapTest,
                         ::testing::Values(WrapCase{"BackCloud", 102, 0.0f, 1000.0f},
                                           WrapCase{"Mountain", 111, 10.0f, 1000.0f},
                                           WrapCase{"Object", 122, 10.0f, 1500.0f}),
                         [](const auto& info) { return std::string(info.param.row); });

TEST_F(BackGroundLayerMotionTest, MistSpriteLeavingTheLeftEdgeJoinsTheRowsRightEnd) {
    nimbus::Node* first = at(143);
    ASSERT_NE(first, nullptr);
    first->setPositionX(0.5f - first->getContentSize().width);
    std::map<int, float> before = xs();
    frames(1); // one unit of drift at 60 units a second
    float rightEnd = 0.0f;
    for (int tag : {144, 145, 146}) {
        EXPECT_FLOAT_EQ(at(tag)->getPositionX(), before.at(tag) - 1.0f) << tag;
        rightEnd = std::max(rightEnd, at(tag)->getBoundingBox().getMaxX());
    }
    EXPECT_FLOAT_EQ(first->getPositionX(), rightEnd - 1.0f);
    EXPECT_FLOAT_EQ(first->getPositionY(), 50.0f);
}

TEST_F(BackGroundLayerMotionTest, LayerThatLeftTheStageNoLongerMoves) {
    layer_->removeFromParent();
    const std::map<int, float> before = xs();
    frames(2);
    scroll(10.0f);
    EXPECT_EQ(xs(), before);
}

class BackGroundLayerInGameTest : public test::GameFixture {};

TEST_F(BackGroundLayerInGameTest, FollowsTheStageScrollAtTheStageScale) {
    GameScene* game = GameScene::createWithGameMode(GameModeNormal, 2);
    ASSERT_NE(game, nullptr);
    director().replaceScene(game);
    frames(2);
    GameLayer* field = game->getGameLayer();
    ASSERT_NE(field, nullptr);
    auto* back = dynamic_cast<BackGroundLayer*>(field->getChildByName("back"));
    ASSERT_NE(back, nullptr);
    ASSERT_NE(field->getStageLayer(), nullptr);
    EXPECT_FLOAT_EQ(back->getBaseNodeScale(), field->getStageLayer()->getStageScale());
    EXPECT_FLOAT_EQ(back->getBaseNode()->getScaleX(), field->getStageLayer()->getStageScale());

    // The layer the game layer made follows the stage's scroll.
    const float start = back->getChildFromBase(115)->getPositionX();
    nimbus::Value distance(10.0f);
    director().getEventDispatcher().dispatchCustomEvent(game_events::SCROLL_BACK_OBJECTS.name,
                                                        &distance);
    EXPECT_FLOAT_EQ(back->getChildFromBase(115)->getPositionX(), start - 6.0f);
}

} // namespace
} // namespace aerilo
