#include "TmxPropertyReader.h"

#include "TmxAttributes.h"
#include "TmxNumbers.h"

#include <optional>
#include <string_view>

namespace nimbus {

bool TmxPropertyReader::read(pugi::xml_node element, const std::string& file, ValueMap& out) {
    return read(element, file, out, 0);
}

bool TmxPropertyReader::readList(pugi::xml_node properties, const std::string& file,
                                 ValueMap& out) {
    return readList(properties, file, out, 0);
}

bool TmxPropertyReader::read(pugi::xml_node element, const std::string& file, ValueMap& out,
                             int depth) {
    return readList(element.child("properties"), file, out, depth);
}

bool TmxPropertyReader::readList(pugi::xml_node properties, const std::string& file, ValueMap& out,
                                 int depth) {
    // No reserve: the map sizes itself on the first insert, which costs less
    // than counting the properties first for the handful an object has.
    for (pugi::xml_node property = properties.first_child(); property;
         property = property.next_sibling()) {
        if (isNamed(property.name(), "property") && !readOne(property, file, out, depth)) {
            return false;
        }
    }
    return true;
}

bool TmxPropertyReader::readOne(pugi::xml_node property, const std::string& file, ValueMap& out,
                                int depth) {
    const TmxAttributes attributes(property, file);
    const char* name = "";
    const char* type = "";
    pugi::xml_attribute valueAttribute;
    for (pugi::xml_attribute attribute = property.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        const char* const key = attribute.name();
        if (isNamed(key, "name")) {
            name = attribute.value();
        } else if (isNamed(key, "type")) {
            type = attribute.value();
        } else if (isNamed(key, "value")) {
            valueAttribute = attribute;
        }
    }
    if (*name == '\0') {
        return attributes.fail("property without a name");
    }
    if (isNamed(type, "class")) {
        if (depth == MAX_CLASS_DEPTH) {
            return attributes.fail("class properties nested deeper than %d", MAX_CLASS_DEPTH);
        }
        ValueMap members;
        if (!read(property, file, members, depth + 1)) {
            return false;
        }
        out.insert_or_assign(std::string(name), Value(std::move(members)));
        return true;
    }
    // Multi-line strings are written as the element's text.
    const char* text = valueAttribute ? valueAttribute.value() : property.child_value();
    if (*type == '\0' || isNamed(type, "string") || isNamed(type, "color") ||
        isNamed(type, "file")) {
        out.insert_or_assign(std::string(name), Value(text));
    } else if (isNamed(type, "int") || isNamed(type, "object")) {
        const std::optional<int> number = TmxNumbers::parseInt(text);
        if (!number) {
            return attributes.fail("value \"%s\" is not %s", text,
                                   isNamed(type, "int") ? "an int" : "an object id");
        }
        out.insert_or_assign(std::string(name), Value(*number));
    } else if (isNamed(type, "float")) {
        const std::optional<float> number = TmxNumbers::parseFloat(text);
        if (!number) {
            return attributes.fail("value \"%s\" is not a float", text);
        }
        out.insert_or_assign(std::string(name), Value(*number));
    } else if (isNamed(type, "bool")) {
        const bool yes = isNamed(text, "true");
        if (!yes && !isNamed(text, "false")) {
            return attributes.fail("value \"%s\" is not a bool", text);
        }
        out.insert_or_assign(std::string(name), Value(yes));
    } else {
        return attributes.fail("unknown property type \"%s\"", type);
    }
    return true;
}

} // namespace nimbus
