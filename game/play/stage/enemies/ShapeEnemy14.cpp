#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy14() {
    static const EnemyShapeTable table{
        "initShape_Enemy14", 23, 400, 60, {0, 0}, {},
    };
    return table;
}

} // namespace aerilo
