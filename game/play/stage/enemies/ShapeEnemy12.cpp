#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy12() {
    // A ball of thunder.
    static const EnemyShapeTable table{
        "initShape_Enemy12",
        21,
        242,
        242,
        {0, 0},
        {
            {{122, 230},
             {159, 223.5},
             {192, 204.5},
             {216, 175},
             {229, 139.5},
             {229, 101.5},
             {216, 66},
             {192, 36.5},
             {159, 17.5},
             {122, 11},
             {85, 17.5},
             {52, 36.5},
             {28, 65.5},
             {15, 101.5},
             {15, 139.5},
             {28, 175},
             {52, 204.5},
             {85, 223.5}},
        },
    };
    return table;
}

} // namespace aerilo
