#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy18() {
    static const EnemyShapeTable table{
        "initShape_Enemy18", 27, 392, 306, {0, 0}, {},
    };
    return table;
}

} // namespace aerilo
