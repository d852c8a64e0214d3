#pragma once

namespace aerilo {

// The sound every button press plays, once.
void playButtonSound();

} // namespace aerilo
