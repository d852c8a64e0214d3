#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <string>

namespace nimbus {

// Whether the name pugixml holds is `name`. Attribute and element names are
// compared by the thousand, and almost every comparison fails on the first
// letter: cheaper than measuring both.
inline bool isNamed(const char* text, const char* name) {
    while (*name != '\0' && *text == *name) {
        ++text;
        ++name;
    }
    return *text == *name;
}

// Reads the attributes of one element. An absent attribute leaves the output
// alone (it holds the default); a present one that does not parse is logged
// with the file and element and makes the read return false.
class TmxAttributes {
public:
    TmxAttributes(pugi::xml_node element, const std::string& file)
        : element_(element), file_(file) {}

    bool readInt(const char* name, int& out) const { return parse(find(name), out); }
    // Like readInt, and refuses values below `minimum`.
    bool readInt(const char* name, int& out, int minimum) const;
    bool readFloat(const char* name, float& out) const { return parse(find(name), out); }
    bool readGid(const char* name, std::uint32_t& out) const { return parse(find(name), out); }
    // Tiled writes flags as 0 or 1.
    bool readFlag(const char* name, bool& out) const { return parse(find(name), out); }
    // The value, or empty text when absent.
    std::string readText(const char* name) const { return find(name).value(); }
    bool has(const char* name) const { return !find(name).empty(); }

    // The same for an attribute already in hand, so that elements read by
    // the hundred (objects, properties) are walked once instead of searched
    // once per name. An empty attribute leaves `out` alone.
    bool parse(pugi::xml_attribute attribute, int& out) const;
    bool parse(pugi::xml_attribute attribute, float& out) const;
    bool parse(pugi::xml_attribute attribute, std::uint32_t& gid) const;
    bool parse(pugi::xml_attribute attribute, bool& flag) const;

    // Logs "<file>: <element>: <problem>" at error priority; returns false.
    bool fail(const char* format, ...) const __attribute__((format(printf, 2, 3)));

    // `layer "block"`, `object 12`, `map`: how errors name an element.
    static std::string describe(pugi::xml_node element);

private:
    pugi::xml_attribute find(const char* name) const { return element_.attribute(name); }
    bool failBadValue(pugi::xml_attribute attribute, const char* kind) const;

    pugi::xml_node element_;
    const std::string& file_;
};

} // namespace nimbus
