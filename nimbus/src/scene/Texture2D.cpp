#include "nimbus/scene/Texture2D.h"

#include "nimbus/base/Log.h"
#include "nimbus/core/Director.h"
#include "scene/PngFile.h"

#include <chrono>

namespace nimbus {

namespace {
constexpr const char* TAG = "nimbus";
} // namespace

Texture2D* Texture2D::createWithFile(const std::string& fullPath, Decode decode) {
    // Only the header is read here; what is wrong with it is logged.
    const std::optional<png_file::Size> size = png_file::readSize(fullPath);
    if (!size) {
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
