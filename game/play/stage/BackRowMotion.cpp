#include "play/stage/BackRowMotion.h"

#include <algorithm>

namespace aerilo {

BackRowMotion::BackRowMotion(const nimbus::Node& base, int firstTag, int lastTag) {
    for (int tag = firstTag; tag <= lastTag; ++tag) {
        if (nimbus::Node* sprite = base.getChildByTag(tag)) {
            sprites_.emplace_back(sprite);
        }
    }
}

void BackRowMotion::moveAndWrap(const nimbus::Node& base, float distance, float rowWidth) const {
    for (const nimbus::RefPtr<nimbus::Node>& sprite : sprites_) {
        if (sprite->getParent() != &base) {
            continue;
        }
        sprite->setPositionX(sprite->getPositionX() - distance);
        if (sprite->getBoundingBox().getMaxX() < 0.0f) {
            sprite->setPositionX(sprite->getPositionX() + rowWidth);
        }
    }
}

void BackRowMotion::moveChain(const nimbus::Node& base, float distance) const {
    float rightEnd = 0.0f;
    nimbus::Node* leftmost = nullptr;
    for (const nimbus::RefPtr<nimbus::Node>& sprite : sprites_) {
        if (sprite->getParent() != &base) {
            continue;
        }
        sprite->setPositionX(sprite->getPositionX() - distance);
        rightEnd = std::max(rightEnd, sprite->getBoundingBox().getMaxX());
        if (!leftmost || leftmost->getPositionX() > sprite->getPositionX()) {
            leftmost = sprite.get();
        }
    }
    if (leftmost && leftmost->getBoundingBox().getMaxX() < 0.0f) {
        leftmost->setPositionX(rightEnd - 1.0f);
    }
}

} // namespace aerilo
