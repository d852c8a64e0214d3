#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace aerilo {

// Every enemy picture is drawn from its kind's hit polygons: what looks deadly
// is what kills. How closely a drawn picture must cover its polygons, the same
// for the frames in the sprite sheets and for the enemies as the stages place,
// flip, turn and move them.
struct EnemyPictureCover {
    // A share of the polygons' pixels may stay see-through (anti-aliased
    // edges, a glint), and a share of the opaque pixels may fall just outside
    // them (the soft edge of an outline).
    static constexpr double MIN_POLYGON_OPAQUE = 0.95;
    static constexpr double MAX_OPAQUE_OUTSIDE = 0.05;
    // A pixel at least this opaque counts as painted.
    static constexpr int OPAQUE_ALPHA = 128;

    // Kinds that show a harmless part under the deadly one: the gate halves'
    // stone rail under their bar (5, 26, 27) and kind 21's stem under its
    // head. Their polygons float above the frame's bottom; what they draw
    // below the lowest polygon point, in the picture's own frame (a flipped
    // picture's "below" flips with it), is the harmless part and does not
    // count as outside. Anything they draw beside or above the polygons does.
    static bool showsHarmlessPartBelow(std::string_view typeName) {
        static constexpr std::array<std::string_view, 7> kinds{
            "main_enemy_5_l",  "main_enemy_5_r",  "main_enemy_21",   "main_enemy_26_l",
            "main_enemy_26_r", "main_enemy_27_l", "main_enemy_27_r",
        };
        return std::find(kinds.begin(), kinds.end(), typeName) != kinds.end();
    }
};

} // namespace aerilo
