#pragma once

#include <string>
#include <vector>

namespace aerilo {

// Every screen of the game put on the director in a state worth looking at,
// with the saves it needs: the layout checks walk them and the contact sheet
// of the screens draws them. A screen is on show once SETTLE_FRAMES frames of
// 1/60 s have run after `open`; the steps that lead there (starting a run,
// pausing it, ending it) run as timed actions in the meantime.
class ScreenGallery {
public:
    static constexpr int SETTLE_FRAMES = 120;

    // The screens' names, in the order a player meets them.
    static const std::vector<std::string>& names();
    // Puts the named screen on the director; false for a name not known.
    static bool open(const std::string& name);
};

} // namespace aerilo
