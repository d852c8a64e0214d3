#pragma once

#include "nimbus/base/Value.h"
#include "nimbus/tiled/TmxObject.h"

#include <string>
#include <vector>

namespace nimbus {

// An object group with its objects in the order of the file. Inside group
// layers the offsets, opacity and visibility of the groups are folded in.
struct TmxObjectGroup {
    std::string name;
    bool visible = true;
    float opacity = 1.0f;
    // Pixels, as written (y down).
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    ValueMap properties;
    std::vector<TmxObject> objects;
};

} // namespace nimbus
