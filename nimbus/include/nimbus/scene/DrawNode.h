#pragma once

#include "nimbus/base/Color.h"
#include "nimbus/base/Rect.h"
#include "nimbus/core/Renderer.h"
#include "nimbus/scene/Node.h"

#include <vector>

namespace nimbus {

// Lines drawn in the node's own space: outlines of polygons and rectangles
// and dots, for seeing what the eye cannot (hit shapes, paths). Widths are in
// design points and keep their size whatever the node's transform.
class DrawNode : public Node {
public:
    static DrawNode* create();

    // A closed outline through `points`.
    void drawPolygonOutline(const std::vector<Vec2>& points, const Color4B& color, float width);
    void drawRectOutline(const Rect& rect, const Color4B& color, float width);
    void drawSegment(const Vec2& from, const Vec2& to, const Color4B& color, float width);
    // A square dot of side `size` centred on `point`.
    void drawDot(const Vec2& point, const Color4B& color, float size);
    void clear() { segments_.clear(); }

    std::size_t getSegmentCount() const { return segments_.size(); }

    void draw(Renderer& renderer, const AffineTransform& transform, std::uint8_t opacity,
              const Color3B& color) override;

protected:
    DrawNode() = default;

private:
    struct Segment {
        Vec2 from;
        Vec2 to;
        Color4B color;
        float width;
    };
    std::vector<Segment> segments_;
    std::vector<Vertex> vertices_; // reused from frame to frame
};

} // namespace nimbus
