#pragma once

#include "nimbus/base/Rect.h"
#include "nimbus/base/Vec2.h"

namespace nimbus {

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& r) const;

    // `first.then(second)` maps a point by `first`, then by `second`. Inline,
    // so that a product with a plain move or scale drops its exact terms.
    AffineTransform then(const AffineTransform& s) const {
        return {s.a * a + s.c * b, s.b * a + s.d * b,          s.a * c + s.c * d,
                s.b * c + s.d * d, s.a * tx + s.c * ty + s.tx, s.b * tx + s.d * ty + s.ty};
    }
    AffineTransform inverted() const;

    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise rotation in degrees, the engine's convention.
    static AffineTransform rotationClockwise(float degrees);

    bool operator==(const AffineTransform&) const = default;

    static const AffineTransform IDENTITY;
};

inline constexpr AffineTransform AffineTransform::IDENTITY{};

} // namespace nimbus
