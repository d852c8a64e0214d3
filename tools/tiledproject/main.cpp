// Writes the stage folder's Tiled project, object types and enemy templates
// from the game's tables:
//   aerilo_tiledproject --out assets/stages
#include "TiledProject.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--out") {
        std::fprintf(stderr, "usage: aerilo_tiledproject --out <stage folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    for (const aerilo::tiledproject::ProjectFile& file : aerilo::tiledproject::projectFiles()) {
        const std::filesystem::path path = folder / file.path;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << file.text;
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
