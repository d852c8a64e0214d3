#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy28() {
    static const EnemyShapeTable table{
        "initShape_Enemy28", 38, 80, 80, {0, 0}, {},
    };
    return table;
}

} // namespace aerilo
