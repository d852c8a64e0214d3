#include "art/HudFrames.h"

#include "art/ButtonPainter.h"
#include "art/CaptionStyles.h"
#include "art/HeroPainter.h"
#include "art/IconPainter.h"
#include "art/Palette.h"
#include "common/Shapes.h"
#include "common/TextPainter.h"

#include <numbers>

namespace aerilo::assetgen {

namespace {

constexpr double pi = std::numbers::pi;

// The capsule shared by the distance gauge's two images.
void gaugeShell(cairo_t* cr, double w, double h, bool full) {
    const double r = h / 2.0;
    shapes::roundedRect(cr, 1.0, 1.0, w - 2.0, h - 2.0, r);
    palette::ink.apply(cr);
    cairo_fill(cr);
    shapes::roundedRect(cr, 4.0, 4.0, w - 8.0, h - 8.0, r - 3.0);
    if (full) {
        cairo_pattern_t* fill = cairo_pattern_create_linear(4.0, 0.0, w - 4.0, 0.0);
        rgb(0x59D9FF).addStop(fill, 0.0);
        rgb(0x7CF08A).addStop(fill, 0.5);
        rgb(0xFFE14D).addStop(fill, 1.0);
        cairo_set_source(cr, fill);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(fill);
        cairo_save(cr);
        cairo_clip(cr);
        // Diagonal sheen stripes and a glossy top.
        for (double x = -h; x < w; x += h * 0.9) {
            cairo_move_to(cr, x, h);
            cairo_line_to(cr, x + h * 0.45, h);
            cairo_line_to(cr, x + h * 0.9, 0.0);
            cairo_line_to(cr, x + h * 0.45, 0.0);
            cairo_close_path(cr);
        }
        cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.18);
        cairo_fill(cr);
        cairo_rectangle(cr, 0.0, 4.0, w, h * 0.3);
        cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.35);
        cairo_fill(cr);
        cairo_restore(cr);
    } else {
        shapes::fillVertical(cr, 4.0, h - 4.0, rgb(0x1B2548, 0.85), rgb(0x33416E, 0.85), true);
        cairo_save(cr);
        cairo_clip(cr);
        for (const double t : {0.25, 0.5, 0.75}) {
            cairo_move_to(cr, 4.0 + (w - 8.0) * t, h * 0.3);
            cairo_line_to(cr, 4.0 + (w - 8.0) * t, h * 0.7);
        }
        shapes::strokeRound(cr, 2.0, palette::white.withAlpha(0.25));
        cairo_restore(cr);
        cairo_new_path(cr);
    }
    shapes::roundedRect(cr, 4.0, 4.0, w - 8.0, h - 8.0, r - 3.0);
    shapes::strokeRound(cr, 3.0, palette::white);
}

void stageTab(cairo_t* cr, double w, double h) {
    shapes::roundedRect(cr, 1.0, 1.0, w - 2.0, h - 2.0, h * 0.4);
    palette::ink.apply(cr);
    cairo_fill(cr);
    shapes::roundedRect(cr, 4.0, 4.0, w - 8.0, h - 8.0, h * 0.34);
    shapes::fillVertical(cr, 4.0, h - 4.0, rgb(0x3D5BA8), rgb(0x27366B), true);
    shapes::strokeRound(cr, 3.0, palette::white);
    // Two small stars as ornaments at the ends.
    for (const double x : {14.0, w - 14.0}) {
        shapes::star(cr, x, h / 2.0, 7.0, 3.0, 5, -pi / 2.0);
        palette::sunny.apply(cr);
        cairo_fill(cr);
    }
}

void tapToStart(cairo_t* cr, const ArtContext& art, double w, double h) {
    const TextPainter text(cr);
    TextStyle style = captions::headline(art, h * 0.62, palette::white, rgb(0xFFF1B8));
    style = text.fit("タップでスタート！", style, w - 80.0, h - 8.0);
    text.drawCentred("タップでスタート！", w / 2.0 + 26.0, h / 2.0, style);
    // A tap: a dot with two ripples.
    const double cx = 34.0;
    const double cy = h / 2.0;
    for (const double r : {26.0, 17.0}) {
        cairo_arc(cr, cx, cy, r, 0.0, 2.0 * pi);
        shapes::strokeRound(cr, 7.0, palette::ink.withAlpha(0.8), true);
        shapes::strokeRound(cr, 3.5, palette::white.withAlpha(r > 20.0 ? 0.6 : 0.9));
    }
    cairo_arc(cr, cx, cy, 8.0, 0.0, 2.0 * pi);
    shapes::strokeRound(cr, 5.0, palette::ink, true);
    palette::sunny.apply(cr);
    cairo_fill(cr);
}

