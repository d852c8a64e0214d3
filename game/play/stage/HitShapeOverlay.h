#pragma once

#include "nimbus/scene/DrawNode.h"

namespace aerilo {

// A developer's view of what kills: every enemy's hit polygons and the
// player's collision box, outlined over the running stage. It is a child of
// the stage layer and redraws from the enemies' and the player's places each
// time it is drawn, so it never lags behind their moves.
class HitShapeOverlay : public nimbus::DrawNode {
public:
    // Whether stage layers built from now on carry an overlay (the host's
    // --show-hit-shapes).
    static void setEnabled(bool enabled);
    static bool isEnabled();

    static HitShapeOverlay* create();

    void draw(nimbus::Renderer& renderer, const nimbus::AffineTransform& transform,
              std::uint8_t opacity, const nimbus::Color3B& color) override;

protected:
    HitShapeOverlay() = default;

private:
    void outlineEnemies();
    void outlinePlayer();
};

} // namespace aerilo
