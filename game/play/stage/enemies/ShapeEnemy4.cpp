#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const EnemyShapeTable& shapeEnemy4() {
    // A grumpy hot-air balloon: its envelope, then the basket hanging below it.
    static const EnemyShapeTable table{
        "initShape_Enemy4",
        13,
        171,
        320,
        {0, 0},
        {
            {{86.5, 319},  {106, 315.5},   {124, 304.5}, {138, 287},    {147.5, 264},
             {152, 238},   {151.5, 209.5}, {146, 181},   {137.5, 155},  {126.5, 132},
             {114, 114.5}, {100.5, 103.5}, {86.5, 100},  {72.5, 103.5}, {59, 114.5},
             {46.5, 132},  {35.5, 154.5},  {27, 181},    {21.5, 209.5}, {21, 238},
             {25.5, 264},  {35, 287},      {49, 304.5},  {67, 315.5}},
            {{58, 68}, {62, 74}, {111, 74}, {115, 68}, {110, 24}, {106, 20}, {67, 20}, {63, 24}},
        },
    };
    return table;
}

} // namespace aerilo
