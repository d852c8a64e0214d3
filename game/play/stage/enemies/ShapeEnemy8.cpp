#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy8() {
    static const EnemyShapeTable table{
        "initShape_Enemy8", 18, 392, 306, {0, 0}, {},
    };
    return table;
}

} // namespace aerilo
