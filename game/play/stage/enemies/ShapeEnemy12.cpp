#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy12() {
    static const EnemyShapeTable table{
        "initShape_Enemy12", 21, 242, 242, {0, 0}, {},
    };
    return table;
}

} // namespace aerilo
