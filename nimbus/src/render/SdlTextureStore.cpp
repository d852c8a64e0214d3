#include "SdlTextureStore.h"

#include "nimbus/base/Log.h"
#include "nimbus/scene/Texture2D.h"

#include <SDL.h>
#include <cstring>
#include <vector>

namespace nimbus {

namespace {
constexpr const char* TAG = "nimbus";

SDL_BlendMode toSdl(BlendMode blend) {
    return blend == BlendMode::ADDITIVE ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Copies `pixels` into the texture; with `padEdges`, into its top-left, with
// the last column and row repeated once more after them, piece by piece so
// that no padded copy of the whole image is ever made.
bool copyPixels(SDL_Texture* sdl, const std::uint8_t* pixels, int width, int height,
                bool padEdges) {
    const int pitch = width * 4;
    const SDL_Rect image{0, 0, width, height};
    if (SDL_UpdateTexture(sdl, padEdges ? &image : nullptr, pixels, pitch) != 0) {
        return false;
    }
    if (!padEdges) {
        return true;
    }
    // The last column: one pixel a row, a row's pitch apart.
    const SDL_Rect column{width, 0, 1, height};
    if (SDL_UpdateTexture(sdl, &column, pixels + (width - 1) * 4, pitch) != 0) {
        return false;
    }
    std::vector<std::uint8_t> lastRow(static_cast<std::size_t>(pitch) + 4);
    const std::uint8_t* last = pixels + static_cast<std::size_t>(height - 1) * pitch;
    std::memcpy(lastRow.data(), last, static_cast<std::size_t>(pitch));
    std::memcpy(lastRow.data() + pitch, last + pitch - 4, 4);
    const SDL_Rect row{0, height, width + 1, 1};
    return SDL_UpdateTexture(sdl, &row, lastRow.data(), pitch + 4) == 0;
}
} // namespace

SdlTextureStore::~SdlTextureStore() {
    // Dropping a texture's handle runs `release`, which forgets the upload.
    while (!uploads_.empty()) {
        uploads_.begin()->second->setBackendHandle(nullptr, nullptr);
    }
}

SDL_Texture* SdlTextureStore::prepare(const Texture2D& texture, BlendMode blend) {
    if (texture.getPixelsWide() <= 0 || texture.getPixelsHigh() <= 0) {
        return nullptr;
    }
    Upload* upload = uploadFor(texture);
    if (!refreshSdl(*upload, texture)) {
        return nullptr;
    }
    const int wanted = static_cast<int>(blend);
    if (upload->blend != wanted) {
        SDL_SetTextureBlendMode(upload->sdl, toSdl(blend));
        upload->blend = wanted;
    }
    return upload->sdl;
}

const surface_raster::Pixels* SdlTextureStore::pixelsOf(const Texture2D& texture) {
    if (!keepsPixels_ || texture.getPixelsWide() <= 0 || texture.getPixelsHigh() <= 0) {
        return nullptr;
    }
    Upload* upload = uploadFor(texture);
    return refresh(*upload, texture) ? &upload->view : nullptr;
}

bool SdlTextureStore::needsUpload(const Texture2D& texture) const {
    auto* held = static_cast<Upload*>(texture.getBackendHandle());
    return !held || !uploads_.contains(held) ||
           (keepsPixels_ ? held->version : held->sdlVersion) != texture.getVersion();
}

SdlTextureStore::Upload* SdlTextureStore::uploadFor(const Texture2D& texture) {
    auto* held = static_cast<Upload*>(texture.getBackendHandle());
    if (held && uploads_.contains(held)) {
        return held;
    }
    // Nothing yet, or another renderer's copy, which this one replaces.
    auto* upload = new Upload();
    texture.setBackendHandle(upload,
                             [this](void* handle) { release(static_cast<Upload*>(handle)); });
    uploads_.emplace(upload, &texture);
    return upload;
}

bool SdlTextureStore::refresh(Upload& upload, const Texture2D& texture) {
    if (upload.version != texture.getVersion()) {
        upload.version = texture.getVersion();
        upload.width = texture.getPixelsWide();
        upload.height = texture.getPixelsHigh();
        // A file's pixels move here; pixels made in memory are copied.
        upload.pixels = texture.takePixels();
        const std::size_t expected =
            static_cast<std::size_t>(upload.width) * static_cast<std::size_t>(upload.height) * 4;
        if (upload.pixels.size() != expected) {
            upload.pixels.clear(); // nothing to show; already logged
        }
        upload.view = {upload.pixels.empty() ? nullptr : upload.pixels.data(), upload.width,
                       upload.height, upload.width * 4};
    }
    return upload.view.data != nullptr;
}

bool SdlTextureStore::refreshSdl(Upload& upload, const Texture2D& texture) {
    if (keepsPixels_ && !refresh(upload, texture)) {
        return false;
    }
    const std::uint64_t version = texture.getVersion();
    if (upload.sdlVersion == version) {
        return upload.sdl != nullptr;
    }
    upload.sdlVersion = version;
    const int width = texture.getPixelsWide();
    const int height = texture.getPixelsHigh();
    int made = 0, madeHigh = 0;
    const int pad = padEdges_ ? 1 : 0;
    if (upload.sdl && (SDL_QueryTexture(upload.sdl, nullptr, nullptr, &made, &madeHigh) != 0 ||
                       made != width + pad || madeHigh != height + pad)) {
        SDL_DestroyTexture(upload.sdl);
        upload.sdl = nullptr;
    }
    if (!upload.sdl) {
        upload.sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       width + pad, height + pad);
        upload.blend = -1;
        if (!upload.sdl) {
            NIMBUS_LOG_ERROR(TAG, "cannot upload a %dx%d texture: %s", width, height,
                             SDL_GetError());
            return false;
        }
        SDL_SetTextureScaleMode(upload.sdl, SDL_ScaleModeNearest);
    }
    const std::vector<std::uint8_t>& pixels = keepsPixels_ ? upload.pixels : texture.getPixels();
    if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        SDL_DestroyTexture(upload.sdl); // nothing to show; already logged
        upload.sdl = nullptr;
        return false;
    }
    if (!copyPixels(upload.sdl, pixels.data(), width, height, padEdges_)) {
        NIMBUS_LOG_ERROR(TAG, "cannot upload a %dx%d texture: %s", width, height, SDL_GetError());
        SDL_DestroyTexture(upload.sdl);
        upload.sdl = nullptr;
        return false;
    }
    if (!keepsPixels_) {
        // This renderer draws from its own copy from now on.
        texture.releasePixels();
    }
    return true;
}

void SdlTextureStore::release(Upload* upload) {
    if (upload->sdl) {
        SDL_DestroyTexture(upload->sdl);
    }
    uploads_.erase(upload);
    delete upload;
}

} // namespace nimbus
