#pragma once

#include "nimbus/scene/Texture2D.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace nimbus {

// The pictures of one map's tilesets and image layers. One with a
// transparent colour is loaded for the map that names it with that colour
// keyed out (made clear); the others come from the TextureCache. Together
// they stay within the PictureBudget's total for a map, each picture's
// pixels counted from its header before any is decoded.
class TMXPicture {
public:
    explicit TMXPicture(std::string mapPath) : mapPath_(std::move(mapPath)) {}

    // nullptr, with a logged error, when it cannot be loaded or would take
    // the map past its total.
    Texture2D* load(const std::string& fullPath, std::optional<std::uint32_t> trans);

private:
    // False, logged, when a picture of this size would take the map past its
    // total; otherwise counts it.
    bool takeFromTotal(const std::string& fullPath, const Texture2D& picture);

    std::string mapPath_;
    std::int64_t pixels_ = 0;
    // The cached pictures already counted.
    std::set<std::string> shared_;
};

} // namespace nimbus
