#include "SoundGenerator.h"

#include "assets/AssetNames.h"
#include "sound/Mp3Encoder.h"
#include "sound/Score.h"
#include "sound/SoundEffects.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace aerilo::assetgen {

namespace {

constexpr int kMusicBitrate = 96;
constexpr int kEffectBitrate = 64;

std::string readScore(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

void SoundGenerator::run(const Options& options) {
    const std::filesystem::path sounds = options.resources / "sounds";
    std::filesystem::create_directories(sounds);
    for (const char* music : asset_names::MUSIC) {
        // Each piece is rendered from the score of the same stem.
        const std::filesystem::path score =
            options.scores / std::filesystem::path(music).replace_extension(".score");
        try {
            SampleBuffer loop = Score::parse(readScore(score)).render();
            loop.normalise(0.8);
            Mp3Encoder::write(loop, kMusicBitrate, sounds / music);
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(score.filename().string() + ": " + error.what());
        }
    }
    for (const SoundEffects::Effect& effect : SoundEffects::all()) {
        Mp3Encoder::write(effect.samples, kEffectBitrate, sounds / effect.file);
    }
}

} // namespace aerilo::assetgen
