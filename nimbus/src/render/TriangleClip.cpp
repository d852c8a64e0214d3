#include "TriangleClip.h"

#include <algorithm>
#include <array>

namespace nimbus {

namespace {

constexpr float MAX_TRIANGLE_EXTENT = 256.0f;

SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](float from, float to) { return from + (to - from) * t; };
    auto mixByte = [t](Uint8 from, Uint8 to) {
        return static_cast<Uint8>(static_cast<float>(from) +
                                  (static_cast<float>(to) - static_cast<float>(from)) * t + 0.5f);
    };
    return SDL_Vertex{{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
                      {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g),
                       mixByte(a.color.b, b.color.b), mixByte(a.color.a, b.color.a)},
                      {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// The middle of a side, the same whichever end it is taken from, so the two
// triangles that share the side split it at the same point and leave no seam.
SDL_Vertex middle(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mean = [](float x, float y) { return (x + y) * 0.5f; };
    auto meanByte = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return SDL_Vertex{{mean(a.position.x, b.position.x), mean(a.position.y, b.position.y)},
                      {meanByte(a.color.r, b.color.r), meanByte(a.color.g, b.color.g),
                       meanByte(a.color.b, b.color.b), meanByte(a.color.a, b.color.a)},
                      {mean(a.tex_coord.x, b.tex_coord.x), mean(a.tex_coord.y, b.tex_coord.y)}};
}

// One edge of the frame: a point is kept where `side` is not negative.
struct Edge {
    int axis;    // 0 for x, 1 for y
    float limit; // the edge's coordinate
    float sign;  // +1 keeps what lies above the limit, -1 what lies below
    float side(const SDL_Vertex& v) const {
        const float coordinate = axis == 0 ? v.position.x : v.position.y;
        return (coordinate - limit) * sign;
    }
};

// A convex polygon of at most 3 + 4 vertices (each edge adds at most one).
using Polygon = std::vector<SDL_Vertex>;

void clipAgainst(const Polygon& in, const Edge& edge, Polygon& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        const SDL_Vertex& a = in[i];
        const SDL_Vertex& b = in[(i + 1) % in.size()];
        const float sa = edge.side(a);
        const float sb = edge.side(b);
        if (sa >= 0.0f) {
            out.push_back(a);
        }
        if ((sa >= 0.0f) != (sb >= 0.0f)) {
            out.push_back(between(a, b, sa / (sa - sb)));
        }
    }
}

// The longest side of a triangle's box, in pixels.
float extent(const SDL_Vertex* v) {
    const float minX = std::min({v[0].position.x, v[1].position.x, v[2].position.x});
    const float maxX = std::max({v[0].position.x, v[1].position.x, v[2].position.x});
    const float minY = std::min({v[0].position.y, v[1].position.y, v[2].position.y});
    const float maxY = std::max({v[0].position.y, v[1].position.y, v[2].position.y});
    return std::max(maxX - minX, maxY - minY);
}

// Splits a triangle into four at its sides' middles until each is small.
void appendSmall(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                 std::vector<SDL_Vertex>& out) {
    const SDL_Vertex v[3] = {a, b, c};
    if (extent(v) <= MAX_TRIANGLE_EXTENT) {
        out.insert(out.end(), v, v + 3);
        return;
    }
    const SDL_Vertex ab = middle(a, b);
    const SDL_Vertex bc = middle(b, c);
    const SDL_Vertex ca = middle(c, a);
    appendSmall(a, ab, ca, out);
    appendSmall(ab, b, bc, out);
    appendSmall(ca, bc, c, out);
    appendSmall(ab, bc, ca, out);
}

bool inside(const SDL_Vertex& v, float width, float height) {
    return v.position.x >= 0.0f && v.position.x <= width && v.position.y >= 0.0f &&
           v.position.y <= height;
}

} // namespace

void clipTrianglesToFrame(const SDL_Vertex* triangles, std::size_t count, float width, float height,
                          std::vector<SDL_Vertex>& out) {
    const std::array<Edge, 4> edges{
        {{0, 0.0f, 1.0f}, {0, width, -1.0f}, {1, 0.0f, 1.0f}, {1, height, -1.0f}}};
    Polygon polygon;
    Polygon next;
    for (std::size_t t = 0; t + 3 <= count; t += 3) {
        const SDL_Vertex* v = triangles + t;
        if (inside(v[0], width, height) && inside(v[1], width, height) &&
            inside(v[2], width, height)) {
            appendSmall(v[0], v[1], v[2], out);
            continue;
        }
        polygon.assign(v, v + 3);
        for (const Edge& edge : edges) {
            clipAgainst(polygon, edge, next);
            polygon.swap(next);
            if (polygon.size() < 3) {
                break;
            }
        }
        for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
            appendSmall(polygon[0], polygon[i], polygon[i + 1], out);
        }
    }
}

} // namespace nimbus
