#pragma once

#include "nimbus/core/Renderer.h"

#include <SDL.h>
#include <cstdint>

namespace nimbus::surface_raster {

// Drawing straight into 8-bit RGBA pixels in memory (SDL_PIXELFORMAT_RGBA32),
// for the draws SDL 2.26's software renderer is slowest at: it fills blended
// rectangles and triangles through temporary surfaces, and blits tinted,
// faded or scaled pictures and textured triangles one generic pixel at a
// time. The colour arithmetic is SDL's own (tint, then straight alpha
// premultiplied, divisions by 255 rounding down), and textured triangles are
// rasterised and sampled as SDL's software renderer does, so pictures drawn
// here and by SDL look the same.

// Pixels in memory, rows `pitch` bytes apart.
struct Pixels {
    std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

// How texture coordinates 0..1 map onto a picture's pixels: 1 reaches this
// many columns and rows, which may be one more than it has (the last is then
// repeated), as SDL's software renderer samples a padded copy.
struct Mapping {
    int width = 0;
    int height = 0;
};

// Mixes `color` into the pixels of `rect` that lie on the target.
void fillRect(const Pixels& target, const SDL_Rect& rect, SDL_Color color, BlendMode blend);

// Copies `sourceRect` of `source` onto `destination`, scaled to it by
// nearest pixels as SDL's scaled blit steps, mirrored as `flip` says, each
// pixel tinted and faded by `tint`; only what lies on the target is drawn.
void blit(const Pixels& target, const SDL_Rect& destination, const Pixels& source,
          const SDL_Rect& sourceRect, SDL_RendererFlip flip, SDL_Color tint, BlendMode blend);

// As `blit` into the box `destination`, then turned a quarter clockwise
// about its centre, as SDL_RenderCopyEx turns by 90 degrees.
void blitTurned(const Pixels& target, const SDL_Rect& destination, const Pixels& source,
                const SDL_Rect& sourceRect, SDL_RendererFlip flip, SDL_Color tint, BlendMode blend);

// One triangle in frame pixels, all of it in the colour of its first vertex,
// showing `source` (texture coordinates mapped by `mapping`) or, when it is
// null, the plain colour. Vertices are cut to whole pixels and pixel
// centres inside it are drawn, with SDL's top-left rule for shared edges.
// The triangle must already lie within the frame.
void fillTriangle(const Pixels& target, const SDL_Vertex* triangle, const Pixels* source,
                  Mapping mapping, BlendMode blend);

} // namespace nimbus::surface_raster
