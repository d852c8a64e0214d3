#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy7() {
    static const EnemyShapeTable table{
        "initShape_Enemy7", 17, 298, 232, {0, 0}, {},
    };
    return table;
}

} // namespace aerilo
