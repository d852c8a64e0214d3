#pragma once

#include "nimbus/base/Color.h"

#include <SDL_ttf.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nimbus {

// One line of text drawn by SDL_ttf: straight-alpha RGBA, rows top to bottom.
struct TrueTypeLineImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// One opened font file, shared by every size of it: SDL_ttf's face is set to
// the size (and outline) of whichever font uses it next, which costs far less
// than reading and opening the file again for each new size.
class TrueTypeFace {
public:
    // nullptr, with a logged error, when SDL_ttf cannot start or cannot read
    // the file as a font.
    static std::shared_ptr<TrueTypeFace> open(const std::string& fullPath);

    ~TrueTypeFace();
    TrueTypeFace(const TrueTypeFace&) = delete;
    TrueTypeFace& operator=(const TrueTypeFace&) = delete;

    // The face at `pixelSize` and `outline`; nullptr (logged) when SDL_ttf
    // cannot size it.
    TTF_Font* at(int pixelSize, int outline);
    const std::string& getPath() const { return path_; }

private:
    TrueTypeFace(TTF_Font* font, std::string path, std::vector<std::uint8_t> bytes)
        : bytes_(std::move(bytes)), font_(font), path_(std::move(path)) {}

    // The file's bytes, which the face reads from for as long as it is open.
    std::vector<std::uint8_t> bytes_;
    TTF_Font* font_;
    std::string path_;
    int pixelSize_ = -1;
};

// An SDL_ttf font at one pixel size. Outline widths are in pixels; an
// outlined line is 2 x outline larger each way, its glyphs moved by the outline.
class TrueTypeFont {
public:
    // nullptr, with a logged error, when SDL_ttf cannot start or cannot read
    // the file as a font.
    static std::shared_ptr<TrueTypeFont> open(const std::string& fullPath, int pixelSize);
    // The font of an already opened face; nullptr when `face` is.
    static std::shared_ptr<TrueTypeFont> withFace(std::shared_ptr<TrueTypeFace> face,
                                                  int pixelSize);

    ~TrueTypeFont() = default;
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    int getPixelSize() const { return pixelSize_; }
    // The height of one line's box, and the distance from one line to the next.
    int lineBoxHeight(int outline) const;
    int lineSkip() const;
    // 0 for an empty line, or (logged) when SDL_ttf cannot measure it.
    int lineWidth(const std::string& line, int outline);
    // With an outline, only the stroke around the glyphs. Empty for an empty
    // line, or (logged) when SDL_ttf cannot draw it.
    TrueTypeLineImage render(const std::string& line, const Color4B& color, int outline);

private:
    TrueTypeFont(std::shared_ptr<TrueTypeFace> face, int pixelSize)
        : face_(std::move(face)), pixelSize_(pixelSize) {}

    std::shared_ptr<TrueTypeFace> face_;
    int pixelSize_;
};

} // namespace nimbus
