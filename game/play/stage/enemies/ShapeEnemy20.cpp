#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy20() {
    static const EnemyShapeTable table{
        "initShape_Enemy20", 29, 152, 288, {0, 0}, {},
    };
    return table;
}

} // namespace aerilo
