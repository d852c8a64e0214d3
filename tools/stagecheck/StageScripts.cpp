#include "StageScripts.h"

#include <string>

namespace aerilo::stagecheck {

std::string_view scriptName(GameObject::ActionType type) {
    for (const ScriptName& script : SCRIPT_NAMES) {
        if (script.type == type) {
            return script.name;
        }
    }
    return "still";
}

std::string scriptValuesText() {
    std::string text;
    for (const ScriptName& script : SCRIPT_NAMES) {
        text += (text.empty() ? "" : ", ") + std::to_string(static_cast<int>(script.type));
    }
    return text;
}

bool canSpin(GameObject::ActionType type) {
    return type == GameObject::MoveByRepeat || type == GameObject::MoveByOnce ||
           type == GameObject::RollingPath || type == GameObject::MoveByLoop ||
           type == GameObject::MoveByList;
}

} // namespace aerilo::stagecheck
