#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy3() {
    static const EnemyShapeTable table{
        "initShape_Enemy3", 12, 240, 80, {0, 0}, {},
    };
    return table;
}

} // namespace aerilo
