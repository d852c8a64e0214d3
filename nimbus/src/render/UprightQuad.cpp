#include "UprightQuad.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace nimbus {

namespace {

// Frame pixels and texture pixels closer than this are the same.
constexpr float SLACK = 1e-3f;

bool same(float a, float b) {
    return std::fabs(a - b) <= SLACK;
}

bool sameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A whole number of texture pixels, or nothing.
std::optional<int> wholePixels(float coordinate, int size) {
    const float pixels = coordinate * static_cast<float>(size);
    const float rounded = std::round(pixels);
    if (!same(pixels, rounded)) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

// Two triangles of one colour covering an upright rectangle once: its
// sides, and which corner each vertex is (0 top-left, 1 top-right,
// 2 bottom-left, 3 bottom-right).
struct Box {
    float left, right, top, bottom;
    int corner[6];
};

std::optional<Box> uprightBox(const SDL_Vertex* six) {
    Box box{six[0].position.x, six[0].position.x, six[0].position.y, six[0].position.y, {}};
    for (int i = 1; i < 6; ++i) {
        if (!sameColor(six[i].color, six[0].color)) {
            return std::nullopt;
        }
        box.left = std::min(box.left, six[i].position.x);
        box.right = std::max(box.right, six[i].position.x);
        box.top = std::min(box.top, six[i].position.y);
        box.bottom = std::max(box.bottom, six[i].position.y);
    }
    if (box.right - box.left <= SLACK || box.bottom - box.top <= SLACK) {
        return std::nullopt;
    }
    int cornersOf[2] = {0, 0}; // a bit per corner, for each triangle
    for (int i = 0; i < 6; ++i) {
        const bool atLeft = same(six[i].position.x, box.left);
        const bool atTop = same(six[i].position.y, box.top);
        if ((!atLeft && !same(six[i].position.x, box.right)) ||
            (!atTop && !same(six[i].position.y, box.bottom))) {
            return std::nullopt;
        }
        box.corner[i] = (atTop ? 0 : 2) + (atLeft ? 0 : 1);
        cornersOf[i / 3] |= 1 << box.corner[i];
    }
    // Each triangle three corners, and the two leaving out opposite corners,
    // so that they meet along a diagonal and cover the rectangle once.
    const int missingFirst = 0xF & ~cornersOf[0];
    const int missingSecond = 0xF & ~cornersOf[1];
    const int missing = missingFirst | missingSecond;
    if (std::popcount(unsigned(missingFirst)) != 1 || std::popcount(unsigned(missingSecond)) != 1 ||
        (missing != 0b1001 && missing != 0b0110)) {
        return std::nullopt;
    }
    return box;
}

// The frame pixels whose centres lie inside the box.
SDL_Rect coveredPixels(const Box& box) {
    const auto firstCentreFrom = [](float edge) {
        return static_cast<int>(std::ceil(edge - 0.5f));
    };
    const int x0 = firstCentreFrom(box.left), x1 = firstCentreFrom(box.right);
    const int y0 = firstCentreFrom(box.top), y1 = firstCentreFrom(box.bottom);
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

std::optional<SDL_Rect> UprightQuad::findFill(const SDL_Vertex* six) {
    const std::optional<Box> box = uprightBox(six);
    if (!box) {
        return std::nullopt;
    }
    return coveredPixels(*box);
}

std::optional<UprightQuad> UprightQuad::find(const SDL_Vertex* six, int textureWidth,
                                             int textureHeight) {
    const std::optional<Box> box = uprightBox(six);
    if (!box) {
        return std::nullopt;
    }
    // The texture coordinate each corner shows.
    SDL_FPoint texCoord[4];
    bool seen[4] = {false, false, false, false};
    for (int i = 0; i < 6; ++i) {
        const int corner = box->corner[i];
        if (seen[corner] && (!same(texCoord[corner].x, six[i].tex_coord.x) ||
                             !same(texCoord[corner].y, six[i].tex_coord.y))) {
            return std::nullopt;
        }
        seen[corner] = true;
        texCoord[corner] = six[i].tex_coord;
    }
    // u may change only across and v only downwards, or, for a picture
    // turned over its diagonal, u only downwards and v only across.
    const bool upright = same(texCoord[0].x, texCoord[2].x) && same(texCoord[1].x, texCoord[3].x) &&
                         same(texCoord[0].y, texCoord[1].y) && same(texCoord[2].y, texCoord[3].y);
    const bool transposed =
        !upright && same(texCoord[0].x, texCoord[1].x) && same(texCoord[2].x, texCoord[3].x) &&
        same(texCoord[0].y, texCoord[2].y) && same(texCoord[1].y, texCoord[3].y);
    if (!upright && !transposed) {
        return std::nullopt;
    }
    // The picture's corners: u0 v0 at the frame's top-left, u1 across the
    // picture from it, v1 down it.
    const SDL_FPoint& uEnd = upright ? texCoord[1] : texCoord[2];
    const SDL_FPoint& vEnd = upright ? texCoord[2] : texCoord[1];
    const auto u0 = wholePixels(texCoord[0].x, textureWidth);
    const auto u1 = wholePixels(uEnd.x, textureWidth);
    const auto v0 = wholePixels(texCoord[0].y, textureHeight);
    const auto v1 = wholePixels(vEnd.y, textureHeight);
    if (!u0 || !u1 || !v0 || !v1 || *u0 == *u1 || *v0 == *v1) {
        return std::nullopt;
    }
    UprightQuad quad;
    quad.source = {std::min(*u0, *u1), std::min(*v0, *v1), std::abs(*u1 - *u0),
                   std::abs(*v1 - *v0)};
    quad.destination = coveredPixels(*box);
    const int x0 = quad.destination.x, y0 = quad.destination.y;
    // Where u and v fall rather than grow, the picture is mirrored along them.
    const bool uFalls = *u0 > *u1;
    const bool vFalls = *v0 > *v1;
    if (upright) {
        quad.flip = static_cast<SDL_RendererFlip>((uFalls ? SDL_FLIP_HORIZONTAL : 0) |
                                                  (vFalls ? SDL_FLIP_VERTICAL : 0));
    } else {
        // Over the diagonal is mirrored top to bottom, then turned a quarter
        // clockwise; SDL mirrors the source before it turns it. Mirrored
        // across the frame as well (v falls across it) takes the mirror away,
        // mirrored down it (u falls down it) adds one left to right.
        int flip = SDL_FLIP_VERTICAL;
        if (vFalls) {
            flip ^= SDL_FLIP_VERTICAL;
        }
        if (uFalls) {
            flip ^= SDL_FLIP_HORIZONTAL;
        }
        quad.flip = static_cast<SDL_RendererFlip>(flip);
        // Turned about its centre, the picture's box must share the frame
        // rectangle's centre on whole pixels.
        const int w = quad.destination.w, h = quad.destination.h;
        if ((w - h) % 2 != 0) {
            return std::nullopt;
        }
        quad.destination = {x0 + (w - h) / 2, y0 + (h - w) / 2, h, w};
        quad.angle = 90.0;
    }
    quad.color = six[0].color;
    return quad;
}

} // namespace nimbus
