#pragma once

#include <array>

// The file names of the game's generated assets, written once: the game
// loads them by these names, the asset generator writes them under these
// names, and the asset tests check them from this list. Files are found
// through the search paths, so these are bare names.
namespace aerilo::asset_names {

// Sound effects (folder "sounds").
inline constexpr const char* SE_BUTTON = "SE_Button.mp3";
inline constexpr const char* SE_BREAK = "SE_Break.mp3";
inline constexpr const char* SE_CLEAR = "SE_Clear.mp3";
inline constexpr const char* SE_GAME_OVER = "SE_GameOver.mp3";
inline constexpr const char* SE_BEST_SCORE = "SE_Bestscore.mp3";
inline constexpr const char* SE_FINISH = "SE_Finish.mp3";
inline constexpr const char* SE_MISSILE = "SE_Missile.mp3";
inline constexpr const char* JINGLE_HIGH_SCORE = "Jingle_HighScore.mp3";
inline constexpr std::array<const char*, 8> EFFECTS{SE_BUTTON,    SE_BREAK,         SE_CLEAR,
                                                    SE_GAME_OVER, SE_BEST_SCORE,    SE_FINISH,
                                                    SE_MISSILE,   JINGLE_HIGH_SCORE};

// Music (folder "sounds"), each with a score of the same stem in
// assets/sounds.
inline constexpr const char* BGM_IN_GAME = "BGM_InGame.mp3";
inline constexpr const char* BGM_RESULT = "BGM_Result.mp3";
inline constexpr const char* BGM_TITLE = "BGM_Title.mp3";
inline constexpr std::array<const char*, 3> MUSIC{BGM_IN_GAME, BGM_RESULT, BGM_TITLE};

// Fonts (folder "fonts"): two TrueType faces and four bitmap fonts.
inline constexpr const char* FONT_LABEL = "Velmor_Basic.ttf";
inline constexpr const char* FONT_CAPTION = "HGRBRE.TTF";
inline constexpr const char* FONT_DISTANCE = "main_font_distance.fnt";
inline constexpr const char* FONT_STAGE = "main_font_stage.fnt";
inline constexpr const char* FONT_SELECT_CLEAR = "main_select_font_clear.fnt";
inline constexpr const char* FONT_TIME = "time_font_white.fnt";
inline constexpr std::array<const char*, 2> TRUETYPE_FONTS{FONT_LABEL, FONT_CAPTION};
inline constexpr std::array<const char*, 4> BITMAP_FONTS{FONT_DISTANCE, FONT_STAGE,
                                                         FONT_SELECT_CLEAR, FONT_TIME};

// The particle file of the clear effects (folder "particle").
inline constexpr const char* ENDING_PARTICLE = "ending_particle.plist";

// Screenshots the game writes into the writable directory for sharing.
inline constexpr const char* TITLE_SCREENSHOT = "title_screenshot.png";
inline constexpr const char* CLEAR_SCREENSHOT = "clear_screenshot.png";

} // namespace aerilo::asset_names
