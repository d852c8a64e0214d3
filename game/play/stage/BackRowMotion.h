#pragma once

#include "nimbus/base/RefPtr.h"
#include "nimbus/scene/Node.h"

#include <vector>

namespace aerilo {

// A row of background sprites, found by tag in a base node once, moved to the
// left every frame; each sprite that has left the screen wraps back to the
// row's right end. Tags without a child are skipped, and so is a sprite that
// has since left the base.
class BackRowMotion {
public:
    BackRowMotion() = default;
    // The children of `base` tagged first..last, in tag order.
    BackRowMotion(const nimbus::Node& base, int firstTag, int lastTag);

    // Every sprite moves left by distance; one whose right edge passes 0 moves
    // right by the row's width.
    void moveAndWrap(const nimbus::Node& base, float distance, float rowWidth) const;

    // The sprites move left by distance; when the leftmost has left the
    // screen it goes one unit into the row's right end.
    void moveChain(const nimbus::Node& base, float distance) const;

    static constexpr int CHAIN_LENGTH = 4;

private:
    // Kept alive here, so that one taken out of the base is only skipped.
    std::vector<nimbus::RefPtr<nimbus::Node>> sprites_;
};

} // namespace aerilo
