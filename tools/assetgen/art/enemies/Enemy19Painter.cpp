#include "art/enemies/EnemyPainters.h"
#include "art/enemies/PlaceholderEnemy.h"

namespace aerilo::assetgen {

void paintEnemy19(const EnemyCanvas& canvas, int /*animationFrame*/) {
    paintPlaceholderEnemy(canvas);
}

} // namespace aerilo::assetgen
