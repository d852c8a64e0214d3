#pragma once

#include "assets/AssetNames.h"

#include <filesystem>

namespace aerilo::assetgen {

// The result screen's celebration: a shower of coloured confetti stars that
// falls from above the top edge, written as a gravity-mode particle property
// list with its texture beside it.
class EndingParticle {
public:
    static constexpr const char* kPlist = asset_names::ENDING_PARTICLE;
    static constexpr const char* kTexture = "ending_particle.png";

    static void write(const std::filesystem::path& folder);

private:
    static void writeTexture(const std::filesystem::path& path);
};

} // namespace aerilo::assetgen
