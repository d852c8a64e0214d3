#include "art/ArtCatalog.h"

#include "art/EffectFrames.h"
#include "art/GoalFrames.h"
#include "art/HudFrames.h"
#include "art/PauseFrames.h"
#include "art/PlayerFrames.h"
#include "art/ResultFrames.h"
#include "art/SelectFrames.h"
#include "art/StageFrames.h"
#include "art/TitleFrames.h"
#include "art/enemies/EnemyFrames.h"

#include <string>

namespace aerilo::assetgen {

std::vector<AtlasLayout> ArtCatalog::atlases() {
    std::vector<AtlasLayout> atlases;
    // 1: the play screen's own pictures, the help page and the result screen.
    AtlasLayout play{"main_gameimage_1.plist", {}};
    append(play.frames, playerFrames());
    append(play.frames, hudFrames());
    append(play.frames, goalFrames());
    append(play.frames, effectFrames());
    append(play.frames, resultFrames());
    atlases.push_back(std::move(play));
    // 2 to 6: one stage's landscape each, and the enemies where they fit.
    for (int stage = 1; stage <= 5; ++stage) {
        AtlasLayout landscape{"main_gameimage_" + std::to_string(stage + 1) + ".plist",
                              stageFrames(stage)};
        append(landscape.frames, enemyFrames(stage));
        atlases.push_back(std::move(landscape));
    }
    // 7: the title and the stage select.
    AtlasLayout menus{"main_gameimage_7.plist", {}};
    append(menus.frames, titleFrames());
    append(menus.frames, selectFrames());
    atlases.push_back(std::move(menus));
    atlases.push_back({"loading/main_gameimage_loading.plist", pauseFrames()});
    return atlases;
}

FrameList ArtCatalog::plainImages() {
    return titlePlainImages();
}

} // namespace aerilo::assetgen
