#pragma once

#include <SDL.h>
#include <cstddef>
#include <vector>

namespace nimbus {

// Cuts triangles (three vertices each, frame pixels) down to the frame
// rectangle [0, width] x [0, height] and into pieces no more than 256 pixels
// across, interpolating colours and texture coordinates, and appends them to
// `out` as triangles. Small triangles wholly inside are copied as they are;
// those wholly outside vanish.
//
// SDL's software renderer (2.26) crashes rasterising some big, turned,
// textured triangles; it is never given one from here.
void clipTrianglesToFrame(const SDL_Vertex* triangles, std::size_t count, float width, float height,
                          std::vector<SDL_Vertex>& out);

} // namespace nimbus
