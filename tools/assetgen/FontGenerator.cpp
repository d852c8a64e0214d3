#include "FontGenerator.h"

#include "art/Palette.h"
#include "assets/AssetNames.h"
#include "common/FontFace.h"
#include "fonts/BitmapFontBuilder.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace aerilo::assetgen {

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// The game names its fonts by file; the files are free fonts, shipped
// unmodified, each with its licence beside it.
void install(const std::filesystem::path& source, const std::filesystem::path& licence,
             const std::filesystem::path& target) {
    writeFile(target, readFile(source));
    const std::string note = target.filename().string() + " is an unmodified copy of " +
                             source.filename().string() + ", shipped under the licence below.\n\n";
    writeFile(target.string() + ".LICENSE.txt", note + readFile(licence));
}

std::vector<BitmapFontDesign::Glyph> glyphs(const std::string& characters) {
    std::vector<BitmapFontDesign::Glyph> out;
    for (const char c : characters) {
        out.push_back({static_cast<char32_t>(static_cast<unsigned char>(c)), std::string(1, c)});
    }
    return out;
}

TextStyle outlinedDigits(const FontFace& face, double size, const Colour& top, const Colour& bottom,
                         double outline) {
    TextStyle style;
    style.font = &face;
    style.size = size;
    style.top = top;
    style.bottom = bottom;
    style.strokes = {{palette::ink, outline}};
    return style;
}

// A bitmap font's file name without its ".fnt": the builder names the
// font file and its page after it.
std::string stemOf(const char* fontFile) {
    const std::string file(fontFile);
    return file.substr(0, file.rfind('.'));
}

} // namespace

void FontGenerator::run(const Options& options) {
    const std::filesystem::path fonts = options.resources / "fonts";
    std::filesystem::create_directories(fonts);
    install(options.captionFont, options.captionLicence, fonts / asset_names::FONT_CAPTION);
    install(options.labelFont, options.labelLicence, fonts / asset_names::FONT_LABEL);

    // The bitmap fonts are rendered from the game's own basic face.
    const FontFace face(fonts / asset_names::FONT_LABEL);
    const std::string digits = " 0123456789%";

    BitmapFontDesign distance{stemOf(asset_names::FONT_DISTANCE),
                              outlinedDigits(face, 34.0, palette::white, rgb(0xE0F0FF), 3.0),
                              glyphs(digits)};
    BitmapFontBuilder::build(distance, fonts);

    // The stage caption is written "abc N": together a, b and c read STAGE.
    BitmapFontDesign stage{stemOf(asset_names::FONT_STAGE),
                           outlinedDigits(face, 28.0, rgb(0xFFF6C0), rgb(0xFFCF3A), 3.0),
                           glyphs(digits)};
    stage.style.letterSpacing = 0.0;
    stage.glyphs.push_back({U'a', "ST"});
    stage.glyphs.push_back({U'b', "A"});
    stage.glyphs.push_back({U'c', "GE"});
    BitmapFontBuilder::build(stage, fonts);

    BitmapFontDesign clear{stemOf(asset_names::FONT_SELECT_CLEAR),
                           outlinedDigits(face, 30.0, rgb(0xFFF4A0), rgb(0xFFAE1F), 3.0),
                           glyphs(digits)};
    BitmapFontBuilder::build(clear, fonts);

    TextStyle white = outlinedDigits(face, 36.0, palette::white, palette::white, 2.0);
    white.strokes = {{palette::ink.withAlpha(0.6), 2.0}};
    white.shadow = palette::ink.withAlpha(0.35);
    white.shadowDy = 2.0;
    BitmapFontDesign time{stemOf(asset_names::FONT_TIME), white, glyphs(digits + ":.")};
    BitmapFontBuilder::build(time, fonts);
}

} // namespace aerilo::assetgen
