#include "art/enemies/EnemyPainters.h"
#include "art/enemies/GateHalfPainter.h"

namespace aerilo::assetgen {

void paintEnemy26_l(const EnemyCanvas& canvas, int /*animationFrame*/) {
    paintGateHalf(canvas);
}

void paintEnemy26_r(const EnemyCanvas& canvas, int /*animationFrame*/) {
    paintGateHalf(canvas);
}

} // namespace aerilo::assetgen
