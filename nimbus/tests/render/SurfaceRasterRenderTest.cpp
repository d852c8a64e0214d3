#include "QuadNode.h"
#include "RenderFixture.h"
#include "nimbus/scene/LayerColor.h"
#include "nimbus/scene/Sprite.h"
#include "nimbus/scene/SpriteFrame.h"
#include "support/SdlOnlyTarget.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace nimbus::test {
namespace {

// A picture with something in every pixel: colour gradients, and alpha
// running from clear to opaque in bands, so that wrong texels, wrong edges
// and wrong blending all show.
Texture2D* busyPicture(int width, int height) {
    std::vector<Color4B> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int band = (x / 7 + y / 5) % 4;
            const std::uint8_t alpha = band == 0 ? 0 : band == 1 ? 255 : band == 2 ? 90 : 200;
            pixels.push_back({static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 3),
                              static_cast<std::uint8_t>((x ^ y) * 7), alpha});
        }
    }
    return solidTexture(width, height, pixels);
}

struct Case {
    std::string name;
    // Adds what is drawn over a busy background to the scene.
    std::function<void(Node*, Texture2D*)> build;
    // Per channel: SDL blends untextured triangles and mirrored or turned pictures
    // through temporary surfaces, rounding a little differently.
    int tolerance;
};

Sprite* spriteOf(Texture2D* picture, Rect frame, Vec2 position, float rotation, float scale) {
    Sprite* sprite = Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(picture, frame));
    sprite->setPosition(position);
    sprite->setRotation(rotation);
    sprite->setScale(scale);
    return sprite;
}

using SurfaceRasterRenderTest = RenderFixture;

// Each scene is drawn twice: by the renderer drawing on the surface itself
// where SDL is slow, and by one left to SDL's own software paths. The
// pictures agree pixel for pixel, up to SDL's rounding in blended fills.
TEST_F(SurfaceRasterRenderTest, DrawsWhatSdlsSoftwareRendererDraws) {
    const std::vector<Case> cases = {
        {"a faded full-screen layer",
         [](Node* scene, Texture2D*) {
             scene->addChild(LayerColor::create({0, 0, 0, 128}));
         },
         1},
        {"an additive rectangle of untextured triangles",
         [](Node* scene, Texture2D*) {
             auto* quad = QuadNode::create(nullptr, {100, 50}, BlendMode::ADDITIVE);
             quad->setPosition(40, 300);
             quad->setColor({200, 100, 30});
             quad->setOpacity(150);
             scene->addChild(quad);
         },
         1},
        {"a turned untextured quad",
         [](Node* scene, Texture2D*) {
             auto* quad = QuadNode::create(nullptr, {120, 80});
             quad->setPosition(160, 240);
             quad->setRotation(30);
             quad->setColor({20, 200, 90});
             quad->setOpacity(170);
             scene->addChild(quad);
         },
         2},
        {"pictures as they are, one partly off the frame",
         [](Node* scene, Texture2D* picture) {
             // Frames are in points, two pixels each: a texture pixel a frame pixel.
             scene->addChild(spriteOf(picture, {0, 0, 100, 75}, {100, 120}, 0, 1.0f));
             scene->addChild(spriteOf(picture, {10, 5, 80, 60}, {310, 470}, 0, 1.0f));
         },
         0},
        {"big turned pictures, through the frame's edges",
         [](Node* scene, Texture2D* picture) {
             scene->addChild(spriteOf(picture, {0, 0, 200, 150}, {160, 240}, 23, 1.3f));
             scene->addChild(spriteOf(picture, {10, 20, 120, 90}, {20, 460}, 77, 2.0f));
         },
         0},
        {"a turned, tinted and faded picture",
         [](Node* scene, Texture2D* picture) {
             Sprite* sprite = spriteOf(picture, {30, 40, 60, 50}, {100, 120}, 160, 1.7f);
             sprite->setColor({255, 128, 40});
             sprite->setOpacity(180);
             scene->addChild(sprite);
         },
         0},
        {"scaled, mirrored, tinted and faded upright pictures",
         [](Node* scene, Texture2D* picture) {
             Sprite* grown = spriteOf(picture, {0, 0, 64, 48}, {100, 200}, 0, 2.5f);
             grown->setFlippedX(true);
             scene->addChild(grown);
             Sprite* shrunk = spriteOf(picture, {40, 30, 150, 100}, {220, 360}, 0, 0.7f);
             shrunk->setColor({90, 255, 200});
             shrunk->setOpacity(120);
             shrunk->setFlippedY(true);
             scene->addChild(shrunk);
         },
         2},
        {"pictures turned a quarter, mirrored and tinted",
         [](Node* scene, Texture2D* picture) {
             Sprite* right = spriteOf(picture, {0, 0, 40, 30}, {100, 150}, 90, 1.5f);
             right->setFlippedX(true);
             scene->addChild(right);
             Sprite* left = spriteOf(picture, {20, 10, 50, 30}, {220, 330}, 270, 1.0f);
             left->setFlippedY(true);
             left->setColor({255, 180, 90});
             scene->addChild(left);
         },
         2},
        {"additive turned particles",
         [](Node* scene, Texture2D* picture) {
             for (int i = 0; i < 12; ++i) {
                 auto* spark = QuadNode::create(picture, {24, 24}, BlendMode::ADDITIVE);
                 spark->setPosition(20.0f + 23.0f * static_cast<float>(i),
                                    100.0f + 11.0f * static_cast<float>(i));
                 spark->setRotation(13.0f * static_cast<float>(i));
                 spark->setColor({255, 200, 120});
                 spark->setOpacity(static_cast<std::uint8_t>(60 + 15 * i));
                 scene->addChild(spark);
             }
         },
         0},
    };
    const RefPtr<Texture2D> picture = busyPicture(200, 150);
    SdlRenderer sdlOnly(std::make_unique<test::SdlOnlyTarget>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = Node::create();
        scene()->addChild(root);
        Sprite* background = spriteOf(picture.get(), {0, 0, 200, 150}, {160, 240}, 0, 1.0f);
        background->setScale(1.6f, 3.2f);
        root->addChild(LayerColor::create({30, 60, 90, 255}));
        root->addChild(background);
        Node* drawn = Node::create();
        root->addChild(drawn);
        c.build(drawn, picture.get());
        frames(1);
        const FrameImage own = renderer().readFrame();
        director().setRenderer(&sdlOnly);
        frames(1);
        const FrameImage sdl = sdlOnly.readFrame();
        director().setRenderer(&renderer());
        root->removeFromParent();

        ASSERT_EQ(own.getWidth(), sdl.getWidth());
        ASSERT_EQ(own.getHeight(), sdl.getHeight());
        int differing = 0;
        for (int y = 0; y < own.getHeight(); ++y) {
            for (int x = 0; x < own.getWidth(); ++x) {
                const Color4B a = own.pixelAt(x, y);
                const Color4B b = sdl.pixelAt(x, y);
                const bool close = std::abs(a.r - b.r) <= c.tolerance &&
                                   std::abs(a.g - b.g) <= c.tolerance &&
                                   std::abs(a.b - b.b) <= c.tolerance;
                if (!close && ++differing <= 3) {
                    ADD_FAILURE() << "at " << x << ", " << y << ": " << a << " against SDL's " << b;
                }
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

} // namespace
} // namespace nimbus::test
