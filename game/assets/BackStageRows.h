#pragma once

#include <string>
#include <vector>

namespace aerilo {

// One stage's landscape: per sprite of the back clouds, front clouds,
// mountains and background objects, the image variant (also the sprite's name
// and z offset) and whether it is drawn.
struct BackStageRows {
    std::vector<std::string> backClouds;
    std::vector<bool> backCloudsShown;
    std::vector<std::string> frontClouds;
    std::vector<bool> frontCloudsShown;
    std::vector<std::string> mountains;
    std::vector<bool> mountainsShown;
    std::vector<std::string> objects;
    std::vector<bool> objectsShown;

    // The rows of stages 1 to 5; any other stage has none.
    static const BackStageRows* forStage(int stage);
};

} // namespace aerilo
