#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy28() {
    // A small chestnut burr.
    static const EnemyShapeTable table{
        "initShape_Enemy28",
        38,
        80,
        80,
        {0, 0},
        {
            {{40, 72},
             {51, 70},
             {61, 64.5},
             {68, 56},
             {72, 45.5},
             {72, 34.5},
             {68, 24},
             {61, 15.5},
             {51, 10},
             {40, 8},
             {29, 10},
             {19, 15.5},
             {12, 24},
             {8, 34.5},
             {8, 45.5},
             {12, 56},
             {19, 64.5},
             {29, 70}},
        },
    };
    return table;
}

} // namespace aerilo
