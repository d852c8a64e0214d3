#include "TiledProject.h"

#include "StageScripts.h"
#include "art/enemies/EnemyCanvas.h"
#include "play/stage/enemies/EnemyShapeTables.h"

#include <string>

namespace aerilo::tiledproject {

namespace {

constexpr std::string_view SCRIPT_TYPE = "ActionType";
constexpr std::string_view SUB_TYPE = "ActionSubType";
constexpr const char* OBJECT_TYPES_FILE = "aerilo-objecttypes.xml";
// What a template's enemy does until the designer says otherwise: rise by
// two tiles and come back, two seconds each way.
constexpr const char* DEFAULT_SCRIPT = "MoveByRepeat";
constexpr const char* DEFAULT_DURATION = "2";
constexpr const char* DEFAULT_RISE = "80";

// Values read as numbers by the game: the number first, the name after it,
// so the game's integer reading stops at the name.
std::string scriptValue(GameObject::ActionType type) {
    return std::to_string(static_cast<int>(type)) + " " + std::string(stagecheck::scriptName(type));
}

std::vector<std::string> scriptValues() {
    std::vector<std::string> values{"0 None"};
    for (const stagecheck::ScriptName& script : stagecheck::SCRIPT_NAMES) {
        values.push_back(scriptValue(script.type));
    }
    return values;
}

const std::vector<std::string>& subTypeValues() {
    static const std::vector<std::string> values{"0 PendulumSwing", "1 RotateAndReturn"};
    return values;
}

std::string jsonList(const std::vector<std::string>& values, const std::string& indent) {
    std::string text = "[\n";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += indent + "    \"" + values[i] + "\"" + (i + 1 < values.size() ? "," : "") + "\n";
    }
    return text + indent + "]";
}

std::string enumType(int id, std::string_view name, const std::vector<std::string>& values) {
    return "        {\n            \"id\": " + std::to_string(id) + ",\n            \"name\": \"" +
           std::string(name) + "\",\n            \"values\": " + jsonList(values, "            ") +
           "\n        }";
}

std::string projectJson() {
    std::vector<std::string> typeNames;
    for (const EnemyKind& kind : enemyKinds()) {
        typeNames.emplace_back(kind.typeName);
    }
    return "{\n"
           "    \"automappingRulesFile\": \"\",\n"
           "    \"commands\": [\n    ],\n"
           "    \"extensionsPath\": \"extensions\",\n"
           "    \"folders\": [\n        \".\"\n    ],\n"
           "    \"objectTypesFile\": \"" +
           std::string(OBJECT_TYPES_FILE) +
           "\",\n"
           "    \"propertyTypes\": [\n" +
           enumType(1, "EnemyType", typeNames) + ",\n" + enumType(2, SCRIPT_TYPE, scriptValues()) +
           ",\n" + enumType(3, SUB_TYPE, subTypeValues()) + "\n    ]\n}\n";
}

std::string propertyXml(const ScriptKey& key, const std::string& value, bool isDefault) {
    const bool isList = key.type == SCRIPT_TYPE || key.type == SUB_TYPE;
    return "  <property name=\"" + std::string(key.name) + "\" type=\"" +
           (isList ? "string" : std::string(key.type)) + "\"" +
           (isList ? " propertytype=\"" + std::string(key.type) + "\"" : std::string()) +
           (isDefault ? " default=\"" : " value=\"") + value + "\"/>\n";
}

std::string objectTypesXml() {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<objecttypes>\n";
    // Markers of the "trigger" group.
    text += " <objecttype name=\"goal\" color=\"#ffffd84a\"/>\n";
    text += " <objecttype name=\"player\" color=\"#ff3f74db\"/>\n";
    for (const EnemyKind& kind : enemyKinds()) {
        text += " <objecttype name=\"" + std::string(kind.typeName) + "\" color=\"#ffd9433f\">\n";
        for (const ScriptKey& key : scriptKeys()) {
            text += propertyXml(key, std::string(key.defaultValue), true);
        }
        text += " </objecttype>\n";
    }
    return text + "</objecttypes>\n";
}

std::string templateXml(const EnemyKind& kind, const EnemyShapeTable& table) {
    const assetgen::EnemyFrameSize size = assetgen::enemyFrameSize(table);
    const auto key = [](std::string_view name) -> const ScriptKey& {
        for (const ScriptKey& k : scriptKeys()) {
            if (k.name == name) {
                return k;
            }
        }
        return scriptKeys().front();
    };
    std::string script;
    for (const stagecheck::ScriptName& s : stagecheck::SCRIPT_NAMES) {
        if (s.name == DEFAULT_SCRIPT) {
            script = scriptValue(s.type);
        }
    }
    std::string properties;
    properties += " " + propertyXml(key("ActionDuration"), DEFAULT_DURATION, false);
    properties += " " + propertyXml(key("ActionPositionY"), DEFAULT_RISE, false);
    properties += " " + propertyXml(key(SCRIPT_TYPE), script, false);
    properties += " " + propertyXml(key("anchor_x"), "0.5", false);
    properties += " " + propertyXml(key("anchor_y"), "0.5", false);
    const std::string name(kind.typeName);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template>\n"
           " <tileset firstgid=\"1\" source=\"../stage_tiles_1.tsx\"/>\n"
           " <object name=\"" +
           name + "\" type=\"" + name + "\" gid=\"" + std::to_string(ENEMY_TEMPLATE_TILE) +
           "\" width=\"" + std::to_string(size.width) + "\" height=\"" +
           std::to_string(size.height) + "\">\n  <properties>\n" + properties +
           "  </properties>\n </object>\n</template>\n";
}

} // namespace

std::string templatePath(const EnemyKind& kind) {
    return "templates/" + std::string(kind.typeName) + ".tx";
}

const std::vector<ScriptKey>& scriptKeys() {
    // The keys GameObject::setCustomProperty and the stage layer read, with
    // the game's defaults. The move list's numbered keys are added by hand.
    static const std::vector<ScriptKey> keys{
        {"ActionType", SCRIPT_TYPE, "0 None"},
        {"ActionSubType", SUB_TYPE, "0 PendulumSwing"},
        {"ActionFirstDelayTime", "float", "0"},
        {"ActionDelayTime", "float", "0"},
        {"ActionDuration", "float", "0"},
        {"ActionWait2DelayTime", "float", "0"},
        {"ActionEndDelayTime", "float", "0"},
        {"ActionPositionX", "float", "0"},
        {"ActionPositionY", "float", "0"},
        {"ActionRotation", "float", "0"},
        {"ActionMoveCount", "int", "0"},
        {"ActionRollingDuration", "float", "0"},
        {"ActionRollingRotation", "float", "0"},
        {"anchor_x", "float", "0.5"},
        {"anchor_y", "float", "0.5"},
        {"custom_rotation", "float", "0"},
    };
    return keys;
}

std::vector<ProjectFile> projectFiles() {
    std::vector<ProjectFile> files{{"aerilo.tiled-project", projectJson()},
                                   {OBJECT_TYPES_FILE, objectTypesXml()}};
    for (std::size_t i = 0; i < enemyKinds().size(); ++i) {
        files.push_back(
            {templatePath(enemyKinds()[i]), templateXml(enemyKinds()[i], *enemyShapeTables()[i])});
    }
    return files;
}

} // namespace aerilo::tiledproject
