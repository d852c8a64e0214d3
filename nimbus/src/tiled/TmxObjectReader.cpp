#include "TmxObjectReader.h"

#include "TmxNumbers.h"
#include "TmxPropertyReader.h"
#include "nimbus/base/TextParsing.h"

#include <optional>
#include <string_view>

namespace nimbus {

const char* TmxObject::shapeName(Shape shape) {
    switch (shape) {
    case Shape::RECTANGLE:
        return "rectangle";
    case Shape::ELLIPSE:
        return "ellipse";
    case Shape::POINT:
        return "point";
    case Shape::POLYGON:
        return "polygon";
    case Shape::POLYLINE:
        return "polyline";
    case Shape::TEXT:
        return "text";
    }
    return "rectangle";
}

bool TmxObjectReader::read(pugi::xml_node element, TmxObject& object) const {
    const TmxAttributes attributes(element, file_);
    bool ok = true;
    bool typeGiven = false;
    bool classGiven = false;
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        const char* const name = attribute.name();
        if (isNamed(name, "x")) {
            ok = attributes.parse(attribute, object.x);
        } else if (isNamed(name, "y")) {
            ok = attributes.parse(attribute, object.y);
        } else if (isNamed(name, "width")) {
            ok = attributes.parse(attribute, object.width);
        } else if (isNamed(name, "height")) {
            ok = attributes.parse(attribute, object.height);
        } else if (isNamed(name, "id")) {
            ok = attributes.parse(attribute, object.id);
        } else if (isNamed(name, "gid")) {
            ok = attributes.parse(attribute, object.gid);
        } else if (isNamed(name, "name")) {
            object.name = attribute.value();
        } else if (isNamed(name, "type")) {
            object.type = attribute.value();
            typeGiven = true;
        } else if (isNamed(name, "class")) {
            object.className = attribute.value();
            classGiven = true;
        } else if (isNamed(name, "rotation")) {
            ok = attributes.parse(attribute, object.rotation);
        } else if (isNamed(name, "visible")) {
            ok = attributes.parse(attribute, object.visible);
        }
        if (!ok) {
            return false;
        }
    }
    if (!typeGiven && (object.type.empty() || classGiven)) {
        object.type = object.className;
    }
    return readChildren(element, object);
}

bool TmxObjectReader::readChildren(pugi::xml_node element, TmxObject& object) const {
    // One walk for the shape and the custom properties. Only the first
    // <properties> counts, as everywhere else in the file.
    bool propertiesRead = false;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        if (isNamed(child.name(), "properties")) {
            if (!propertiesRead && !TmxPropertyReader::readList(child, file_, object.properties)) {
                return false;
            }
            propertiesRead = true;
            continue;
        }
        const std::string_view name = child.name();
        if (name == "ellipse") {
            object.shape = TmxObject::Shape::ELLIPSE;
        } else if (name == "point") {
            object.shape = TmxObject::Shape::POINT;
        } else if (name == "polygon" || name == "polyline") {
            object.shape =
                name == "polygon" ? TmxObject::Shape::POLYGON : TmxObject::Shape::POLYLINE;
            if (!readPoints(TmxAttributes(element, file_), child, object)) {
                return false;
            }
        } else if (name == "text") {
            object.shape = TmxObject::Shape::TEXT;
            object.text = child.child_value();
        } else {
            continue;
        }
        if (name != "polygon" && name != "polyline") {
            object.points.clear();
        }
    }
    return true;
}

// "0,0 40,-8 12.5,30": the corners from the object's position.
bool TmxObjectReader::readPoints(const TmxAttributes& attributes, pugi::xml_node shape,
                                 TmxObject& object) const {
    object.points.clear();
    std::string_view text = trimmedOfSpace(shape.attribute("points").value());
    while (!text.empty()) {
        const std::size_t space = text.find_first_of(" \t\n\r");
        const std::string_view pair = text.substr(0, space);
        const std::size_t comma = pair.find(',');
        const std::optional<float> x = comma == std::string_view::npos
                                           ? std::nullopt
                                           : TmxNumbers::parseFloat(pair.substr(0, comma));
        const std::optional<float> y = comma == std::string_view::npos
                                           ? std::nullopt
                                           : TmxNumbers::parseFloat(pair.substr(comma + 1));
        if (!x || !y) {
            return attributes.fail("%s point \"%.*s\" is not written x,y", shape.name(),
                                   static_cast<int>(pair.size()), pair.data());
        }
        object.points.push_back({*x, *y});
        text = space == std::string_view::npos ? std::string_view()
                                               : trimmedOfSpace(text.substr(space));
    }
    if (object.points.empty()) {
        return attributes.fail("%s without points", shape.name());
    }
    return true;
}

} // namespace nimbus
