#include "nimbus/tiled/TMXTiledMap.h"
#include "play/stage/TiledMapLoader.h"
#include "tests/play/stage/StageRunFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace aerilo::test {
namespace {

using nimbus::Rect;
using nimbus::Vec2;

constexpr float DT = 1.0f / 60.0f;

// A node's content rectangle as it is drawn, in the space of `space`.
Rect drawnIn(const nimbus::Node& node, const nimbus::Node& space) {
    const Vec2 lowerLeft = space.convertToNodeSpace(node.convertToWorldSpace(Vec2::ZERO));
    const Vec2 upperRight = space.convertToNodeSpace(
        node.convertToWorldSpace(Vec2(node.getContentSize().width, node.getContentSize().height)));
    return {lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y};
}

// On a 640 x 1136 phone the stage shows 568 points of maps 480 points high:
// stage scale 1.18. The box that meets the deadly tiles must be the player's
// box as it is drawn there, neither larger nor smaller.
class TileBoxTest : public StageRunFixture {
protected:
    static constexpr int COLUMN = 6;
    static constexpr int ROW = 5;

    void SetUp() override {
        StageRunFixture::SetUp();
        showVisibleHeight(568);
        writeUsualStage(plainMap().tile("block", COLUMN, ROW, 1));
        layer_ = build();
        ASSERT_NEAR(layer_->getStageScale(), 568.0f / 480.0f, 1e-5f);
        const nimbus::TMXTiledMap* map = layer_->getTiledMap(0);
        ASSERT_NE(map, nullptr);
        const nimbus::Sprite* tile = TiledMapLoader::getTileAt(map, "block", Vec2(COLUMN, ROW));
        ASSERT_NE(tile, nullptr);
        tileBox_ = drawnIn(*tile, *layer_);
    }

    GamePlayer& player() const { return *layer_->getPlayer(); }

    Rect drawnPlayerBox() const {
        const nimbus::Node* box = player().getChildByName(GamePlayer::COLLISION_NAME);
        EXPECT_NE(box, nullptr);
        return box ? drawnIn(*box, *layer_) : Rect();
    }

    // Flies the player so that its drawn box's lower-left corner is at
    // `corner` and asks the stage whether it dies there.
    bool diesWithBoxAt(Vec2 corner) {
        log().clear();
        player().setStatus(GamePlayer::Jet);
        player().setPosition(player().getPosition() + corner - drawnPlayerBox().origin);
        layer_->updateForCollision(DT);
        return !log().values("gameEnd").empty();
    }

    StageLayer* layer_ = nullptr;
    Rect tileBox_;
};

TEST_F(TileBoxTest, TheCollisionBoxIsTheDrawnBox) {
    const Rect drawn = drawnPlayerBox();
    const Rect collision = player().getCollisionRect(false);
    EXPECT_NEAR(collision.origin.x, drawn.origin.x, 1e-3f);
    EXPECT_NEAR(collision.origin.y, drawn.origin.y, 1e-3f);
    EXPECT_NEAR(collision.size.width, drawn.size.width, 1e-3f);
    EXPECT_NEAR(collision.size.height, drawn.size.height, 1e-3f);
    EXPECT_NEAR(tileBox_.size.width, 40.0f * layer_->getStageScale(), 1e-3f);
}

TEST_F(TileBoxTest, TheTileKillsExactlyWhereTheDrawnBoxesMeet) {
    const Rect box = drawnPlayerBox();
    // A quarter point apart on each side lives, a quarter point into the
    // tile dies. A box kept at its unscaled size would reach 18 % further up
    // and to the right, into the tile from below and from the left.
    struct Side {
        const char* name;
        Vec2 apart;  // the box's corner a quarter point away from the tile
        Vec2 inward; // the way into the tile
    };
    const float gap = 0.25f;
    const Side sides[] = {
        {"below", {tileBox_.getMidX(), tileBox_.getMinY() - box.size.height - gap}, {0, 1}},
        {"left", {tileBox_.getMinX() - box.size.width - gap, tileBox_.getMidY()}, {1, 0}},
        {"above", {tileBox_.getMidX(), tileBox_.getMaxY() + gap}, {0, -1}},
        {"right", {tileBox_.getMaxX() + gap, tileBox_.getMidY()}, {-1, 0}},
    };
    for (const Side& side : sides) {
        EXPECT_FALSE(diesWithBoxAt(side.apart)) << "a quarter point " << side.name;
        EXPECT_TRUE(diesWithBoxAt(side.apart + side.inward * (2 * gap)))
            << "a quarter point into the tile from " << side.name;
    }
}

} // namespace
} // namespace aerilo::test
