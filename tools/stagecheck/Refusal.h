#pragma once

#include <string>

namespace aerilo::stagecheck {

// One thing a stage map must not do, said as "file: object: reason".
struct Refusal {
    // The map's bare file name, or "stage<S>_*.tmx" for the stage as a whole.
    std::string file;
    // What in the file: `object 7 "bat" (main_enemy_3)`, `layer "block"`, `map`.
    std::string object;
    std::string reason;

    std::string line() const { return file + ": " + object + ": " + reason; }
};

// How refusals name a map object: `enemy object 7 "bat" (main_enemy_3)`,
// the name and the type only when it has them.
inline std::string objectText(const std::string& group, int id, const std::string& name,
                              const std::string& type) {
    std::string text = group + " object " + std::to_string(id);
    if (!name.empty()) {
        text += " \"" + name + "\"";
    }
    if (!type.empty()) {
        text += " (" + type + ")";
    }
    return text;
}

} // namespace aerilo::stagecheck
