#include "TMXPicture.h"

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
        return TextureCache::getInstance().addImage(fullPath);
    }
    // Decoded afresh, not taken from the cache: the cached picture's pixels
    // may already have gone to the renderer. Held by the map that uses it.
    Texture2D* decoded = Texture2D::createWithFile(fullPath);
    if (!decoded) {
        return nullptr;
    }
    return Texture2D::createWithPixels(decoded->getPixelsWide(), decoded->getPixelsHigh(),
                                       keyedOut(decoded->getPixels(), *trans));
}

} // namespace nimbus
