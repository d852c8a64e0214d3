#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy3() {
    // A spiked log lying on its side: the trunk, its two cut ends, and the spiked
    // iron bands along its top and bottom.
    static const EnemyShapeTable table{
        "initShape_Enemy3",
        12,
        240,
        80,
        {0, 0},
        {
            {{19, 60}, {221, 60}, {221, 20}, {19, 20}},
            {{221, 60}, {229, 53}, {229, 27}, {221, 20}},
            {{19, 20}, {10, 27}, {10, 53}, {19, 60}},
            {{25, 60}, {31, 69}, {214, 69}, {220, 60}},
            {{220, 20}, {214, 10}, {31, 10}, {25, 20}},
        },
    };
    return table;
}

} // namespace aerilo
