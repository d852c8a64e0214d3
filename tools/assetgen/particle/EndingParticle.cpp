#include "particle/EndingParticle.h"

#include "common/Canvas.h"
#include "common/Shapes.h"
#include "plist/PlistDocument.h"

#include <numbers>

namespace aerilo::assetgen {

namespace {

// OpenGL blend factors, as particle files name them.
constexpr int kSrcAlpha = 0x0302;
constexpr int kOneMinusSrcAlpha = 0x0303;

void colour(pugi::xml_node dict, const char* prefix, double r, double g, double b, double a) {
    const std::string base(prefix);
    PlistDocument::addReal(dict, base + "Red", r);
    PlistDocument::addReal(dict, base + "Green", g);
    PlistDocument::addReal(dict, base + "Blue", b);
    PlistDocument::addReal(dict, base + "Alpha", a);
}

} // namespace

void EndingParticle::writeTexture(const std::filesystem::path& path) {
    // White, so the particle colours tint it: a rounded star with a soft halo.
    Canvas canvas(32, 32);
    cairo_t* cr = canvas.context();
    shapes::glow(cr, 16.0, 16.0, 16.0, Colour{1.0, 1.0, 1.0, 0.35});
    shapes::star(cr, 16.0, 16.0, 13.0, 6.0, 5, -std::numbers::pi / 2.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2.0);
    cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 1.0);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    canvas.writePng(path);
}

void EndingParticle::write(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    writeTexture(folder / kTexture);

    PlistDocument document;
    const pugi::xml_node d = document.root();
    // Emitter: a wide strip above the screen, endless, falling straight down.
    PlistDocument::addInteger(d, "maxParticles", 120);
    PlistDocument::addReal(d, "duration", -1.0);
    PlistDocument::addInteger(d, "emitterType", 0);
    PlistDocument::addReal(d, "angle", 270.0);
    PlistDocument::addReal(d, "angleVariance", 20.0);
    PlistDocument::addReal(d, "speed", 70.0);
    PlistDocument::addReal(d, "speedVariance", 30.0);
    PlistDocument::addReal(d, "gravityx", 0.0);
    PlistDocument::addReal(d, "gravityy", -25.0);
    PlistDocument::addReal(d, "radialAcceleration", 0.0);
    PlistDocument::addReal(d, "radialAccelVariance", 0.0);
    PlistDocument::addReal(d, "tangentialAcceleration", 0.0);
    PlistDocument::addReal(d, "tangentialAccelVariance", 8.0);
    PlistDocument::addReal(d, "particleLifespan", 6.0);
    PlistDocument::addReal(d, "particleLifespanVariance", 1.0);
    PlistDocument::addReal(d, "sourcePositionx", 0.0);
    PlistDocument::addReal(d, "sourcePositiony", 0.0);
    PlistDocument::addReal(d, "sourcePositionVariancex", 170.0);
    PlistDocument::addReal(d, "sourcePositionVariancey", 20.0);
    // Bright stars: red stays full and green high, so every draw of the
    // variances is a gold, a lemon, a peach, a pink or nearly white, never
    // the browns and greys that free variance on all three channels mixes.
    colour(d, "startColor", 1.0, 0.85, 0.55, 1.0);
    colour(d, "startColorVariance", 0.0, 0.15, 0.45, 0.0);
    colour(d, "finishColor", 1.0, 0.9, 0.7, 0.6);
    colour(d, "finishColorVariance", 0.0, 0.1, 0.3, 0.2);
    PlistDocument::addReal(d, "startParticleSize", 18.0);
    PlistDocument::addReal(d, "startParticleSizeVariance", 8.0);
    PlistDocument::addReal(d, "finishParticleSize", 12.0);
    PlistDocument::addReal(d, "finishParticleSizeVariance", 6.0);
    PlistDocument::addReal(d, "rotationStart", 0.0);
    PlistDocument::addReal(d, "rotationStartVariance", 180.0);
    PlistDocument::addReal(d, "rotationEnd", 360.0);
    PlistDocument::addReal(d, "rotationEndVariance", 360.0);
    // Radial mode is not used; its keys stay at their neutral values.
    PlistDocument::addReal(d, "maxRadius", 0.0);
    PlistDocument::addReal(d, "maxRadiusVariance", 0.0);
    PlistDocument::addReal(d, "minRadius", 0.0);
    PlistDocument::addReal(d, "minRadiusVariance", 0.0);
    PlistDocument::addReal(d, "rotatePerSecond", 0.0);
    PlistDocument::addReal(d, "rotatePerSecondVariance", 0.0);
    PlistDocument::addInteger(d, "blendFuncSource", kSrcAlpha);
    PlistDocument::addInteger(d, "blendFuncDestination", kOneMinusSrcAlpha);
    PlistDocument::addString(d, "textureFileName", kTexture);
    document.save(folder / kPlist);
}

} // namespace aerilo::assetgen
