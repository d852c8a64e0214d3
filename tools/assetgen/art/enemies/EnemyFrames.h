#pragma once

#include "art/FrameDrawing.h"

namespace aerilo::assetgen {

// The enemies' frames (every kind, and the dragon's eight), spread over the
// stage atlases where there is room: `stageAtlas` 1 to 5 is the atlas of that
// stage's landscape.
FrameList enemyFrames(int stageAtlas);

} // namespace aerilo::assetgen
