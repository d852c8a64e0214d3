#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy2() {
    static const EnemyShapeTable table{
        "initShape_Enemy2",
        11,
        80,
        240,
        {0, 0},
        {
            {{20, 221}, {60, 221}, {60, 19}, {20, 19}},
            {{26, 232}, {53, 232}, {60, 221}, {20, 221}},
            {{20, 19}, {60, 19}, {55, 9}, {26, 9}},
            {{60, 220}, {70, 215}, {70, 26}, {60, 20}},
            {{20, 20}, {10, 26}, {10, 215}, {20, 219}},
        },
    };
    return table;
}

} // namespace aerilo
