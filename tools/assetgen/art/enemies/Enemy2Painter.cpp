#include "art/enemies/EnemyPainters.h"
#include "art/enemies/SpikedLogPainter.h"

namespace aerilo::assetgen {

void paintEnemy2(const EnemyCanvas& canvas, int /*animationFrame*/) {
    paintSpikedLog(canvas);
}

} // namespace aerilo::assetgen
