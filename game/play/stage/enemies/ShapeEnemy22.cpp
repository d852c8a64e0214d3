#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy22() {
    static const EnemyShapeTable table{
        "initShape_Enemy22", 31, 82, 242, {0, 0}, {},
    };
    return table;
}

} // namespace aerilo