void arrow(cairo_t* cr, double cx, double cy, double size, bool up, const Colour& colour) {
    const double d = up ? -1.0 : 1.0;
    cairo_move_to(cr, cx, cy + d * size);
    cairo_line_to(cr, cx + size * 0.8, cy + d * size * 0.1);
    cairo_line_to(cr, cx + size * 0.32, cy + d * size * 0.1);
    cairo_line_to(cr, cx + size * 0.32, cy - d * size);
    cairo_line_to(cr, cx - size * 0.32, cy - d * size);
    cairo_line_to(cr, cx - size * 0.32, cy + d * size * 0.1);
    cairo_line_to(cr, cx - size * 0.8, cy + d * size * 0.1);
    cairo_close_path(cr);
    shapes::strokeRound(cr, 6.0, palette::ink, true);
    shapes::fillVertical(cr, cy - size, cy + size, colour.lighter(0.3), colour);
}

void helpPage(cairo_t* cr, const ArtContext& art, double w, double h) {
    const TextPainter text(cr);
    // The card.
    shapes::roundedRect(cr, 4.0, 30.0, w - 8.0, h - 34.0, 36.0);
    palette::ink.apply(cr);
    cairo_fill(cr);
    shapes::roundedRect(cr, 10.0, 36.0, w - 20.0, h - 46.0, 30.0);
    shapes::fillVertical(cr, 36.0, h - 10.0, palette::cream, palette::creamDeep);
    // Title ribbon.
    shapes::roundedRect(cr, w * 0.2, 4.0, w * 0.6, 64.0, 32.0);
    shapes::strokeRound(cr, 8.0, palette::ink, true);
    shapes::fillVertical(cr, 4.0, 68.0, rgb(0xFFC15A), rgb(0xFF7E2E));
    text.drawCentred("あそびかた", w / 2.0, 36.0, captions::outlined(art, 38.0));

    // Two panels: hold to rise, let go to fall.
    const double panelY = 92.0;
    const double panelH = 270.0;
    const double panelW = (w - 60.0) / 2.0;
    for (int i = 0; i < 2; ++i) {
        const bool rise = i == 0;
        const double x = 20.0 + i * (panelW + 20.0);
        shapes::roundedRect(cr, x, panelY, panelW, panelH, 24.0);
        shapes::fillVertical(cr, panelY, panelY + panelH, rise ? rgb(0xBFEAFF) : rgb(0xD9F5C8),
                             rise ? rgb(0x8FD3FF) : rgb(0xA9E69A), true);
        shapes::strokeRound(cr, 4.0, palette::ink.withAlpha(0.6));
        cairo_save(cr);
        cairo_translate(cr, x + panelW / 2.0 - 86.0, panelY + 6.0);
        cairo_scale(cr, 1.3, 1.3);
        HeroPainter::Pose pose;
        if (rise) {
            pose = {.tilt = -10.0,
                    .tailAngle = -28.0,
                    .armLift = 0.6,
                    .eyes = HeroPainter::Eyes::Determined,
                    .ride = HeroPainter::Ride::Rising};
        } else {
            pose = {.bodyDy = 2.0,
                    .tilt = 6.0,
                    .tailAngle = 34.0,
                    .armLift = 0.9,
                    .eyes = HeroPainter::Eyes::Open,
                    .ride = HeroPainter::Ride::Falling};
        }
        HeroPainter::paint(cr, pose);
        cairo_restore(cr);
        arrow(cr, x + panelW - 34.0, panelY + 92.0, 28.0, rise,
              rise ? palette::sunnyDeep : palette::skyDeep);
        const TextStyle caption = captions::body(art, 30.0, palette::ink);
        text.drawCentred(rise ? "おしている間" : "はなすと", x + panelW / 2.0,
                         panelY + panelH - 66.0, caption);
        TextStyle accent = captions::outlined(art, 36.0);
        accent.top = accent.bottom = rise ? rgb(0xFF9A2E) : rgb(0x2E9BEF);
        accent.strokes = {{palette::white, 5.0}};
        text.drawCentred(rise ? "上昇！" : "下降！", x + panelW / 2.0, panelY + panelH - 24.0,
                         accent);
    }

    // Rules below.
    const double ruleY = panelY + panelH + 30.0;
    const TextStyle rule = captions::body(art, 30.0, palette::ink);
    // A thorn and an enemy-ish spark as the warning marker.
    cairo_save(cr);
    cairo_translate(cr, 56.0, ruleY + 36.0);
    shapes::star(cr, 0.0, 0.0, 26.0, 12.0, 8, -pi / 2.0);
    shapes::strokeRound(cr, 6.0, palette::ink, true);
    shapes::fillVertical(cr, -26.0, 26.0, rgb(0xB58CFF), rgb(0x6A3FC8));
    cairo_restore(cr);
    text.drawLines("トゲや敵に\nふれるとアウト！", w / 2.0 + 36.0, ruleY + 36.0, 40.0, rule);
    // The goal marker.
    cairo_save(cr);
    cairo_translate(cr, 56.0, ruleY + 136.0);
    cairo_move_to(cr, -8.0, 28.0);
    cairo_line_to(cr, -8.0, -28.0);
    shapes::strokeRound(cr, 7.0, palette::ink);
    cairo_move_to(cr, -6.0, -26.0);
    cairo_line_to(cr, 26.0, -14.0);
    cairo_line_to(cr, -6.0, -2.0);
    cairo_close_path(cr);
    shapes::strokeRound(cr, 5.0, palette::ink, true);
    palette::coral.apply(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    text.drawLines("ゴールまで\nたどりつこう！", w / 2.0 + 36.0, ruleY + 136.0, 40.0, rule);
}

void unlockPopup(cairo_t* cr, const ArtContext& art, double w, double h) {
    const TextPainter text(cr);
    shapes::roundedRect(cr, 4.0, 40.0, w - 8.0, h - 44.0, 40.0);
    palette::ink.apply(cr);
    cairo_fill(cr);
    shapes::roundedRect(cr, 11.0, 47.0, w - 22.0, h - 58.0, 33.0);
    shapes::fillVertical(cr, 47.0, h - 11.0, palette::cream, palette::creamDeep);
    // Sunburst behind the ribbon.
    cairo_save(cr);
    shapes::roundedRect(cr, 11.0, 47.0, w - 22.0, h - 58.0, 33.0);
    cairo_clip(cr);
    for (int i = 0; i < 16; ++i) {
        const double a0 = i * pi / 8.0;
        cairo_move_to(cr, w / 2.0, h * 0.55);
        cairo_arc(cr, w / 2.0, h * 0.55, w, a0, a0 + pi / 16.0);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1.0, 0.85, 0.4, 0.18);
    cairo_fill(cr);
    cairo_restore(cr);

    shapes::roundedRect(cr, w * 0.14, 6.0, w * 0.72, 72.0, 36.0);
    shapes::strokeRound(cr, 8.0, palette::ink, true);
    shapes::fillVertical(cr, 6.0, 78.0, rgb(0xFF9DB4), rgb(0xF25C7E));
    text.drawCentred("おめでとう！", w / 2.0, 42.0, captions::outlined(art, 40.0));

    text.drawLines("新しいステージ\n「帝」「龍」が\nあそべるようになったよ！", w / 2.0,
                   h * 0.5 + 14.0, 46.0, captions::body(art, 32.0, palette::ink));
    text.drawCentred("タップでとじる", w / 2.0, h - 36.0,
                     captions::body(art, 22.0, palette::inkSoft));
    // An opened padlock on each side.
    for (const double x : {56.0, w - 56.0}) {
        cairo_save(cr);
        cairo_translate(cr, x, h * 0.5 + 20.0);
        cairo_rotate(cr, x < w / 2.0 ? -0.25 : 0.25);
        IconPainter::padlock(cr, 0.0, 0.0, 60.0, palette::sunny, rgb(0xC9CFDA), palette::ink);
        cairo_restore(cr);
    }
}

// Full-screen backing of the help page; tapping anywhere closes it.
void helpBack(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0.0, 0.0, w, h);
    shapes::fillVertical(cr, 0.0, h, rgb(0x9ED8FF), rgb(0xE8F7FF));
    // Soft diagonal stripes.
    for (double x = -h; x < w; x += 80.0) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + 36.0, h);
        cairo_line_to(cr, x + 36.0 + h, 0.0);
        cairo_line_to(cr, x + h, 0.0);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.22);
    cairo_fill(cr);
}

} // namespace

