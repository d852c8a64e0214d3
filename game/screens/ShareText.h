#pragma once

#include <string>

namespace aerilo {

// The tail every shared message ends with: the game's hashtags, then the
// store page.
std::string shareTextTail();

} // namespace aerilo
