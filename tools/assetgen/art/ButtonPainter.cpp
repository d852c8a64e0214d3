#include "art/ButtonPainter.h"

#include "art/Palette.h"
#include "common/TextPainter.h"

#include <numbers>

namespace aerilo::assetgen {

shapes::PanelStyle ButtonPainter::panelStyle(Tone tone, double height) {
    shapes::PanelStyle style;
    style.radius = height * 0.42;
    style.lipHeight = height * 0.09;
    style.rimWidth = height * 0.05;
    switch (tone) {
    case Tone::Orange:
        style.top = rgb(0xFFC15A);
        style.bottom = rgb(0xFF7E2E);
        style.lip = rgb(0xC4521B);
        break;
    case Tone::Blue:
        style.top = rgb(0x8AD8FF);
        style.bottom = rgb(0x3C95E6);
        style.lip = rgb(0x2462A6);
        break;
    case Tone::Green:
        style.top = rgb(0xA6EA6E);
        style.bottom = rgb(0x4DB43A);
        style.lip = rgb(0x2E7D25);
        break;
    case Tone::Pink:
        style.top = rgb(0xFF9DB4);
        style.bottom = rgb(0xF25C7E);
        style.lip = rgb(0xB23A5A);
        break;
    case Tone::Purple:
        style.top = rgb(0xC3A2FF);
        style.bottom = rgb(0x8759E0);
        style.lip = rgb(0x5A3AA0);
        break;
    case Tone::Grey:
        style.top = rgb(0xC9CFDA);
        style.bottom = rgb(0x8E97A8);
        style.lip = rgb(0x5E6678);
        break;
    case Tone::Cream:
        style.top = palette::cream;
        style.bottom = palette::creamDeep;
        style.lip = rgb(0xD9A75A);
        style.rim = rgb(0xFFFFFF);
        break;
    }
    return style;
}

TextStyle ButtonPainter::captionStyle(const ArtContext& art, double size, Tone tone) {
    TextStyle style;
    style.font = &art.caption;
    style.size = size;
    if (tone == Tone::Cream) {
        style.top = palette::ink.lighter(0.15);
        style.bottom = palette::ink;
        style.strokes = {{palette::white, size * 0.09}};
    } else {
        style.top = palette::white;
        style.bottom = rgb(0xEEF4FF);
        style.strokes = {{palette::ink, size * 0.12}};
        style.shadow = panelStyle(tone, 10.0).lip.withAlpha(0.9);
        style.shadowDy = size * 0.08;
    }
    return style;
}

namespace {

// Where a pill's icon and caption go.
struct PillLayout {
    double body;
    double centreY;
    double iconSize;
    double iconX;
    double textLeft;
    double textRight;
};

PillLayout pillLayout(double w, double h, const shapes::PanelStyle& style, bool withIcon) {
    PillLayout layout{};
    layout.body = h - 8.0 - style.lipHeight;
    layout.centreY = 4.0 + layout.body / 2.0;
    layout.textLeft = 4.0 + style.radius * 0.5;
    if (withIcon) {
        layout.iconSize = layout.body * 0.62;
        layout.iconX = 4.0 + style.radius * 0.55 + layout.iconSize / 2.0;
        layout.textLeft = layout.iconX + layout.iconSize / 2.0 + layout.body * 0.08;
    }
    layout.textRight = w - 4.0 - style.radius * 0.5;
    return layout;
}

TextStyle fittedCaption(cairo_t* cr, const ArtContext& art, const PillLayout& layout,
                        std::string_view caption, ButtonPainter::Tone tone, double largest) {
    TextStyle style = ButtonPainter::captionStyle(art, layout.body * 0.52, tone);
    if (largest > 0.0 && largest < style.size) {
        style.size = largest;
    }
    return TextPainter(cr).fit(caption, style, layout.textRight - layout.textLeft,
                               layout.body * 0.8);
}

} // namespace

double ButtonPainter::pillCaptionSize(cairo_t* cr, const ArtContext& art, double w, double h,
                                      std::string_view caption, Tone tone, bool withIcon) {
    const PillLayout layout = pillLayout(w, h, panelStyle(tone, h), withIcon);
    return fittedCaption(cr, art, layout, caption, tone, 0.0).size;
}

void ButtonPainter::pill(cairo_t* cr, const ArtContext& art, double w, double h,
                         std::string_view caption, Tone tone, const Icon& icon,
                         double largestCaption) {
    const shapes::PanelStyle style = panelStyle(tone, h);
    // Outline first: a thin ink ring keeps buttons readable on any background.
    shapes::roundedRect(cr, 1.5, 1.5, w - 3.0, h - 3.0, style.radius + 1.5);
    palette::ink.apply(cr);
    cairo_fill(cr);
    shapes::panel(cr, 4.0, 4.0, w - 8.0, h - 8.0, style);

    const PillLayout layout = pillLayout(w, h, style, static_cast<bool>(icon));
    if (icon) {
        const Colour iconColour = tone == Tone::Cream ? palette::ink : palette::white;
        cairo_save(cr);
        // The icon gets a soft ink shadow like the caption.
        cairo_translate(cr, 0.0, layout.body * 0.04);
        icon(cr, layout.iconX, layout.centreY, layout.iconSize, style.lip);
        cairo_restore(cr);
        icon(cr, layout.iconX, layout.centreY, layout.iconSize, iconColour);
    }
    const TextStyle fitted = fittedCaption(cr, art, layout, caption, tone, largestCaption);
    TextPainter(cr).drawCentred(caption, (layout.textLeft + layout.textRight) / 2.0, layout.centreY,
                                fitted);
}

void ButtonPainter::round(cairo_t* cr, double size, Tone tone, const Icon& icon) {
    const shapes::PanelStyle style = panelStyle(tone, size);
    const double c = size / 2.0;
    const double lip = style.lipHeight;
    cairo_arc(cr, c, c, c - 1.5, 0.0, 2.0 * std::numbers::pi);
    palette::ink.apply(cr);
    cairo_fill(cr);
    const double r = c - 4.0;
    cairo_arc(cr, c, c + lip / 2.0, r - lip / 2.0, 0.0, 2.0 * std::numbers::pi);
    style.lip.apply(cr);
    cairo_fill(cr);
    const double faceY = c - lip / 2.0;
    cairo_arc(cr, c, faceY, r - lip / 2.0, 0.0, 2.0 * std::numbers::pi);
    shapes::fillVertical(cr, faceY - r, faceY + r, style.top, style.bottom, true);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    shapes::strokeRound(cr, style.rimWidth * 2.0, style.rim.withAlpha(0.9));
    cairo_restore(cr);
    shapes::ellipse(cr, c, faceY - r * 0.45, r * 0.6, r * 0.3);
    shapes::fillVertical(cr, faceY - r * 0.75, faceY - r * 0.15, Colour{1.0, 1.0, 1.0, 0.5},
                         Colour{1.0, 1.0, 1.0, 0.05});
    const double iconSize = r * 1.15;
    cairo_save(cr);
    cairo_translate(cr, 0.0, size * 0.03);
    icon(cr, c, faceY, iconSize, style.lip);
    cairo_restore(cr);
    icon(cr, c, faceY, iconSize, palette::white);
}

} // namespace aerilo::assetgen
