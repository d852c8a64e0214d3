#pragma once

#include "play/stage/enemies/EnemyKinds.h"

#include <string>
#include <string_view>
#include <vector>

namespace aerilo::tiledproject {

// The files that let a designer build a stage in Tiled by picking from lists:
// the project with its custom property types, the object types (one per
// enemy type name, plus the two markers) with the script keys and their
// defaults, and one object template per enemy kind. All are written from the
// game's own tables, so no name is typed twice; the committed copies under
// assets/stages are checked against them by the tests.
struct ProjectFile {
    // Relative to the stage folder.
    std::string path;
    std::string text;
};

// The stand-in tile of every enemy template (of stage_tiles_1.tsx: every
// stage's tileset has the same tiles, so one serves the templates of all; a
// decoration only, with no meaning on an object): the enemy's look comes from
// its type.
inline constexpr int ENEMY_TEMPLATE_TILE = 50;

// "templates/<type name>.tx".
std::string templatePath(const EnemyKind& kind);

// A property an enemy object may carry, with the value the game takes when
// it is absent: Tiled leaves a default out of the map, so they must agree.
struct ScriptKey {
    std::string_view name;
    // "float", or the custom type's name for the two lists.
    std::string_view type;
    std::string_view defaultValue;
};
const std::vector<ScriptKey>& scriptKeys();

std::vector<ProjectFile> projectFiles();

} // namespace aerilo::tiledproject
