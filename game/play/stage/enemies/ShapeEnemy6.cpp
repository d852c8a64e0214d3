#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy6() {
    static const EnemyShapeTable table{
        "initShape_Enemy6", 16, 320, 320, {0, 0}, {},
    };
    return table;
}

} // namespace aerilo
