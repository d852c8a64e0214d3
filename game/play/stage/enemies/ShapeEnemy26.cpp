#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy26_l() {
    static const EnemyShapeTable table{
        "initShape_Enemy26_l",
        34,
        320,
        45,
        {0, 45},
        {
            {{0, 30}, {160, 30}, {160, 0}, {0, 0}},
        },
    };
    return table;
}

const EnemyShapeTable& shapeEnemy26_r() {
    static const EnemyShapeTable table{
        "initShape_Enemy26_r",
        35,
        320,
        45,
        {0, 45},
        {
            {{160, 30}, {320, 30}, {320, 0}, {160, 0}},
        },
    };
    return table;
}

} // namespace aerilo
