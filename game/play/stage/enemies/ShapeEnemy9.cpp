#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy9() {
    static const EnemyShapeTable table{
        "initShape_Enemy9",
        19,
        320,
        320,
        {0, 0},
        {
            {{93, 227}, {227, 227}, {227, 93}, {93, 93}},
            {{154, 320}, {166, 320}, {166, 0}, {154, 0}},
            {{0, 166}, {320, 166}, {320, 154}, {0, 154}},
        },
    };
    return table;
}

} // namespace aerilo
