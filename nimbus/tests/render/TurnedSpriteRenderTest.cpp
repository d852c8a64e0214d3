#include "RenderFixture.h"
#include "nimbus/scene/LayerColor.h"
#include "nimbus/scene/Sprite.h"
#include "nimbus/scene/SpriteFrame.h"

#include <gtest/gtest.h>

namespace nimbus::test {
namespace {

using TurnedSpriteRenderTest = RenderFixture;

// A big picture, turned a little, drawn across and beyond the frame's edges:
// SDL's software rasteriser once crashed on such triangles. Every place is
// drawn, and the picture covers its middle.
TEST_F(TurnedSpriteRenderTest, BigTurnedPicturesDrawAnywhere) {
    scene()->addChild(LayerColor::create(Color4B::WHITE));
    const Color4B orange{200, 100, 50, 255};
    Texture2D* texture = solidTexture(1024, 1024, std::vector<Color4B>(1024 * 1024, orange));
    Sprite* sprite =
        Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(texture, {0, 0, 1000, 1000}));
    scene()->addChild(sprite);
    for (const float angle : {7.0f, 30.0f, 77.0f, 160.0f}) {
        for (const Vec2 place :
             {Vec2{160, 240}, Vec2{0, -200}, Vec2{100, 150}, Vec2{-300, 900}, Vec2{450, 500}}) {
            sprite->setRotation(angle);
            sprite->setPosition(place);
            frames(1);
        }
    }
    sprite->setRotation(30.0f);
    sprite->setPosition(160, 240);
    frames(1);
    for (const Vec2 inside : {Vec2{160, 240}, Vec2{60, 140}, Vec2{260, 340}}) {
        EXPECT_TRUE(near(pixelAt(inside), orange)) << inside.x << ", " << inside.y;
    }
}

} // namespace
} // namespace nimbus::test
