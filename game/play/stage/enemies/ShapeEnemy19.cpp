#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy19() {
    static const EnemyShapeTable table{
        "initShape_Enemy19", 28, 320, 320, {0, 0}, {},
    };
    return table;
}

} // namespace aerilo
