#include "art/enemies/EnemyPainters.h"
#include "art/enemies/GateHalfPainter.h"

namespace aerilo::assetgen {

void paintEnemy27_l(const EnemyCanvas& canvas, int /*animationFrame*/) {
    paintGateHalf(canvas);
}

void paintEnemy27_r(const EnemyCanvas& canvas, int /*animationFrame*/) {
    paintGateHalf(canvas);
}

} // namespace aerilo::assetgen
