#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy16() {
    static const EnemyShapeTable table{
        "initShape_Enemy16", 25, 171, 320, {0, 0}, {},
    };
    return table;
}

} // namespace aerilo
