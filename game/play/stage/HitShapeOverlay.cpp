#include "play/stage/HitShapeOverlay.h"

#include "nimbus/physics/PhysicsBody.h"
#include "nimbus/physics/PhysicsShapePolygon.h"
#include "play/stage/GameEnemy.h"
#include "play/stage/GamePlayer.h"
#include "play/stage/StageLayer.h"

namespace aerilo {

namespace {

bool enabled = false;

const nimbus::Color4B ENEMY_COLOUR{255, 40, 200, 255};
const nimbus::Color4B VERTEX_COLOUR{255, 255, 255, 255};
const nimbus::Color4B PLAYER_COLOUR{40, 255, 90, 255};
constexpr float LINE_WIDTH = 1.5f;
constexpr float DOT_SIZE = 2.5f;

} // namespace

void HitShapeOverlay::setEnabled(bool on) {
    enabled = on;
}

bool HitShapeOverlay::isEnabled() {
    return enabled;
}

HitShapeOverlay* HitShapeOverlay::create() {
    auto* overlay = new HitShapeOverlay();
    return nimbus::autoreleaseIfInitialized(overlay, overlay->init());
}

void HitShapeOverlay::draw(nimbus::Renderer& renderer, const nimbus::AffineTransform& transform,
                           std::uint8_t opacity, const nimbus::Color3B& color) {
    clear();
    outlineEnemies();
    outlinePlayer();
    DrawNode::draw(renderer, transform, opacity, color);
}

void HitShapeOverlay::outlineEnemies() {
    const nimbus::Node* stage = getParent();
    if (!stage) {
        return;
    }
    for (const nimbus::Node* child : stage->getChildren()) {
        const auto* enemy = dynamic_cast<const GameEnemy*>(child);
        const auto* body = enemy ? enemy->getComponent<nimbus::PhysicsBody>() : nullptr;
        if (!body) {
            continue;
        }
        // A body's frame is its node's anchor point, along the node's axes.
        const nimbus::Vec2 anchor = enemy->getAnchorPointInPoints();
        for (const auto& shape : body->getShapes()) {
            const auto* polygon = dynamic_cast<const nimbus::PhysicsShapePolygon*>(shape.get());
            if (!polygon) {
                continue;
            }
            std::vector<nimbus::Vec2> outline;
            for (const nimbus::Vec2& point : polygon->getPoints()) {
                outline.push_back(convertToNodeSpace(enemy->convertToWorldSpace(anchor + point)));
            }
            drawPolygonOutline(outline, ENEMY_COLOUR, LINE_WIDTH);
            for (const nimbus::Vec2& vertex : outline) {
                drawDot(vertex, VERTEX_COLOUR, DOT_SIZE);
            }
        }
    }
}

void HitShapeOverlay::outlinePlayer() {
    const auto* stage = dynamic_cast<const StageLayer*>(getParent());
    const GamePlayer* player = stage ? stage->getPlayer() : nullptr;
    if (player && player->isVisible()) {
        drawRectOutline(player->getCollisionRect(false), PLAYER_COLOUR, LINE_WIDTH);
    }
}

} // namespace aerilo
