#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy23() {
    static const EnemyShapeTable table{
        "initShape_Enemy23", 32, 54, 160, {0, 0}, {},
    };
    return table;
}

} // namespace aerilo
