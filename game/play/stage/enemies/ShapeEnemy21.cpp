#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy21() {
    static const EnemyShapeTable table{
        "initShape_Enemy21", 30, 110, 322, {0, 272}, {},
    };
    return table;
}

} // namespace aerilo
