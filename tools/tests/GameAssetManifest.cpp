#include "GameAssetManifest.h"

#include "assets/AssetNames.h"
#include "assets/BackStageRows.h"
#include "play/stage/enemies/EnemyKinds.h"

#include <set>

namespace aerilo::assetgen::tests {

namespace {

std::string numbered(const std::string& stem, int n) {
    return stem + std::to_string(n) + ".png";
}

// "main_back_%d/main_%s_%d_%s.png"
std::string stageVariant(int stage, const std::string& kind, const std::string& variant) {
    const std::string s = std::to_string(stage);
    return "main_back_" + s + "/main_" + kind + "_" + s + "_" + variant + ".png";
}

std::vector<std::string> stageFrames(int stage) {
    const std::string s = std::to_string(stage);
    std::vector<std::string> frames{"main_back_" + s + "/main_back_" + s + ".png",
                                    "main_back_" + s + "/main_sun_" + s + ".png"};
    // The background layer's own rows of variants.
    const BackStageRows& rows = *BackStageRows::forStage(stage);
    std::set<std::string> haze(rows.backClouds.begin(), rows.backClouds.end());
    haze.insert(rows.frontClouds.begin(), rows.frontClouds.end());
    for (const std::string& v : haze) {
        frames.push_back(stageVariant(stage, "haze", v));
    }
    for (const std::string& v :
         std::set<std::string>(rows.mountains.begin(), rows.mountains.end())) {
        frames.push_back(stageVariant(stage, "mountain", v));
    }
    for (const std::string& v : std::set<std::string>(rows.objects.begin(), rows.objects.end())) {
        frames.push_back(stageVariant(stage, "object", v));
    }
    // The two smoke rows: "main_back_%d/main_%s_%d_%d.png" with "cloud".
    for (const char* n : {"1", "2"}) {
        frames.push_back(stageVariant(stage, "cloud", n));
    }
    return frames;
}

} // namespace

std::vector<std::string> GameAssetManifest::folders() {
    return {"particle", "images", "data", "fonts", "sounds", "stage"};
}

std::vector<std::string> GameAssetManifest::atlases() {
    std::vector<std::string> atlases;
    for (int i = 1; i <= 7; ++i) {
        atlases.push_back("main_gameimage_" + std::to_string(i) + ".plist");
    }
    atlases.push_back(loadingAtlas());
    return atlases;
}

std::string GameAssetManifest::loadingAtlas() {
    return "loading/main_gameimage_loading.plist";
}

std::vector<std::string> GameAssetManifest::loadingFrames() {
    return {"main_pause.png",      "main_btn_backgame.png",    "main_btn_backtitle.png",
            "main_btn_velmor.png", "loading_gage_empty.png",   "loading_gage_full.png",
            "loading_text.png",    "loading_btn_gamestart.png"};
}

std::vector<std::string> GameAssetManifest::frames() {
    std::vector<std::string> frames{
        // Game scene overlay.
        "main_frame_distance_empty.png", "main_frame_distance_full2.png", "main_frame_stage.png",
        "main_frame_pause.png", "help_help.png", "main_taptostart.png",
        // Stage: goal and best score.
        "main_goal_1.png", "main_goal_2.png", "main_check_point.png", "main_best_1.png",
        "main_best_2.png",
        // Player.
        "main_player_up_1.png", "main_player_up_2.png", "main_player_up_3.png",
        "main_player_down_fast_1.png", "main_player_down_fast_2.png", "main_player_down_fast_3.png",
        "main_player_die_cloud.png",
        // Background mist, the same in every stage.
        "main_mist_1.png", "main_mist_2.png",
        // Clear sequence and the unlock popup.
        "main_select_popup.png",
        // Title.
        "title_back_1.png", "title_back_2.png", "title_title.png", "title_new.png",
        "title_btn_start.png", "title_btn_worldranking.png", "title_btn_velmor.png",
        "title_icon_speaker_on.png", "title_icon_speaker_off.png", "title_icon_twitter.png",
        "title_icon_help.png",
        // Stage select.
        "main_select_back_1.png", "main_select_back_2.png", "main_select_title.png",
        "main_select_stage_lock.png", "main_select_clear.png", "main_select_titleback.png",
        // Result.
        "new/ending_back.png", "new/ending_detailback.png", "new/ending_newrecord.png",
        "new/ending_btn_title.png", "new/ending_btn_retry.png", "new/ending_btn_twitter.png",
        "new/ending_btn_stageselect.png",
        // Help.
        "help_back.png"};
    // "main_player_down_slow_%d.png" (rest loop) and "main_player_die_%d.png" (death loop).
    for (int i = 1; i <= 2; ++i) {
        frames.push_back(numbered("main_player_down_slow_", i));
        frames.push_back(numbered("main_player_die_", i));
        frames.push_back(numbered("main_effect_clear_", i));
    }
    for (int i = 1; i <= 4; ++i) {
        frames.push_back(numbered("main_effect_allclear_", i));
    }
    for (int stage = 1; stage <= 5; ++stage) {
        frames.push_back(numbered("main_select_stage_", stage));
        frames.push_back(numbered("main_select_stage_text_", stage));
        for (const std::string& frame : stageFrames(stage)) {
            frames.push_back(frame);
        }
    }
    for (const std::string& frame : loadingFrames()) {
        frames.push_back(frame);
    }
    // The enemies, as the game's kind table names them; the dragon's
    // pattern is its animation.
    for (const EnemyKind& kind : enemyKinds()) {
        if (kind.type != DRAGON_TYPE) {
            frames.emplace_back(kind.frameName);
        }
    }
    for (int i = 1; i <= DRAGON_FRAME_COUNT; ++i) {
        frames.push_back(dragonFrameName(i));
    }
    return frames;
}

std::vector<std::string> GameAssetManifest::musicFiles() {
    return {asset_names::MUSIC.begin(), asset_names::MUSIC.end()};
}

std::vector<std::string> GameAssetManifest::effectFiles() {
    return {asset_names::EFFECTS.begin(), asset_names::EFFECTS.end()};
}

std::vector<std::string> GameAssetManifest::bitmapFonts() {
    return {asset_names::BITMAP_FONTS.begin(), asset_names::BITMAP_FONTS.end()};
}

std::vector<std::string> GameAssetManifest::files() {
    std::vector<std::string> files{std::string("particle/") + asset_names::ENDING_PARTICLE,
                                   "images/title_btn_moreapps.png"};
    for (const char* font : asset_names::TRUETYPE_FONTS) {
        files.push_back(std::string("fonts/") + font);
    }
    for (const std::string& atlas : atlases()) {
        files.push_back("images/" + atlas);
    }
    for (const std::string& font : bitmapFonts()) {
        files.push_back("fonts/" + font);
    }
    for (const std::string& sound : musicFiles()) {
        files.push_back("sounds/" + sound);
    }
    for (const std::string& sound : effectFiles()) {
        files.push_back("sounds/" + sound);
    }
    return files;
}

} // namespace aerilo::assetgen::tests
