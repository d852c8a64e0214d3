#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeDoragon() {
    static const EnemyShapeTable table{
        "initShape_Doragon_Shape",
        1,
        636,
        156,
        {0, 0},
        {
            {{38, 121}, {610, 120}, {633, 87}, {602, 50}, {41, 51}, {0, 78}},
        },
    };
    return table;
}

} // namespace aerilo
