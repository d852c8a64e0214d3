#include "nimbus/scene/Texture2D.h"

#include "nimbus/base/Log.h"
#include "nimbus/core/Director.h"
#include "scene/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <chrono>
#include <cstring>

namespace nimbus {

namespace {
constexpr const char* TAG = "nimbus";
} // namespace

Texture2D* Texture2D::createWithFile(const std::string& fullPath, Decode decode) {
    if (png_file::isPng(fullPath)) {
        const std::optional<png_file::Size> size = png_file::readSize(fullPath);
        if (!size) {
            NIMBUS_LOG_ERROR(TAG, "cannot load image '%s'", fullPath.c_str());
            return nullptr;
        }
        auto* texture = new Texture2D();
        texture->width_ = size->width;
        texture->height_ = size->height;
        texture->path_ = fullPath;
        texture->fromPngFile_ = true;
        texture->version_ = 1;
        if (decode == Decode::AHEAD) {
            texture->decoding_ = std::async(std::launch::async, png_file::decode, fullPath, *size);
        }
        return autoreleaseIfInitialized(texture, true);
    }
    SDL_Surface* loaded = IMG_Load(fullPath.c_str());
    if (!loaded) {
        NIMBUS_LOG_ERROR(TAG, "cannot load image '%s': %s", fullPath.c_str(), IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        NIMBUS_LOG_ERROR(TAG, "cannot convert image '%s': %s", fullPath.c_str(), SDL_GetError());
        return nullptr;
    }
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(pixels.data() + rowBytes * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    Texture2D* texture = createWithPixels(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    if (texture) {
        texture->path_ = fullPath;
    }
    return texture;
}

Texture2D* Texture2D::createWithPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    auto* texture = new Texture2D();
    const bool valid =
        width >= 0 && height >= 0 &&
        rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (valid) {
        texture->setPixels(width, height, std::move(rgba));
    }
    return autoreleaseIfInitialized(texture, valid);
}

Texture2D::~Texture2D() {
    dropBackendHandle();
}

const std::vector<std::uint8_t>& Texture2D::getPixels() const {
    if (!fromPngFile_ || !pixels_.empty()) {
        return pixels_;
    }
    std::optional<std::vector<std::uint8_t>> decoded =
        decoding_.valid() ? decoding_.get() : png_file::decode(path_, {width_, height_});
    if (decoded) {
        pixels_ = std::move(*decoded);
    } else {
        NIMBUS_LOG_ERROR(TAG, "cannot read the pixels of '%s'", path_.c_str());
    }
    return pixels_;
}

void Texture2D::decodeAhead() const {
    if (fromPngFile_ && pixels_.empty() && !decoding_.valid()) {
        decoding_ = std::async(std::launch::async, png_file::decode, path_,
                               png_file::Size{width_, height_});
    }
}

bool Texture2D::hasPixelsAtHand() const {
    if (!fromPngFile_ || !pixels_.empty()) {
        return true;
    }
    return decoding_.valid() &&
           decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::vector<std::uint8_t> Texture2D::takePixels() const {
    getPixels();
    if (fromPngFile_ && !decoding_.valid()) {
        std::vector<std::uint8_t> taken;
        taken.swap(pixels_);
        return taken;
    }
    return pixels_;
}

void Texture2D::releasePixels() const {
    if (fromPngFile_ && !decoding_.valid()) {
        pixels_ = std::vector<std::uint8_t>();
    }
}

Size Texture2D::getContentSize() const {
    const float scale = Director::getInstance().getContentScaleFactor();
    return Size(static_cast<float>(width_), static_cast<float>(height_)) / scale;
}

void Texture2D::setPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    if (decoding_.valid()) {
        decoding_.wait(); // what it decodes is no longer wanted
        decoding_ = {};
    }
    fromPngFile_ = false;
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    ++version_;
}

void Texture2D::setBackendHandle(void* handle, std::function<void(void*)> release) const {
    dropBackendHandle();
    backendHandle_ = handle;
    releaseBackend_ = std::move(release);
}

void Texture2D::dropBackendHandle() const {
    if (backendHandle_ && releaseBackend_) {
        releaseBackend_(backendHandle_);
    }
    backendHandle_ = nullptr;
    releaseBackend_ = nullptr;
}

} // namespace nimbus
