#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy5_l() {
    static const EnemyShapeTable table{
        "initShape_Enemy5_l",
        14,
        160,
        45,
        {0, 45},
        {
            {{0, 30}, {80, 30}, {80, 0}, {0, 0}},
        },
    };
    return table;
}

const EnemyShapeTable& shapeEnemy5_r() {
    static const EnemyShapeTable table{
        "initShape_Enemy5_r",
        15,
        160,
        45,
        {0, 45},
        {
            {{80, 30}, {160, 30}, {160, 0}, {80, 0}},
        },
    };
    return table;
}

} // namespace aerilo
