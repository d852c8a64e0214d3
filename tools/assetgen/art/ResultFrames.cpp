#include "art/ResultFrames.h"

#include "art/ButtonPainter.h"
#include "art/CaptionStyles.h"
#include "art/CloudPainter.h"
#include "art/IconPainter.h"
#include "art/Palette.h"
#include "common/Random.h"
#include "common/Shapes.h"
#include "common/TextPainter.h"

#include <numbers>

namespace aerilo::assetgen {

namespace {

constexpr double pi = std::numbers::pi;
// The detail panel: 316 of the screen's 320 points wide.
constexpr int kResultPanelW = 632;
constexpr int kResultPanelH = 244;
// The band along the panel's bottom where the numbers stand, in pixels.
constexpr double kResultFloor = 22.0;
// The divider between this run (centred) and the best (at the right), as a
// fraction of the panel's width: between "100%" of either.
constexpr double kResultDivider = 0.715;
using Tone = ButtonPainter::Tone;

void resultBackdrop(cairo_t* cr, double w, double h) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0.0, 0.0, 0.0, h);
    rgb(0x5B7BE0).addStop(sky, 0.0);
    rgb(0xA7B8FF).addStop(sky, 0.45);
    rgb(0xFFD6B0).addStop(sky, 1.0);
    cairo_rectangle(cr, 0.0, 0.0, w, h);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // A fan of light behind the panel.
    for (int i = 0; i < 18; ++i) {
        const double a = i * pi / 9.0;
        cairo_move_to(cr, w / 2.0, h * 0.32);
        cairo_arc(cr, w / 2.0, h * 0.32, h, a, a + pi / 18.0);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.1);
    cairo_fill(cr);
    shapes::glow(cr, w / 2.0, h * 0.32, w * 0.7, rgb(0xFFF4D0, 0.45));
    // Clouds along the bottom, where the buttons stand.
    CloudPainter::Look look;
    look.top = palette::white;
    look.bottom = rgb(0xF3E6FF);
    look.shade = rgb(0xD0C0F0, 0.55);
    look.highlight = palette::white.withAlpha(0.5);
    for (int row = 0; row < 2; ++row) {
        const double top = h * (0.6 + row * 0.12);
        auto puffs = CloudPainter::bank(w, top, top + h * 0.14, 120 + row, 5 + row);
        for (double x = 0.0; x <= w; x += 60.0) {
            puffs.push_back({x, h + 40.0, h - top});
        }
        CloudPainter::Look rowLook = look;
        rowLook.top = look.top.mix(rgb(0xE0D8FF), row == 0 ? 0.4 : 0.0);
        cairo_save(cr);
        cairo_rectangle(cr, 0.0, 0.0, w, h);
        cairo_clip(cr);
        CloudPainter::paint(cr, puffs, rowLook);
        cairo_restore(cr);
    }
    // A few twinkles high up.
    Random random(8);
    for (int i = 0; i < 14; ++i) {
        shapes::star(cr, random.uniform(0.0, w), random.uniform(0.0, h * 0.5),
                     random.uniform(5.0, 11.0), 2.5, 4, 0.0);
        cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.7);
        cairo_fill(cr);
    }
}

// The panel behind the score: dark, because the game writes its numbers in
// white over it. The game stands this run's number in the middle and the
// best 10 points from the screen's right edge, both on the panel's bottom
// edge, and lays the new-record badge over its upper right: so the panel is
// nearly as wide as the screen, its bottom rim is thin with a floor just
// above it for the numbers to stand on, and the heading keeps to the left.
void detailPanel(cairo_t* cr, const ArtContext& art, double w, double h) {
    shapes::roundedRect(cr, 1.0, 1.0, w - 2.0, h - 2.0, 30.0);
    palette::ink.apply(cr);
    cairo_fill(cr);
    shapes::roundedRect(cr, 6.0, 6.0, w - 12.0, h - 10.0, 25.0);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    shapes::fillVertical(cr, 6.0, h - 4.0, rgb(0x3A4C8A), rgb(0x222E5C), true);
    cairo_rectangle(cr, 0.0, h - kResultFloor, w, kResultFloor);
    cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.09);
    cairo_fill(cr);
    cairo_restore(cr);
    shapes::strokeRound(cr, 3.0, palette::white.withAlpha(0.9));
    // A divider between this run and the best.
    cairo_move_to(cr, w * kResultDivider, 72.0);
    cairo_line_to(cr, w * kResultDivider, h - kResultFloor - 6.0);
    shapes::strokeRound(cr, 3.0, palette::white.withAlpha(0.25));
    const TextPainter text(cr);
    TextStyle head = captions::body(art, 26.0, palette::sunny);
    head.font = &art.label;
    head.letterSpacing = 4.0;
    const double headX = 150.0;
    text.drawCentred("RESULT", headX, 34.0, head);
    const double half = text.measure("RESULT", head).width / 2.0 + 22.0;
    for (const double x : {headX - half, headX + half}) {
        shapes::star(cr, x, 34.0, 9.0, 3.5, 5, -pi / 2.0);
        palette::sunny.apply(cr);
        cairo_fill(cr);
    }
}

void newRecord(cairo_t* cr, const ArtContext& art, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, 1.0, h / w);
    shapes::star(cr, 0.0, 0.0, w / 2.0 - 4.0, w * 0.4, 18, 0.0);
    cairo_restore(cr);
    shapes::strokeRound(cr, 6.0, palette::ink, true);
    shapes::fillVertical(cr, 0.0, h, rgb(0xFFE46A), rgb(0xFF9A1F));
    const TextPainter text(cr);
    TextStyle style =
        captions::headline(art, 44.0, palette::coral.lighter(0.3), palette::coralDeep);
    style.strokes = {{palette::white, 7.0}, {palette::ink, 4.0}};
    text.drawCentred("新記録！", w / 2.0, h / 2.0, text.fit("新記録！", style, w * 0.72, h * 0.6));
}

FrameDrawing pillFrame(std::string name, int w, int h, std::string caption, Tone tone,
                       ButtonPainter::Icon icon = {}) {
    return {std::move(name), w, h, [w, h, caption, tone, icon](cairo_t* cr, const ArtContext& art) {
                ButtonPainter::pill(cr, art, w, h, caption, tone, icon);
            }};
}

} // namespace

FrameList resultFrames() {
    FrameList frames;
    frames.push_back({"new/ending_back.png", 640, 960,
                      [](cairo_t* cr, const ArtContext&) { resultBackdrop(cr, 640, 960); }});
    frames.push_back({"new/ending_detailback.png", kResultPanelW, kResultPanelH,
                      [](cairo_t* cr, const ArtContext& art) {
                          detailPanel(cr, art, kResultPanelW, kResultPanelH);
                      }});
    frames.push_back({"new/ending_newrecord.png", 240, 110,
                      [](cairo_t* cr, const ArtContext& art) { newRecord(cr, art, 240, 110); }});
    frames.push_back(pillFrame("new/ending_btn_title.png", 176, 96, "タイトル", Tone::Blue));
    frames.push_back(pillFrame("new/ending_btn_retry.png", 176, 96, "リトライ", Tone::Orange));
    frames.push_back(pillFrame("new/ending_btn_twitter.png", 176, 96, "ツイート", Tone::Blue,
                               IconPainter::bird));
    // Centred over the title button, the leftmost of the row, whose centre is
    // 52 points from the screen's left edge: the button is under 104 points.
    frames.push_back(pillFrame("new/ending_btn_stageselect.png", 188, 84, "ステージ", Tone::Green,
                               IconPainter::grid));
    return frames;
}

} // namespace aerilo::assetgen
