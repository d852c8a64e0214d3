#include "play/stage/enemies/EnemyKinds.h"

namespace aerilo {

const std::array<EnemyKind, ENEMY_KIND_COUNT>& enemyKinds() {
    static constexpr std::array<EnemyKind, ENEMY_KIND_COUNT> kinds{{
        {"main_dragon", DRAGON_TYPE, "main_dragon_%d.png"},
        {"main_enemy_1", 2, "main_enemy_1.png"},
        {"main_enemy_2", 3, "main_enemy_2.png"},
        {"main_enemy_3", 4, "main_enemy_3.png"},
        {"main_enemy_4", 5, "main_enemy_4.png"},
        {"main_enemy_5_l", 6, "main_enemy_5_l_1.png"},
        {"main_enemy_5_r", 7, "main_enemy_5_r_1.png"},
        {"main_enemy_6", 8, "main_enemy_6.png"},
        {"main_enemy_7", 9, "main_enemy_7.png"},
        {"main_enemy_8", 10, "main_enemy_8.png"},
        {"main_enemy_9", 11, "main_enemy_9.png"},
        {"main_enemy_11", 12, "main_enemy_11.png"},
        {"main_enemy_12", 13, "main_enemy_12.png"},
        {"main_enemy_13", 14, "main_enemy_13.png"},
        {"main_enemy_14", 15, "main_enemy_14.png"},
        {"main_enemy_15", 16, "main_enemy_15.png"},
        {"main_enemy_16", 17, "main_enemy_16.png"},
        {"main_enemy_17", 18, "main_enemy_17.png"},
        {"main_enemy_18", 19, "main_enemy_18.png"},
        {"main_enemy_19", 20, "main_enemy_19.png"},
        {"main_enemy_20", 21, "main_enemy_20.png"},
        {"main_enemy_21", 22, "main_enemy_21.png"},
        {"main_enemy_22", 23, "main_enemy_22.png"},
        {"main_enemy_23", 24, "main_enemy_23.png"},
        {"main_enemy_25", 25, "main_enemy_25.png"},
        {"main_enemy_26_l", 26, "main_enemy_26_l_1.png"},
        {"main_enemy_26_r", 27, "main_enemy_26_r_1.png"},
        {"main_enemy_27_l", 28, "main_enemy_27_l_1.png"},
        {"main_enemy_27_r", 29, "main_enemy_27_r_1.png"},
        {"main_enemy_28", 30, "main_enemy_28.png"},
    }};
    return kinds;
}

const EnemyKind* findEnemyKind(std::string_view typeName) {
    for (const EnemyKind& kind : enemyKinds()) {
        if (kind.typeName == typeName) {
            return &kind;
        }
    }
    return nullptr;
}

std::string dragonFrameName(int number) {
    // The pattern's one "%d", filled in without handing the text to printf.
    std::string name(enemyKinds().front().frameName);
    const std::size_t at = name.find("%d");
    name.replace(at, 2, std::to_string(number));
    return name;
}

} // namespace aerilo
