#pragma once

#include "art/ArtContext.h"
#include "common/Shapes.h"
#include "common/TextStyle.h"

#include <cairo.h>
#include <functional>
#include <string_view>

namespace aerilo::assetgen {

// The game's buttons: chunky pills and round icon buttons in a few tones,
// with white captions outlined in the ink colour.
class ButtonPainter {
public:
    enum class Tone { Orange, Blue, Green, Pink, Purple, Grey, Cream };
    using Icon = std::function<void(cairo_t*, double cx, double cy, double size, const Colour&)>;

    static shapes::PanelStyle panelStyle(Tone tone, double height);
    static TextStyle captionStyle(const ArtContext& art, double size, Tone tone);

    // A pill filling (0, 0, w, h); an icon, when given, sits at the left end.
    // The caption is as large as fits, but never above `largestCaption` when
    // that is given (buttons shown side by side share one caption size).
    static void pill(cairo_t* cr, const ArtContext& art, double w, double h,
                     std::string_view caption, Tone tone, const Icon& icon = {},
                     double largestCaption = 0.0);
    // The caption size `pill` would use, with or without an icon.
    static double pillCaptionSize(cairo_t* cr, const ArtContext& art, double w, double h,
                                  std::string_view caption, Tone tone, bool withIcon);
    // A round button filling (0, 0, size, size) with a white icon.
    static void round(cairo_t* cr, double size, Tone tone, const Icon& icon);
};

} // namespace aerilo::assetgen
