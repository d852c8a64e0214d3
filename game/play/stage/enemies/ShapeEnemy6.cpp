#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy6() {
    // A big round sky puffer, blown up to its fullest.
    static const EnemyShapeTable table{
        "initShape_Enemy6",
        16,
        320,
        320,
        {0, 0},
        {
            {{162, 310},
             {213.5, 301},
             {258.5, 275},
             {292, 235},
             {310, 185.5},
             {310, 133.5},
             {292, 84.5},
             {258.5, 44},
             {213.5, 18},
             {162, 9},
             {110.5, 18},
             {65.5, 44},
             {32, 84},
             {14, 133.5},
             {14, 185.5},
             {32, 234.5},
             {65.5, 275},
             {110.5, 301}},
        },
    };
    return table;
}

} // namespace aerilo
