#include "nimbus/base/AffineTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nimbus {

Rect AffineTransform::apply(const Rect& r) const {
    const Vec2 p0 = apply(Vec2{r.getMinX(), r.getMinY()});
    const Vec2 p1 = apply(Vec2{r.getMaxX(), r.getMinY()});
    const Vec2 p2 = apply(Vec2{r.getMinX(), r.getMaxY()});
    const Vec2 p3 = apply(Vec2{r.getMaxX(), r.getMaxY()});
    // Each extreme taken corner by corner in this order, so that ties and
    // NaNs resolve as they always have.
    const float minX = std::min(std::min(std::min(p0.x, p1.x), p2.x), p3.x);
    const float maxX = std::max(std::max(std::max(p0.x, p1.x), p2.x), p3.x);
    const float minY = std::min(std::min(std::min(p0.y, p1.y), p2.y), p3.y);
    const float maxY = std::max(std::max(std::max(p0.y, p1.y), p2.y), p3.y);
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::inverted() const {
    const float det = a * d - b * c;
    if (det == 0.0f) {
        return IDENTITY;
    }
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    if (radians == 0.0f) {
        // What cos and sin give for a zero, its sign kept, without asking them.
        return {1.0f, -radians, radians, 1.0f, 0.0f, 0.0f};
    }
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    // Clockwise on a y-up plane: (1, 0) turns towards (0, -1).
    return {cs, -sn, sn, cs, 0.0f, 0.0f};
}

} // namespace nimbus
