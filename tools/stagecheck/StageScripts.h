#pragma once

#include "play/stage/GameObject.h"

#include <array>
#include <string_view>

namespace aerilo::stagecheck {

// The seven scripts a map object can name with "ActionType", by their
// `GameObject::ActionType` flag values.
struct ScriptName {
    GameObject::ActionType type;
    std::string_view name;
};

inline constexpr std::array<ScriptName, 7> SCRIPT_NAMES{{
    {GameObject::MoveByRepeat, "MoveByRepeat"},
    {GameObject::MoveByOnce, "MoveByOnce"},
    {GameObject::RollingPath, "RollingPath"},
    {GameObject::MoveByLoop, "MoveByLoop"},
    {GameObject::MoveByList, "MoveByList"},
    {GameObject::RotateByRepeat, "RotateByRepeat"},
    {GameObject::RotateByLoop, "RotateByLoop"},
}};

// "still" for `None`.
std::string_view scriptName(GameObject::ActionType type);
// "1, 2, 4, 8, 16, 32, 64".
std::string scriptValuesText();

// The five scripts that may add a spin on top of their move.
bool canSpin(GameObject::ActionType type);

} // namespace aerilo::stagecheck