FrameList hudFrames() {
    FrameList frames;
    frames.push_back({"main_frame_distance_empty.png", 300, 44,
                      [](cairo_t* cr, const ArtContext&) { gaugeShell(cr, 300, 44, false); }});
    frames.push_back({"main_frame_distance_full2.png", 300, 44,
                      [](cairo_t* cr, const ArtContext&) { gaugeShell(cr, 300, 44, true); }});
    // Wide enough for the caption between its two stars ("abc 12" too).
    frames.push_back({"main_frame_stage.png", 200, 52,
                      [](cairo_t* cr, const ArtContext&) { stageTab(cr, 200, 52); }});
    // The button's centre is as high as the meter's, 16 points under the top
    // of the screen: it must be less than 32 points tall to stay whole.
    frames.push_back({"main_frame_pause.png", 56, 56, [](cairo_t* cr, const ArtContext&) {
                          ButtonPainter::round(cr, 56, ButtonPainter::Tone::Blue,
                                               IconPainter::pause);
                      }});
    frames.push_back({"main_taptostart.png", 460, 84,
                      [](cairo_t* cr, const ArtContext& art) { tapToStart(cr, art, 460, 84); }});
    frames.push_back({"help_help.png", 560, 640,
                      [](cairo_t* cr, const ArtContext& art) { helpPage(cr, art, 560, 640); }});
    frames.push_back({"help_back.png", 640, 960,
                      [](cairo_t* cr, const ArtContext&) { helpBack(cr, 640, 960); }});
    frames.push_back({"main_select_popup.png", 540, 360,
                      [](cairo_t* cr, const ArtContext& art) { unlockPopup(cr, art, 540, 360); }});
    return frames;
}

} // namespace aerilo::assetgen
