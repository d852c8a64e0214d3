#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy13() {
    static const EnemyShapeTable table{
        "initShape_Enemy13", 22, 802, 802, {0, 0}, {},
    };
    return table;
}

} // namespace aerilo
