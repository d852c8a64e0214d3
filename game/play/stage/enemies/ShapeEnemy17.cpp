#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy17() {
    static const EnemyShapeTable table{
        "initShape_Enemy17", 26, 312, 244, {0, 0}, {},
    };
    return table;
}

} // namespace aerilo
