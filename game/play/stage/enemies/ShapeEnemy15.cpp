#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy15() {
    static const EnemyShapeTable table{
        "initShape_Enemy15", 24, 320, 50, {0, 0}, {},
    };
    return table;
}

} // namespace aerilo
