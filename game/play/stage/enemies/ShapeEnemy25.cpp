#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy25() {
    static const EnemyShapeTable table{
        "initShape_Enemy25",
        33,
        80,
        80,
        {0, 0},
        {
            {{0, 320}, {320, 320}, {320, 0}, {0, 0}},
        },
    };
    return table;
}

} // namespace aerilo
