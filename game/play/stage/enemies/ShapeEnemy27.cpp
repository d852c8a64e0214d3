#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy27_l() {
    static const EnemyShapeTable table{
        "initShape_Enemy27_l",
        36,
        640,
        45,
        {0, 45},
        {
            {{0, 30}, {320, 30}, {320, 0}, {0, 0}},
        },
    };
    return table;
}

const EnemyShapeTable& shapeEnemy27_r() {
    static const EnemyShapeTable table{
        "initShape_Enemy27_r",
        37,
        640,
        45,
        {0, 45},
        {
            {{320, 30}, {640, 30}, {640, 0}, {320, 0}},
        },
    };
    return table;
}

} // namespace aerilo
