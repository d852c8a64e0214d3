#include "TMXPicture.h"

#include "TmxLogTag.h"
#include "nimbus/base/Log.h"
#include "nimbus/scene/PictureBudget.h"
#include "nimbus/scene/TextureCache.h"

#include <vector>

namespace nimbus {

namespace {

std::vector<std::uint8_t> keyedOut(std::vector<std::uint8_t> rgba, std::uint32_t color) {
    const auto r = static_cast<std::uint8_t>(color >> 16);
    const auto g = static_cast<std::uint8_t>(color >> 8);
    const auto b = static_cast<std::uint8_t>(color);
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        if (rgba[i] == r && rgba[i + 1] == g && rgba[i + 2] == b) {
            rgba[i + 3] = 0;
        }
    }
    return rgba;
}

} // namespace

Texture2D* TMXPicture::load(const std::string& fullPath, std::optional<std::uint32_t> trans) {
    if (!trans) {
        Texture2D* cached = TextureCache::getInstance().addImage(fullPath);
        if (!cached) {
            return nullptr;
        }
        if (shared_.contains(fullPath)) {
            return cached;
        }
        if (!takeFromTotal(fullPath, *cached)) {
            return nullptr;
        }
        shared_.insert(fullPath);
        return cached;
    }
    // Decoded afresh, not taken from the cache: the cached picture's pixels
    // may already have gone to the renderer. Held by the map that uses it.
    // Its header is read first, so that it is counted before it is decoded.
    Texture2D* decoded = Texture2D::createWithFile(fullPath, Texture2D::Decode::WHEN_NEEDED);
    if (!decoded || !takeFromTotal(fullPath, *decoded)) {
        return nullptr;
    }
    return Texture2D::createWithPixels(decoded->getPixelsWide(), decoded->getPixelsHigh(),
                                       keyedOut(decoded->takePixels(), *trans));
}

bool TMXPicture::takeFromTotal(const std::string& fullPath, const Texture2D& picture) {
    const std::int64_t pixels = static_cast<std::int64_t>(picture.getPixelsWide()) *
                                static_cast<std::int64_t>(picture.getPixelsHigh());
    if (pixels > PictureBudget::MAX_MAP_PIXELS - pixels_) {
        NIMBUS_LOG_ERROR(TMX_LOG_TAG,
                         "%s: picture '%s' (%dx%d) would take the map's pictures past %lld "
                         "pixels together; it is left out",
                         mapPath_.c_str(), fullPath.c_str(), picture.getPixelsWide(),
                         picture.getPixelsHigh(),
                         static_cast<long long>(PictureBudget::MAX_MAP_PIXELS));
        return false;
    }
    pixels_ += pixels;
    return true;
}

} // namespace nimbus
