#include "art/enemies/EnemyPainters.h"
#include "art/enemies/GateHalfPainter.h"

namespace aerilo::assetgen {

void paintEnemy5_l(const EnemyCanvas& canvas, int /*animationFrame*/) {
    paintGateHalf(canvas);
}

void paintEnemy5_r(const EnemyCanvas& canvas, int /*animationFrame*/) {
    paintGateHalf(canvas);
}

} // namespace aerilo::assetgen
