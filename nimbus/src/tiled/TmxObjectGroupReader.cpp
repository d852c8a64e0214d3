#include "TmxObjectGroupReader.h"

#include "TmxAttributes.h"
#include "TmxObjectReader.h"
#include "TmxPropertyReader.h"

#include <iterator>

namespace nimbus {

std::optional<TmxObjectGroup> TmxObjectGroupReader::read(pugi::xml_node element) const {
    const TmxAttributes attributes(element, file_);
    TmxObjectGroup group;
    group.name = attributes.readText("name");
    // Its place (offsets, opacity, visibility) is read with the group layers around it.
    if (!TmxPropertyReader::read(element, file_, group.properties)) {
        return std::nullopt;
    }
    const auto objects = element.children("object");
    group.objects.reserve(static_cast<std::size_t>(std::distance(objects.begin(), objects.end())));
    for (pugi::xml_node child : objects) {
        TmxObject& object = group.objects.emplace_back();
        if (!readObject(child, object)) {
            return std::nullopt;
        }
    }
    return group;
}

bool TmxObjectGroupReader::readObject(pugi::xml_node element, TmxObject& object) const {
    if (const pugi::xml_attribute source = element.attribute("template")) {
        if (!templates_.apply(TmxAttributes(element, file_), source.value(), object)) {
            return false;
        }
    }
    return TmxObjectReader(file_).read(element, object);
}

} // namespace nimbus
