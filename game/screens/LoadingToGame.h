#pragma once

namespace nimbus {
class Node;
} // namespace nimbus

namespace aerilo {

// Replaces the running scene with a normal game of `stage`, through the
// usual 0.8 s fade.
void replaceWithGame(int stage);

// Lays the loading panel over `host` (as child `tag`): its gauge fills, and
// its start button opens the game of `stage`. The title music stops and the
// shell hears of the panel. False, with nothing changed, when the panel
// cannot be made.
bool openLoadingToGame(nimbus::Node* host, int tag, int stage);

} // namespace aerilo
