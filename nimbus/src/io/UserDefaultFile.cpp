#include "io/UserDefaultFile.h"

#include "io/LogClip.h"
#include "nimbus/base/TextParsing.h"

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

namespace nimbus {

namespace {

constexpr const char* ROOT = "userDefault";
constexpr const char* ENTRY = "entry";

// No end-of-line or attribute whitespace conversion: a string with a carriage
// return or a tab in it must read back as it was written.
constexpr unsigned PARSE_OPTIONS =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single;

const char* typeName(Value::Type type) {
    switch (type) {
    case Value::Type::BOOLEAN:
        return "bool";
    case Value::Type::INTEGER:
        return "int";
    case Value::Type::FLOAT:
        return "float";
    case Value::Type::DOUBLE:
        return "double";
    case Value::Type::STRING:
        return "string";
    default:
        return nullptr;
    }
}

bool isKnownType(std::string_view type) {
    return type == "bool" || type == "int" || type == "float" || type == "double" ||
           type == "string";
}

std::optional<Value> parseTyped(std::string_view type, const std::string& text) {
    if (type == "string") {
        return Value(text);
    }
    if (type == "bool") {
        if (text == "true" || text == "false") {
            return Value(text == "true");
        }
        return std::nullopt;
    }
    if (type == "int") {
        const std::optional<int> number = parseWholeNumber<int>(text);
        return number ? std::optional<Value>(Value(*number)) : std::nullopt;
    }
    if (type == "float") {
        const std::optional<float> number = parseWholeNumber<float>(text);
        return number ? std::optional<Value>(Value(*number)) : std::nullopt;
    }
    if (type == "double") {
        const std::optional<double> number = parseWholeNumber<double>(text);
        return number ? std::optional<Value>(Value(*number)) : std::nullopt;
    }
    return std::nullopt;
}

// The text of an entry; false when it holds anything but text.
bool entryText(const pugi::xml_node& entry, std::string& text) {
    for (const pugi::xml_node& child : entry.children()) {
        if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata) {
            return false;
        }
        text += child.value();
    }
    return true;
}

bool isBlank(const char* text) {
    for (; *text != '\0'; ++text) {
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r') {
            return false;
        }
    }
    return true;
}

} // namespace

std::string UserDefaultFile::encode(const Entries& entries) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = document.append_child(ROOT);
    root.append_attribute("version") = 1;
    for (const auto& [key, value] : entries) {
        const char* type = typeName(value.getType());
        if (type == nullptr) {
            continue;
        }
        pugi::xml_node entry = root.append_child(ENTRY);
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("type") = type;
        entry.text() = value.asString().c_str();
    }
    std::ostringstream out;
    document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

std::optional<UserDefaultFile::Entries> UserDefaultFile::decode(std::string_view text,
                                                                std::string& failure) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), PARSE_OPTIONS, pugi::encoding_utf8);
    if (!parsed) {
        failure = std::string("not XML: ") + parsed.description() + " at offset " +
                  std::to_string(parsed.offset);
        return std::nullopt;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != ROOT) {
        failure = "root element is <" + clippedForLog(root.name()) + ">, expected <" + ROOT + ">";
        return std::nullopt;
    }
    Entries entries;
    for (const pugi::xml_node& entry : root.children()) {
        if (entry.type() == pugi::node_pcdata && isBlank(entry.value())) {
            continue;
        }
        if (entry.type() != pugi::node_element) {
            failure = "stray text in the store at offset " + std::to_string(entry.offset_debug());
            return std::nullopt;
        }
        if (std::string_view(entry.name()) != ENTRY) {
            failure = "unexpected <" + clippedForLog(entry.name()) + "> in the store at offset " +
                      std::to_string(entry.offset_debug());
            return std::nullopt;
        }
        const pugi::xml_attribute key = entry.attribute("key");
        const pugi::xml_attribute type = entry.attribute("type");
        if (!key || !type) {
            failure = "an entry at offset " + std::to_string(entry.offset_debug()) +
                      " lacks its key or type";
            return std::nullopt;
        }
        if (!isKnownType(type.value())) {
            failure = "entry '" + clippedForLog(key.value()) + "' has the unknown type '" +
                      clippedForLog(type.value()) + "'";
            return std::nullopt;
        }
        std::string value;
        if (!entryText(entry, value)) {
            failure = "entry '" + clippedForLog(key.value()) + "' holds an element";
            return std::nullopt;
        }
        std::optional<Value> typed = parseTyped(type.value(), value);
        if (!typed) {
            failure = "entry '" + clippedForLog(key.value()) + "' of type '" + type.value() +
                      "' holds '" + clippedForLog(value) + "'";
            return std::nullopt;
        }
        if (!entries.emplace(key.value(), std::move(*typed)).second) {
            failure = "key '" + clippedForLog(key.value()) + "' appears twice";
            return std::nullopt;
        }
    }
    return entries;
}

} // namespace nimbus
