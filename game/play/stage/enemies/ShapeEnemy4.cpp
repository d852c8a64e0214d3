#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy4() {
    static const EnemyShapeTable table{
        "initShape_Enemy4", 13, 171, 320, {0, 0}, {},
    };
    return table;
}

} // namespace aerilo
