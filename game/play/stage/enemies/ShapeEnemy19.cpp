#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy19() {
    static const EnemyShapeTable table{
        "initShape_Enemy19",
        28,
        320,
        320,
        {0, 0},
        {
            {{0, 173}, {320, 173}, {320, 147}, {0, 147}},
            {{147, 320}, {173, 320}, {173, 0}, {147, 0}},
            {{112, 208}, {208, 208}, {208, 112}, {112, 112}},
            {{262, 204}, {284, 204}, {284, 116}, {262, 116}},
            {{36, 204}, {58, 204}, {58, 116}, {36, 116}},
            {{116, 284}, {204, 284}, {204, 262}, {116, 262}},
            {{116, 58}, {204, 58}, {204, 36}, {116, 36}},
        },
    };
    return table;
}

} // namespace aerilo
