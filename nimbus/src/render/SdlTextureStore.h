#pragma once

#include "SurfaceRaster.h"
#include "nimbus/core/Renderer.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace nimbus {

class Texture2D;

// The renderer's copies of Texture2D pixels for one SDL renderer. Each copy
// hangs on its Texture2D as the backend handle, so it is released when the
// texture goes; the store releases whatever is left when it goes itself,
// before the SDL renderer does.
//
// A copy is an SDL texture, or, for a renderer that draws on its surface
// itself, the pixels themselves: a file's decoded pixels move in, so that
// each picture is held once and nothing is copied; an SDL texture is then
// made of them only for what is left to SDL.
class SdlTextureStore {
public:
    // `padEdges` for SDL's software renderer, which maps texture coordinate 1
    // to the start of the last pixel, so that the last row and column would
    // show only at the very edge and the others would stretch. A copy of them
    // added after the image gives every pixel its full share.
    SdlTextureStore(SDL_Renderer* renderer, bool padEdges, bool keepsPixels)
        : renderer_(renderer), padEdges_(padEdges), keepsPixels_(keepsPixels) {}
    ~SdlTextureStore();
    SdlTextureStore(const SdlTextureStore&) = delete;
    SdlTextureStore& operator=(const SdlTextureStore&) = delete;

    // The SDL texture holding the current pixels of `texture`, blending as
    // asked; nullptr when it is empty or cannot be uploaded (logged once per
    // version of its pixels).
    SDL_Texture* prepare(const Texture2D& texture, BlendMode blend);
    // With `keepsPixels`: the current pixels of `texture` as the store holds
    // them, valid until they change or go; nullptr when it has none.
    const surface_raster::Pixels* pixelsOf(const Texture2D& texture);

    // True when the texture's current pixels are not uploaded yet.
    bool needsUpload(const Texture2D& texture) const;

    std::size_t size() const { return uploads_.size(); }

private:
    struct Upload {
        std::uint64_t version = 0; // of the pixels taken; 0 before the first
        int width = 0;
        int height = 0;
        surface_raster::Pixels view;
        std::vector<std::uint8_t> pixels; // with `keepsPixels`
        SDL_Texture* sdl = nullptr;
        std::uint64_t sdlVersion = 0; // of the pixels in `sdl`
        int blend = -1;
    };

    Upload* uploadFor(const Texture2D& texture);
    // Brings the upload to the texture's current pixels; false when it has none.
    bool refresh(Upload& upload, const Texture2D& texture);
    bool refreshSdl(Upload& upload, const Texture2D& texture);
    void release(Upload* upload);

    SDL_Renderer* renderer_;
    bool padEdges_;
    bool keepsPixels_;
    // Each live upload and the texture holding it, so the store can take
    // them all back.
    std::unordered_map<Upload*, const Texture2D*> uploads_;
};

} // namespace nimbus
