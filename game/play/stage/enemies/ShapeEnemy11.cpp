#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy11() {
    static const EnemyShapeTable table{
        "initShape_Enemy11", 20, 162, 162, {0, 0}, {},
    };
    return table;
}

} // namespace aerilo
