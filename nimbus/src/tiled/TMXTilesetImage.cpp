#include "TMXTilesetImage.h"

#include <algorithm>
#include <climits>

namespace nimbus {

TMXTilesetImage::TMXTilesetImage(const TmxTileset& tileset, Texture2D* texture)
    : firstGid_(tileset.firstGid), tileCount_(static_cast<std::uint32_t>(tileset.tileCount)),
      tileWidth_(tileset.tileWidth), tileHeight_(tileset.tileHeight), spacing_(tileset.spacing),
      margin_(tileset.margin), columns_(tileset.columns), offsetX_(tileset.tileOffsetX),
      offsetY_(tileset.tileOffsetY), texture_(texture) {
    // Old files may leave the columns out; the picture then tells them, and
    // without a picture any count gives tiles of the right size. In 64 bits:
    // a margin or spacing may be anything up to the int limit.
    if (columns_ <= 0 && texture_ && tileWidth_ > 0) {
        const std::int64_t room =
            std::int64_t{texture_->getPixelsWide()} - 2 * std::int64_t{margin_} + spacing_;
        const std::int64_t step = std::int64_t{tileWidth_} + spacing_;
        columns_ = room > 0 ? static_cast<int>(std::min<std::int64_t>(room / step, INT_MAX)) : 0;
    }
    if (columns_ <= 0) {
        columns_ = 1;
    }
}

Rect TMXTilesetImage::tileRectInPixels(std::uint32_t tileId) const {
    const std::uint32_t local = tileId - firstGid_;
    const auto columns = static_cast<std::uint32_t>(columns_);
    // 64 bits: a forged tileset may reach far past any picture.
    const std::int64_t column = local % columns;
    const std::int64_t row = local / columns;
    const std::int64_t x = margin_ + column * (std::int64_t{tileWidth_} + spacing_);
    const std::int64_t y = margin_ + row * (std::int64_t{tileHeight_} + spacing_);
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(tileWidth_),
            static_cast<float>(tileHeight_)};
}

std::optional<Rect> TMXTilesetImage::tileTexCoords(std::uint32_t tileId) const {
    if (!texture_ || !containsTile(tileId)) {
        return std::nullopt;
    }
    const float wide = static_cast<float>(texture_->getPixelsWide());
    const float high = static_cast<float>(texture_->getPixelsHigh());
    const Rect pixels = tileRectInPixels(tileId);
    if (pixels.origin.x < 0.0f || pixels.origin.y < 0.0f || pixels.getMaxX() > wide ||
        pixels.getMaxY() > high) {
        return std::nullopt;
    }
    return Rect(pixels.origin.x / wide, pixels.origin.y / high, pixels.size.width / wide,
                pixels.size.height / high);
}

} // namespace nimbus
