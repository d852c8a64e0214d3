#include "nimbus/scene/DrawNode.h"

#include "nimbus/core/Renderer.h"

namespace nimbus {

DrawNode* DrawNode::create() {
    auto* node = new DrawNode();
    return autoreleaseIfInitialized(node, node->init());
}

void DrawNode::drawPolygonOutline(const std::vector<Vec2>& points, const Color4B& color,
                                  float width) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        drawSegment(points[i], points[(i + 1) % points.size()], color, width);
    }
}

void DrawNode::drawRectOutline(const Rect& rect, const Color4B& color, float width) {
    drawPolygonOutline({{rect.getMinX(), rect.getMinY()},
                        {rect.getMinX(), rect.getMaxY()},
                        {rect.getMaxX(), rect.getMaxY()},
                        {rect.getMaxX(), rect.getMinY()}},
                       color, width);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, const Color4B& color, float width) {
    segments_.push_back({from, to, color, width});
}

void DrawNode::drawDot(const Vec2& point, const Color4B& color, float size) {
    // A segment as long as it is wide.
    const Vec2 half(size * 0.5f, 0.0f);
    segments_.push_back({point - half, point + half, color, size});
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& transform, std::uint8_t opacity,
                    const Color3B& /*color*/) {
    vertices_.clear();
    for (const Segment& segment : segments_) {
        // Transformed first, so the width is in design points on screen.
        const Vec2 a = transform.apply(segment.from);
        const Vec2 b = transform.apply(segment.to);
        const Vec2 along = b - a;
        const float length = along.length();
        if (!(length > 0.0f)) {
            continue;
        }
        const Vec2 side = Vec2(-along.y, along.x) * (segment.width * 0.5f / length);
        const Vec2 reach = along * (segment.width * 0.5f / length);
        const Vec2 p0 = a - reach - side;
        const Vec2 p1 = a - reach + side;
        const Vec2 p2 = b + reach + side;
        const Vec2 p3 = b + reach - side;
        Color4B c = segment.color;
        c.a = static_cast<std::uint8_t>(c.a * opacity / 255);
        for (const Vec2& p : {p0, p1, p2, p0, p2, p3}) {
            vertices_.push_back({p, Vec2::ZERO, c});
        }
    }
    if (!vertices_.empty()) {
        renderer.drawTriangles(nullptr, vertices_.data(), vertices_.size(), BlendMode::ALPHA);
    }
}

} // namespace nimbus
