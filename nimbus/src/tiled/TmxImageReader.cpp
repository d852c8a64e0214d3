#include "TmxImageReader.h"

#include "TmxImageSize.h"

#include <charconv>
#include <string_view>

namespace nimbus {

namespace {

// Tiled writes "ff00ff", older files "#ff00ff".
std::optional<std::uint32_t> parseColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 16);
    if (text.size() != 6 || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

bool TmxImageReader::read(const TmxAttributes& owner, pugi::xml_node image, const std::string& file,
                          bool needSize, TmxImage& out) const {
    const TmxAttributes attributes(image, file);
    out.source = attributes.readText("source");
    if (out.source.empty()) {
        return attributes.fail("no source: embedded image data is not supported");
    }
    if (!attributes.readInt("width", out.width, 0) ||
        !attributes.readInt("height", out.height, 0)) {
        return false;
    }
    if (attributes.has("trans")) {
        const std::string trans = attributes.readText("trans");
        out.transparentColor = parseColor(trans);
        if (!out.transparentColor) {
            return attributes.fail("trans=\"%s\" is not a colour written rrggbb", trans.c_str());
        }
    }
    out.path = paths_.resolve(owner, out.source, file, "image");
    if (out.path.empty()) {
        return false;
    }
    return !needSize || (out.width > 0 && out.height > 0) || readSizeFromPicture(owner, out);
}

bool TmxImageReader::readSizeFromPicture(const TmxAttributes& owner, TmxImage& out) const {
    const std::optional<std::vector<std::uint8_t>> bytes = paths_.files().getDataFromFile(out.path);
    if (!bytes) {
        return owner.fail("cannot read image \"%s\" for its size", out.path.c_str());
    }
    const std::optional<TmxImageSize::Size> size = TmxImageSize::read(*bytes);
    if (!size) {
        return owner.fail("image \"%s\" gives no size and is not a PNG, GIF, BMP or JPEG "
                          "picture whose size can be read",
                          out.source.c_str());
    }
    out.width = size->width;
    out.height = size->height;
    return true;
}

} // namespace nimbus
