#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy1() {
    static const EnemyShapeTable table{
        "initShape_Enemy1",
        10,
        80,
        80,
        {0, 0},
        {
            {{28, 80},
             {50, 80},
             {72, 72},
             {79.5, 57},
             {79, 20},
             {73, 7},
             {58, 0},
             {24, 0.5},
             {9, 7},
             {0, 18},
             {0, 44},
             {9, 72}},
        },
    };
    return table;
}

} // namespace aerilo
