#include "art/enemies/EnemyPainters.h"
#include "art/enemies/PlaceholderEnemy.h"

namespace aerilo::assetgen {

void paintEnemy5_l(const EnemyCanvas& canvas, int /*animationFrame*/) {
    paintPlaceholderEnemy(canvas);
}

void paintEnemy5_r(const EnemyCanvas& canvas, int /*animationFrame*/) {
    paintPlaceholderEnemy(canvas);
}

} // namespace aerilo::assetgen
