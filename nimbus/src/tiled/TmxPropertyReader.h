#pragma once

#include "nimbus/base/Value.h"

#include <pugixml.hpp>
#include <string>

namespace nimbus {

// Custom properties of every Tiled type: string, int, float, bool, color and
// file (kept as text, as written), object (its id) and class (a nested map).
class TmxPropertyReader {
public:
    // Adds the properties under `element`'s <properties> child to `out`.
    static bool read(pugi::xml_node element, const std::string& file, ValueMap& out);
    // The same for the <properties> element itself.
    static bool readList(pugi::xml_node properties, const std::string& file, ValueMap& out);

private:
    // Class properties nest; a bound on the depth keeps a hostile file from
    // running the reader (and later copies of the map) out of stack.
    static constexpr int MAX_CLASS_DEPTH = 32;

    static bool read(pugi::xml_node element, const std::string& file, ValueMap& out, int depth);
    static bool readList(pugi::xml_node properties, const std::string& file, ValueMap& out,
                         int depth);
    static bool readOne(pugi::xml_node property, const std::string& file, ValueMap& out, int depth);
};

} // namespace nimbus
