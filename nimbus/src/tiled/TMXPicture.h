#pragma once

#include "nimbus/scene/Texture2D.h"

#include <cstdint>
#include <optional>
#include <string>

namespace nimbus {

// The picture of a tileset or image layer. One with a transparent colour is
// loaded for the map that names it with that colour keyed out (made clear);
// the others come from the TextureCache.
class TMXPicture {
public:
    // nullptr, with a logged error, when it cannot be loaded.
    static Texture2D* load(const std::string& fullPath, std::optional<std::uint32_t> trans);
};

} // namespace nimbus
