#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy11() {
    // A round sky urchin.
    static const EnemyShapeTable table{
        "initShape_Enemy11",
        20,
        162,
        162,
        {0, 0},
        {
            {{81, 154},
             {106, 149.5},
             {128, 137},
             {144.5, 117},
             {153, 93.5},
             {153, 67.5},
             {144.5, 44},
             {128, 24},
             {106, 11.5},
             {81, 7},
             {56, 11.5},
             {34, 24},
             {17.5, 43.5},
             {9, 67.5},
             {9, 93.5},
             {17.5, 117},
             {34, 137},
             {56, 149.5}},
        },
    };
    return table;
}

} // namespace aerilo
