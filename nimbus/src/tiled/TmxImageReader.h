#pragma once

#include "TmxAttributes.h"
#include "TmxPathResolver.h"

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>

namespace nimbus {

// An <image> of a tileset or an image layer: the picture it names, its size
// and the colour keyed out of it.
struct TmxImage {
    std::string source;
    std::string path;
    int width = 0;
    int height = 0;
    std::optional<std::uint32_t> transparentColor;
};

class TmxImageReader {
public:
    explicit TmxImageReader(const TmxPathResolver& paths) : paths_(paths) {}

    // `owner` names the tileset or layer in errors; `file` holds the element.
    // With `needSize`, a size the element leaves out is read from the picture.
    bool read(const TmxAttributes& owner, pugi::xml_node image, const std::string& file,
              bool needSize, TmxImage& out) const;

private:
    bool readSizeFromPicture(const TmxAttributes& owner, TmxImage& out) const;

    const TmxPathResolver& paths_;
};

} // namespace nimbus
