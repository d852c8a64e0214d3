#pragma once

#include "art/enemies/EnemyCanvas.h"

namespace aerilo::assetgen {

// One half of a closing thunder gate (kinds 5, 26 and 27): the deadly bar is
// the kind's one rectangle, lying over the left or right half of the picture
// just above its height; below it, over the same half, a mossy stone rail
// carries it. The rail lies outside the polygons and is drawn soft and muted,
// so it reads as the harmless part it is.
void paintGateHalf(const EnemyCanvas& canvas);

} // namespace aerilo::assetgen
