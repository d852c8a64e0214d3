#include "ArtGenerator.h"

#include "art/ArtCatalog.h"
#include "atlas/AtlasBuilder.h"
#include "atlas/ContactSheet.h"
#include "atlas/HitShapeSheet.h"
#include "particle/EndingParticle.h"

namespace aerilo::assetgen {

void ArtGenerator::run(const Options& options) {
    for (const char* folder : {"particle", "images", "data", "fonts", "sounds", "stage"}) {
        std::filesystem::create_directories(options.resources / folder);
    }
    const FontFace caption(options.captionFont);
    const FontFace label(options.labelFont);
    const ArtContext art{caption, label};
    const AtlasBuilder builder(art);

    std::vector<RenderedFrame> everything;
    const std::filesystem::path images = options.resources / "images";
    for (const AtlasLayout& atlas : ArtCatalog::atlases()) {
        for (RenderedFrame& frame : builder.build(atlas, images)) {
            everything.push_back(std::move(frame));
        }
    }
    for (const FrameDrawing& image : ArtCatalog::plainImages()) {
        auto canvas = builder.render(image);
        canvas->writePng(images / image.name);
        everything.push_back({image.name, std::move(canvas)});
    }
    EndingParticle::write(options.resources / "particle");

    std::vector<const RenderedFrame*> frames;
    for (const RenderedFrame& frame : everything) {
        frames.push_back(&frame);
    }
    if (!options.contactSheet.empty()) {
        std::filesystem::create_directories(options.contactSheet.parent_path());
        ContactSheet::write(frames, label, options.contactSheet);
    }
    if (!options.hitShapeSheet.empty()) {
        std::filesystem::create_directories(options.hitShapeSheet.parent_path());
        HitShapeSheet::write(frames, label, options.hitShapeSheet);
    }
}

} // namespace aerilo::assetgen
