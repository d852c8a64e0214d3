#pragma once

#include <string>
#include <vector>

namespace aerilo::assetgen::tests {

// Every file and sprite frame the game names, from the game's side: its
// list of asset names, the background rows' variants and the enemy kinds'
// table, and the frame-name formats the screens use; independent of how the
// generator draws or packs them.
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
