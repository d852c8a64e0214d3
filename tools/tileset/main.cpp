// Draws one stage's tileset picture: aerilo_tileset --stage <1..5> --out <file.png>
#include "StageTilesetPainter.h"
#include "TilePalette.h"

#include <cairo.h>
#include <cstdio>
#include <exception>
#include <string>

namespace {

// Upper limit for both the usage text and the argument check.
constexpr int STAGES = 5;

// Returns the exit code, so main can return the call directly; 2 means bad arguments, 1 a failed
// write.
int usage(const char* program) {
    std::fprintf(stderr, "usage: %s --stage <1..%d> --out <file.png>\n", program, STAGES);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string out;
    int stage = 0;
    // Stops one short of the end so that argv[i + 1] is a real argument; a trailing option without
    // a value is not read.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string option(argv[i]);
        if (option == "--out") {
            out = argv[i + 1];
        } else if (option == "--stage") {
            try {
                stage = std::stoi(argv[i + 1]);
            } catch (const std::exception&) {
                return usage(argv[0]);
            }
        }
    }
    // The starting values, an empty path and stage 0, also fail here, so both options are
    // required.
    if (out.empty() || stage < 1 || stage > STAGES) {
        return usage(argv[0]);
    }
    using Painter = aerilo::tileset::StageTilesetPainter;
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, Painter::TILE * Painter::COLUMNS, Painter::TILE * Painter::ROWS);
    cairo_t* cr = cairo_create(surface);
    Painter::paint(cr, aerilo::tileset::TilePalette::forStage(stage));
    cairo_destroy(cr);
    // A surface that could not be created reports its error here too, so this one status covers
    // both cases.
    const cairo_status_t status = cairo_surface_write_to_png(surface, out.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], out.c_str(),
                     cairo_status_to_string(status));
        return 1;
    }
    return 0;
}
