#pragma once

#include "TmxTemplateReader.h"
#include "nimbus/tiled/TmxObjectGroup.h"

#include <optional>
#include <pugixml.hpp>
#include <string>

namespace nimbus {

// Reads an <objectgroup> and its objects' attributes, shapes and custom
// properties, objects made from templates merged over their template.
class TmxObjectGroupReader {
public:
    TmxObjectGroupReader(const TmxTemplateReader& templates, const std::string& file)
        : templates_(templates), file_(file) {}

    std::optional<TmxObjectGroup> read(pugi::xml_node element) const;

private:
    bool readObject(pugi::xml_node element, TmxObject& object) const;

    const TmxTemplateReader& templates_;
    const std::string& file_;
};

} // namespace nimbus
