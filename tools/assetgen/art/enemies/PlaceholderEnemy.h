#pragma once

#include "art/enemies/EnemyCanvas.h"

namespace aerilo::assetgen {

// A flat fill of the polygons with an outline: what a kind shows until it
// has a picture of its own.
void paintPlaceholderEnemy(const EnemyCanvas& canvas);

} // namespace aerilo::assetgen
