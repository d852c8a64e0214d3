#pragma once

#include "art/enemies/EnemyCanvas.h"

namespace aerilo::assetgen {

// A spiked log, drawn over a table of five pieces in this order: the trunk,
// its two cut ends, and the two iron bands of spikes along its long sides.
// The log lies along the trunk's longer side.
void paintSpikedLog(const EnemyCanvas& canvas);

} // namespace aerilo::assetgen
