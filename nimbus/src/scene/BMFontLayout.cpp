#include "BMFontLayout.h"

#include "LabelAlignmentOffsets.h"
#include "nimbus/scene/BMFontConfiguration.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace nimbus {

namespace {

// Pen places are 64-bit: the font's numbers each fit an int, but a line of
// large advances, kerning and offsets added up need not.
using PenPixels = std::int64_t;

struct PlacedGlyph {
    char32_t codePoint;
    const BMFontGlyph* glyph;
    PenPixels penX; // page pixels from the line's start
};

struct TextLine {
    std::vector<PlacedGlyph> glyphs;
    PenPixels width = 0; // the advances, page pixels
};

// Breaks text into lines of placed glyphs, at '\n' and, when a maximum width
// is given, after the last space that keeps a line inside it (or inside a
// word that alone is too wide).
class LineBreaker {
public:
    LineBreaker(const BMFontDefinition& font, float maxWidthPixels)
        : font_(font), maxWidth_(maxWidthPixels) {}

    std::vector<TextLine> run(std::u32string_view text) {
        for (const char32_t codePoint : text) {
            if (codePoint == U'\n') {
                newLine();
                continue;
            }
            const BMFontGlyph* glyph = font_.findGlyph(codePoint);
            if (glyph) {
                place(codePoint, *glyph);
            }
        }
        lines_.back().width = pen_;
        return std::move(lines_);
    }

private:
    void place(char32_t codePoint, const BMFontGlyph& glyph) {
        PenPixels kerning = previous_ ? font_.kerningBetween(*previous_, codePoint) : 0;
        while (overflows(codePoint, glyph, kerning)) {
            if (lastSpace_) {
                moveLastWordDown();
                if (!previous_) {
                    kerning = 0;
                }
            } else {
                newLine();
                kerning = 0;
            }
        }
        const PenPixels x = pen_ + kerning;
        if (codePoint == U' ') {
            lastSpace_ = lines_.back().glyphs.size();
        }
        lines_.back().glyphs.push_back({codePoint, &glyph, x});
        pen_ = x + glyph.xAdvance;
        previous_ = codePoint;
    }

    bool overflows(char32_t codePoint, const BMFontGlyph& glyph, PenPixels kerning) const {
        return maxWidth_ > 0.0f && codePoint != U' ' && !lines_.back().glyphs.empty() &&
               static_cast<float>(pen_ + kerning + glyph.xAdvance) > maxWidth_;
    }

    void newLine() {
        lines_.back().width = pen_;
        lines_.emplace_back();
        pen_ = 0;
        previous_.reset();
        lastSpace_.reset();
    }

    // The glyphs after the line's last space start the next line; the space
    // itself goes.
    void moveLastWordDown() {
        TextLine& line = lines_.back();
        const std::size_t space = *lastSpace_;
        TextLine next;
        const PenPixels shift = space + 1 < line.glyphs.size() ? line.glyphs[space + 1].penX : pen_;
        for (std::size_t i = space + 1; i < line.glyphs.size(); ++i) {
            PlacedGlyph moved = line.glyphs[i];
            moved.penX -= shift;
            next.glyphs.push_back(moved);
        }
        line.width = line.glyphs[space].penX;
        line.glyphs.resize(space);
        if (next.glyphs.empty()) {
            previous_.reset();
        }
        pen_ -= shift;
        lastSpace_.reset();
        lines_.push_back(std::move(next));
    }

    const BMFontDefinition& font_;
    float maxWidth_;
    std::vector<TextLine> lines_{1};
    PenPixels pen_ = 0;
    std::optional<char32_t> previous_;
    std::optional<std::size_t> lastSpace_;
};

} // namespace

BMFontLayoutResult BMFontLayout::layOut(const BMFontConfiguration& font,
                                        const BMFontLayoutRequest& request) {
    const BMFontDefinition& definition = font.getDefinition();
    const float scale = request.contentScale;
    const std::vector<TextLine> lines =
        LineBreaker(definition, request.maxLineWidth * scale).run(request.text);

    PenPixels widestLine = 0;
    for (const TextLine& line : lines) {
        widestLine = std::max(widestLine, line.width);
    }
    const float lineHeight = static_cast<float>(definition.lineHeight) / scale;
    const Size textSize(static_cast<float>(widestLine) / scale,
                        lineHeight * static_cast<float>(lines.size()));

    BMFontLayoutResult result;
    result.contentSize =
        Size(request.dimensions.width > 0.0f ? request.dimensions.width : textSize.width,
             request.dimensions.height > 0.0f ? request.dimensions.height : textSize.height);
    const float blockTop =
        alignedStart(request.vAlignment, result.contentSize.height, textSize.height);

    for (std::size_t row = 0; row < lines.size(); ++row) {
        const TextLine& line = lines[row];
        const float lineLeft = alignedStart(request.hAlignment, result.contentSize.width,
                                            static_cast<float>(line.width) / scale);
        const float lineTop = blockTop + lineHeight * static_cast<float>(row);
        for (const PlacedGlyph& placed : line.glyphs) {
            const BMFontGlyph& glyph = *placed.glyph;
            if (glyph.width <= 0 || glyph.height <= 0) {
                continue;
            }
            const auto page = static_cast<std::size_t>(glyph.page);
            const Texture2D* texture = font.getPageTexture(page);
            const auto pageWidth = static_cast<float>(texture->getPixelsWide());
            const auto pageHeight = static_cast<float>(texture->getPixelsHigh());
            const float width = static_cast<float>(glyph.width) / scale;
            const float height = static_cast<float>(glyph.height) / scale;
            const float left =
                lineLeft + static_cast<float>(placed.penX + PenPixels{glyph.xOffset}) / scale;
            const float top =
                result.contentSize.height - lineTop - static_cast<float>(glyph.yOffset) / scale;
            LabelGlyphQuad quad;
            quad.codePoint = placed.codePoint;
            quad.page = page;
            quad.rect = Rect(left, top - height, width, height);
            quad.texRect = Rect((static_cast<float>(glyph.x) + request.imageOffset.x) / pageWidth,
                                (static_cast<float>(glyph.y) + request.imageOffset.y) / pageHeight,
                                static_cast<float>(glyph.width) / pageWidth,
                                static_cast<float>(glyph.height) / pageHeight);
            result.quads.push_back(quad);
        }
    }
    return result;
}

} // namespace nimbus
