#include "art/enemies/EnemyPainters.h"
#include "art/enemies/PlaceholderEnemy.h"

namespace aerilo::assetgen {

void paintEnemy26_l(const EnemyCanvas& canvas, int /*animationFrame*/) {
    paintPlaceholderEnemy(canvas);
}

void paintEnemy26_r(const EnemyCanvas& canvas, int /*animationFrame*/) {
    paintPlaceholderEnemy(canvas);
}

} // namespace aerilo::assetgen
