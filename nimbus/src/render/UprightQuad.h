#pragma once

#include <SDL.h>
#include <optional>

namespace nimbus {

// Two triangles that together make an upright rectangle on the screen,
// showing an upright (or mirrored, or turned over its diagonal) whole-pixel
// rectangle of their texture in one colour: what a sprite that is not turned
// and a tile of a map draw. SDL's software renderer blits such a quad many
// times faster than it fills the triangles, and exactly.
struct UprightQuad {
    SDL_Rect source; // texture pixels
    // The frame pixels whose centres the triangles cover, as they would be
    // filled: quads that share an edge neither overlap nor leave a gap.
    SDL_Rect destination;
    // Applied to the source before the turn, as SDL_RenderCopyEx does.
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    // 0, or 90 degrees clockwise about the centre of `destination` for a
    // picture turned over its diagonal; `destination` is then the box before
    // the turn, its sides swapped.
    double angle = 0.0;
    SDL_Color color{};

    // `six` are two triangles in frame pixels over a texture of the given
    // size; nothing when they are anything else.
    static std::optional<UprightQuad> find(const SDL_Vertex* six, int textureWidth,
                                           int textureHeight);
    // The frame pixels whose centres `six` cover when they are two triangles
    // of one colour making an upright rectangle, whatever their texture
    // coordinates; nothing otherwise.
    static std::optional<SDL_Rect> findFill(const SDL_Vertex* six);
};

} // namespace nimbus
