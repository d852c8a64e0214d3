#pragma once

#include "TmxAttributes.h"
#include "nimbus/tiled/TmxObject.h"

#include <pugixml.hpp>
#include <string>

namespace nimbus {

// Reads one <object> over what `object` already holds (empty, or a
// template's object): each attribute, shape and custom property the element
// gives replaces the one held; the rest stay.
class TmxObjectReader {
public:
    explicit TmxObjectReader(const std::string& file) : file_(file) {}

    // The `template` attribute is left to the caller.
    bool read(pugi::xml_node element, TmxObject& object) const;

private:
    // The shape and the custom properties.
    bool readChildren(pugi::xml_node element, TmxObject& object) const;
    bool readPoints(const TmxAttributes& attributes, pugi::xml_node shape, TmxObject& object) const;

    const std::string& file_;
};

} // namespace nimbus
