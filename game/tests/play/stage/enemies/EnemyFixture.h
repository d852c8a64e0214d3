#pragma once

#include "nimbus/scene/SpriteFrame.h"
#include "nimbus/scene/SpriteFrameCache.h"
#include "nimbus/scene/Texture2D.h"
#include "physics/PhysicsFixture.h"
#include "play/stage/GameEnemy.h"
#include "play/stage/enemies/EnemyKinds.h"
#include "play/stage/enemies/EnemyShapeTables.h"

#include <string>

namespace aerilo::test {

// A running scene with a physics world and a frame loaded for every enemy
// kind (and the dragon's eight), each of its kind's frame size.
class EnemyFixture : public nimbus::test::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        texture_ = nimbus::Texture2D::createWithPixels(1, 1, {255, 255, 255, 255});
        for (const EnemyKind& kind : enemyKinds()) {
            const EnemyShapeTable& table = enemyShapeTableForType(kind.type);
            const nimbus::Size size(static_cast<float>(table.frameWidth()),
                                    static_cast<float>(table.frameHeight()));
            if (kind.type == DRAGON_TYPE) {
                for (int i = 1; i <= DRAGON_FRAME_COUNT; ++i) {
                    addFrame(dragonFrameName(i), size);
                }
            } else {
                addFrame(std::string(kind.frameName), size);
            }
        }
    }

    void TearDown() override {
        nimbus::SpriteFrameCache::getInstance().removeSpriteFrames();
        texture_.reset();
        PhysicsFixture::TearDown();
    }

    // An enemy in the running scene with the picture size's content.
    GameEnemy* placeEnemy(const std::string& typeName, float scale = 1.0f,
                          nimbus::Vec2 anchor = {0.5f, 0.5f}, nimbus::Size size = {100, 50}) {
        GameEnemy* enemy = GameEnemy::createWithEnemyTypeName(scale, size, anchor, typeName);
        if (enemy) {
            scene()->addChild(enemy);
        }
        return enemy;
    }

private:
    // A one-pixel texture that stands for a picture of `size` pixels.
    void addFrame(const std::string& name, nimbus::Size size) {
        nimbus::SpriteFrame* frame = nimbus::SpriteFrame::createWithTexture(
            texture_.get(), {0, 0, 1, 1}, false, nimbus::Vec2::ZERO, size);
        nimbus::SpriteFrameCache::getInstance().addSpriteFrame(frame, name);
    }

    nimbus::RefPtr<nimbus::Texture2D> texture_;
};

} // namespace aerilo::test
