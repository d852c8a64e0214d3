#pragma once

#include "Stage.h"
#include "nimbus/base/Vec2.h"

#include <string>
#include <vector>

namespace aerilo::stagecheck {

// A whole stage as one PNG strip, so a designer sees it at a glance: every
// tile layer from the tileset picture, each enemy where it starts with its hit
// polygons filled and outlined, the start, the goal and, when given, the
// player's flight (points of the stage layer, as `aerilo_stagesolve --path`
// writes them). One pixel a point of the 640 x 960 frame's layer: half the
// frame's own pixels.
class StagePicture {
public:
    StagePicture() = delete;

    // Empty on success, else why the picture could not be written.
    static std::string write(const Stage& stage, const std::string& pngPath,
                             const std::vector<nimbus::Vec2>& flight = {});
};

} // namespace aerilo::stagecheck
