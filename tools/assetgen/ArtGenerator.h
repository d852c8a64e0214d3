#pragma once

#include <filesystem>

namespace aerilo::assetgen {

// Draws every picture of the game: the atlases and plain images under
// images/, the particle file and its texture under particle/, and a contact
// sheet of all frames and one of the enemies' hit shapes over their frames.
// Also lays out the six resource folders.
class ArtGenerator {
public:
    struct Options {
        std::filesystem::path resources;
        std::filesystem::path captionFont;
        std::filesystem::path labelFont;
        std::filesystem::path contactSheet;  // empty: none
        std::filesystem::path hitShapeSheet; // empty: none
    };

    static void run(const Options& options);
};

} // namespace aerilo::assetgen
