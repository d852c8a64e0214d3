#pragma once

#include <array>
#include <string>
#include <string_view>

namespace aerilo {

// The thirty enemy kinds as maps name them: the name a map object's "type"
// gives, the kind's number (its `GameEnemy::EnemyType`) and the sprite frame
// its picture is drawn from. The game builds enemies from this table and the
// asset generator draws their frames from it, so a name is written only here.
//
// The names skip 10 and 24: "main_enemy_9" is followed by "main_enemy_11",
// and "main_enemy_23" by "main_enemy_25".
struct EnemyKind {
    std::string_view typeName;
    int type;
    // For the dragon a pattern of its animation frames, "%d" the frame number.
    std::string_view frameName;
};

inline constexpr int ENEMY_KIND_COUNT = 30;
inline constexpr int DRAGON_TYPE = 1;
// The dragon flaps through this many frames, a tenth of a second each.
inline constexpr int DRAGON_FRAME_COUNT = 8;

// In kind order, dragon first; searched from the top by exact name.
const std::array<EnemyKind, ENEMY_KIND_COUNT>& enemyKinds();

// The kind named exactly `typeName` (same bytes, same case), or nullptr.
const EnemyKind* findEnemyKind(std::string_view typeName);

// Frame `number` of the dragon's animation: "main_dragon_<number>.png".
std::string dragonFrameName(int number);

} // namespace aerilo
