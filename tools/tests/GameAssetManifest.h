#pragma once

#include <string>
#include <vector>

namespace aerilo::assetgen::tests {

// Every file and sprite frame the game names, written down from the game's
// side (formats, variant tables and all), independently of how the generator
// draws or packs them. The enemies' frames are those of the game's own kind
// table.
class GameAssetManifest {
public:
    // The six search folders under the resources root.
    static std::vector<std::string> folders();
    // Files by path under the resources root.
    static std::vector<std::string> files();
    // Atlas property lists, by path under images/.
    static std::vector<std::string> atlases();
    static std::string loadingAtlas();
    // Every frame name the game looks up in the loaded atlases.
    static std::vector<std::string> frames();
    // The frames of the pause and loading panel, which loads its own atlas.
    static std::vector<std::string> loadingFrames();
    static std::vector<std::string> musicFiles();
    static std::vector<std::string> effectFiles();
    static std::vector<std::string> bitmapFonts();
};

} // namespace aerilo::assetgen::tests
