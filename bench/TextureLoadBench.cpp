// Loading the game's seven 2048 x 2048 atlases: the decoder picked by these
// figures (libpng straight into RGBA rows, against SDL_image's surface that
// is then converted and copied), and all seven decoded one after another
// against side by side, as the texture cache loads them.
#include "nimbus/base/AutoreleasePool.h"
#include "nimbus/base/RefPtr.h"
#include "nimbus/scene/Texture2D.h"
#include "scene/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string atlas(int number) {
    return std::string(AERILO_RESOURCES_DIR) + "/images/main_gameimage_" + std::to_string(number) +
           ".png";
}

// What Texture2D did before: SDL_image's surface, converted, then copied.
std::vector<std::uint8_t> decodeWithSdlImage(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(pixels.data() + rowBytes * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

void BM_DecodeAtlasWithSdlImage(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(decodeWithSdlImage(atlas(1)).data());
    }
}
BENCHMARK(BM_DecodeAtlasWithSdlImage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DecodeAtlasWithLibpng(benchmark::State& state) {
    const nimbus::png_file::Size size = *nimbus::png_file::readSize(atlas(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(nimbus::png_file::decode(atlas(1), size)->data());
    }
}
BENCHMARK(BM_DecodeAtlasWithLibpng)->Unit(benchmark::kMillisecond)->UseRealTime();

// The seven atlases through Texture2D: Arg 1 decodes them side by side (as
// loaded), Arg 0 one after another.
void BM_LoadSevenAtlases(benchmark::State& state) {
    const auto decode =
        state.range(0) ? nimbus::Texture2D::Decode::AHEAD : nimbus::Texture2D::Decode::WHEN_NEEDED;
    for (auto _ : state) {
        std::vector<nimbus::RefPtr<nimbus::Texture2D>> textures;
        for (int number = 1; number <= 7; ++number) {
            textures.emplace_back(nimbus::Texture2D::createWithFile(atlas(number), decode));
        }
        for (const auto& texture : textures) {
            benchmark::DoNotOptimize(texture->getPixels().data());
        }
        textures.clear();
        nimbus::AutoreleasePool::getInstance().drain();
    }
}
BENCHMARK(BM_LoadSevenAtlases)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
