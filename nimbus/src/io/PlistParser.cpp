#include "io/PlistParser.h"

#include "io/LogClip.h"
#include "nimbus/base/Log.h"
#include "nimbus/base/TextParsing.h"
#include "nimbus/io/Base64.h"

#include <charconv>
#include <cstdlib>
#include <pugixml.hpp>

namespace nimbus {

namespace {

constexpr const char* TAG = "PlistReader";

constexpr unsigned PARSE_OPTIONS =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_ws_pcdata_single;

bool isText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

bool isBlank(const pugi::xml_node& node) {
    return isText(node) && trimmedOfSpace(node.value()).empty();
}

// from_chars takes no leading '+', which property lists may carry.
std::string_view withoutPlus(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

bool isDecimalInteger(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

std::string quoted(std::string_view text) {
    return "'" + clippedForLog(text) + "'";
}

} // namespace

std::nullopt_t PlistParser::fail(const pugi::xml_node& node, const std::string& what) const {
    NIMBUS_LOG_ERROR(TAG, "%s: %s at offset %lld", sourceName_.c_str(), what.c_str(),
                     static_cast<long long>(node.offset_debug()));
    return std::nullopt;
}

std::optional<Value> PlistParser::refuseText(const pugi::xml_node& text,
                                             const char* container) const {
    std::string_view shown = trimmedOfSpace(text.value()).substr(0, 40);
    return fail(text, "text " + quoted(shown) + " outside a value in <" + container + ">");
}

std::optional<Value> PlistParser::parse(std::string_view text) const {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), PARSE_OPTIONS, pugi::encoding_auto);
    if (!parsed) {
        NIMBUS_LOG_ERROR(TAG, "%s: not XML: %s at offset %lld", sourceName_.c_str(),
                         parsed.description(), static_cast<long long>(parsed.offset));
        return std::nullopt;
    }
    pugi::xml_node root;
    for (const pugi::xml_node& top : document.children()) {
        if (top.type() != pugi::node_element) {
            continue;
        }
        if (root) {
            return fail(top, "a second root element <" + std::string(top.name()) + ">");
        }
        root = top;
    }
    if (std::string_view(root.name()) != "plist") {
        return fail(root, "root element is <" + std::string(root.name()) + ">, expected <plist>");
    }
    pugi::xml_node valueNode;
    for (const pugi::xml_node& child : root.children()) {
        if (isBlank(child)) {
            continue;
        }
        if (child.type() != pugi::node_element) {
            return refuseText(child, "plist");
        }
        if (valueNode) {
            return fail(child, "<plist> holds more than one value");
        }
        valueNode = child;
    }
    if (!valueNode) {
        return fail(root, "<plist> holds no value");
    }
    return parseValue(valueNode, 1);
}

std::optional<Value> PlistParser::parseValue(const pugi::xml_node& node, int depth) const {
    const std::string_view name = node.name();
    if (name == "dict" || name == "array") {
        if (depth > maxDepth_) {
            return fail(node,
                        "containers nested deeper than " + std::to_string(maxDepth_) + " levels");
        }
        return name == "dict" ? parseDict(node, depth) : parseArray(node, depth);
    }
    if (name == "string" || name == "date") {
        std::optional<std::string> text = leafText(node);
        return text ? std::optional<Value>(Value(std::move(*text))) : std::nullopt;
    }
    if (name == "integer") {
        return parseInteger(node);
    }
    if (name == "real") {
        return parseReal(node);
    }
    if (name == "true" || name == "false") {
        return parseBoolean(node, name == "true");
    }
    if (name == "data") {
        return parseData(node);
    }
    if (name == "key") {
        return fail(node, "<key> outside a dict");
    }
    return fail(node, "unknown element <" + std::string(name) + ">");
}

std::optional<Value> PlistParser::parseDict(const pugi::xml_node& node, int depth) const {
    ValueMap map;
    std::optional<std::string> key;
    pugi::xml_node keyNode;
    for (const pugi::xml_node& child : node.children()) {
        if (isBlank(child)) {
            continue;
        }
        if (child.type() != pugi::node_element) {
            return refuseText(child, "dict");
        }
        if (std::string_view(child.name()) == "key") {
            if (key) {
                return fail(keyNode, "key " + quoted(*key) + " has no value");
            }
            key = leafText(child);
            if (!key) {
                return std::nullopt;
            }
            keyNode = child;
            continue;
        }
        if (!key) {
            return fail(child, "<" + std::string(child.name()) + "> without a key in <dict>");
        }
        std::optional<Value> value = parseValue(child, depth + 1);
        if (!value) {
            return std::nullopt;
        }
        if (!map.emplace(*key, std::move(*value)).second) {
            return fail(keyNode, "key " + quoted(*key) + " appears twice in one dict");
        }
        key.reset();
    }
    if (key) {
        return fail(keyNode, "key " + quoted(*key) + " has no value");
    }
    return Value(std::move(map));
}

std::optional<Value> PlistParser::parseArray(const pugi::xml_node& node, int depth) const {
    ValueVector items;
    for (const pugi::xml_node& child : node.children()) {
        if (isBlank(child)) {
            continue;
        }
        if (child.type() != pugi::node_element) {
            return refuseText(child, "array");
        }
        std::optional<Value> value = parseValue(child, depth + 1);
        if (!value) {
            return std::nullopt;
        }
        items.push_back(std::move(*value));
    }
    return Value(std::move(items));
}

std::optional<std::string> PlistParser::leafText(const pugi::xml_node& node) const {
    std::string text;
    for (const pugi::xml_node& child : node.children()) {
        if (!isText(child)) {
            return fail(child, "<" + std::string(node.name()) + "> holds an element <" +
                                   child.name() + ">");
        }
        text += child.value();
    }
    return text;
}

std::optional<Value> PlistParser::parseInteger(const pugi::xml_node& node) const {
    const std::optional<std::string> text = leafText(node);
    if (!text) {
        return std::nullopt;
    }
    const std::string_view digits = withoutPlus(trimmedOfSpace(*text));
    if (!isDecimalInteger(digits)) {
        return fail(node, "bad integer " + quoted(*text));
    }
    int number = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (result.ec == std::errc()) {
        return Value(number);
    }
    // Too big for an int: the nearest double keeps its magnitude.
    return Value(std::strtod(std::string(digits).c_str(), nullptr));
}

std::optional<Value> PlistParser::parseReal(const pugi::xml_node& node) const {
    const std::optional<std::string> text = leafText(node);
    if (!text) {
        return std::nullopt;
    }
    const std::string_view number = withoutPlus(trimmedOfSpace(*text));
    double real = 0.0;
    const char* end = number.data() + number.size();
    const auto result = std::from_chars(number.data(), end, real);
    if (number.empty() || result.ec != std::errc() || result.ptr != end) {
        return fail(node, "bad real " + quoted(*text));
    }
    return Value(real);
}

std::optional<Value> PlistParser::parseBoolean(const pugi::xml_node& node, bool value) const {
    for (const pugi::xml_node& child : node.children()) {
        if (!isBlank(child)) {
            return fail(node, "<" + std::string(node.name()) + "/> must be empty");
        }
    }
    return Value(value);
}

std::optional<Value> PlistParser::parseData(const pugi::xml_node& node) const {
    const std::optional<std::string> text = leafText(node);
    if (!text) {
        return std::nullopt;
    }
    std::optional<std::string> bytes = Base64::decode(*text);
    if (!bytes) {
        return fail(node, "bad base64 in <data>");
    }
    return Value(std::move(*bytes));
}

} // namespace nimbus
