#include "art/TitleFrames.h"

#include "art/ButtonPainter.h"
#include "art/CaptionStyles.h"
#include "art/CloudPainter.h"
#include "art/HeroPainter.h"
#include "art/IconPainter.h"
#include "art/LandPainter.h"
#include "art/Palette.h"
#include "art/StageTheme.h"
#include "common/Random.h"
#include "common/Shapes.h"
#include "common/TextPainter.h"

#include <cmath>
#include <numbers>

namespace aerilo::assetgen {

namespace {

constexpr double pi = std::numbers::pi;
using Tone = ButtonPainter::Tone;

void titleSky(cairo_t* cr, double w, double h) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0.0, 0.0, 0.0, h);
    rgb(0x3FA4F0).addStop(sky, 0.0);
    rgb(0x8ED2FF).addStop(sky, 0.5);
    rgb(0xFFF0D0).addStop(sky, 1.0);
    cairo_rectangle(cr, 0.0, 0.0, w, h);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // Sun rays fanning from the upper left.
    for (int i = 0; i < 14; ++i) {
        const double a = i * pi / 14.0 - 0.1;
        cairo_move_to(cr, w * 0.1, h * 0.08);
        cairo_arc(cr, w * 0.1, h * 0.08, h * 1.4, a, a + pi / 28.0);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1.0, 1.0, 0.95, 0.12);
    cairo_fill(cr);
    shapes::glow(cr, w * 0.1, h * 0.08, w * 0.7, rgb(0xFFF4C0, 0.8));
    // Distant clouds.
    CloudPainter::Look look;
    look.top = palette::white.withAlpha(0.8);
    look.bottom = rgb(0xDDF1FF, 0.7);
    Random random(5);
    for (int i = 0; i < 5; ++i) {
        const double cw = random.uniform(160.0, 260.0);
        CloudPainter::paint(cr,
                            CloudPainter::cloud(random.uniform(-40.0, w - 100.0),
                                                random.uniform(h * 0.25, h * 0.6), cw, cw * 0.4,
                                                40 + i, 4, 0.0),
                            look);
    }
}

// The title scales its foreground to the screen's height (568 points to the
// full height): on the squattest screen, 3:4 (427 points high), it must still
// be 320 points wide, so 426 points of picture, 852 pixels, at the least.
constexpr int kTitleForegroundW = 880;
// The width the land and the hero are laid out on, in the middle.
constexpr double kTitleScene = 760.0;

// The foreground laid over the sky: a snowy peak behind a sea of clouds and
// the hero flying up in the upper right. Wider than the screen, because the
// title scales it to the screen's height.
void titleForeground(cairo_t* cr, double w, double h) {
    // The land and the hero are laid out on the middle kTitleScene pixels;
    // the clouds run the whole width.
    const double left = (w - kTitleScene) / 2.0;
    StageTheme theme = StageTheme::forStage(2);
    cairo_save(cr);
    cairo_translate(cr, left + kTitleScene * 0.02, h * 0.42);
    LandPainter::mountain(cr, theme, 3, 560.0, 380.0);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, left + kTitleScene * 0.5, h * 0.56);
    LandPainter::mountain(cr, theme, 1, 420.0, 220.0);
    cairo_restore(cr);

    CloudPainter::Look back;
    back.top = palette::white;
    back.bottom = rgb(0xE2F1FF);
    back.shade = palette::cloudShade.withAlpha(0.6);
    back.highlight = palette::white.withAlpha(0.6);
    CloudPainter::Look front = back;
    front.outline = palette::ink.withAlpha(0.0);
    for (int row = 0; row < 3; ++row) {
        const double top = h * (0.62 + row * 0.08);
        auto puffs = CloudPainter::bank(w, top, top + h * 0.12, 60 + row, 6 + row);
        for (double x = 0.0; x <= w; x += 60.0) {
            puffs.push_back({x, h, h - top - 40.0});
        }
        CloudPainter::Look look = row == 2 ? front : back;
        look.top = look.top.mix(rgb(0xCFE8FF), 0.3 - row * 0.15);
        CloudPainter::paint(cr, puffs, look);
    }

    // The hero, big, climbing to the upper right with a streak behind him.
    cairo_save(cr);
    cairo_translate(cr, left + kTitleScene * 0.73, h * 0.17);
    cairo_move_to(cr, -90.0, 150.0);
    cairo_curve_to(cr, -200.0, 240.0, -300.0, 250.0, -380.0, 330.0);
    cairo_set_line_width(cr, 26.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.6);
    cairo_stroke(cr);
    cairo_scale(cr, 2.3, 2.3);
    cairo_translate(cr, -60.0, -60.0);
    HeroPainter::paint(cr, {.tilt = -12.0,
                            .tailAngle = -30.0,
                            .armLift = 0.6,
                            .eyes = HeroPainter::Eyes::Happy,
                            .ride = HeroPainter::Ride::Rising});
    cairo_restore(cr);
}

void logo(cairo_t* cr, const ArtContext& art, double w, double h) {
    const TextPainter text(cr);
    // A cloud plate behind the name.
    CloudPainter::Look plate;
    plate.top = palette::white;
    plate.bottom = rgb(0xDDEEFF);
    plate.outline = palette::ink;
    plate.outlineWidth = 5.0;
    plate.shade = palette::cloudShade.withAlpha(0.5);
    CloudPainter::paint(cr, CloudPainter::cloud(10.0, 20.0, w - 20.0, h * 0.78, 77, 6, 5.0), plate);
    TextStyle name = captions::headline(art, 130.0, rgb(0xFFB347), rgb(0xF2522E));
    name.strokes = {{palette::white, 22.0}, {palette::ink, 12.0}};
    name.letterSpacing = -4.0;
    name = text.fit("翔雲丸", name, w - 40.0, h * 0.62);
    text.drawCentred("翔雲丸", w / 2.0, h * 0.44, name);
    // The romanised name on a ribbon.
    const double ribbonY = h - 50.0;
    shapes::roundedRect(cr, w * 0.27, ribbonY - 6.0, w * 0.46, 44.0, 22.0);
    shapes::strokeRound(cr, 6.0, palette::ink, true);
    shapes::fillVertical(cr, ribbonY - 6.0, ribbonY + 38.0, rgb(0x8AD8FF), rgb(0x3C95E6));
    TextStyle latin = captions::outlined(art, 28.0);
    latin.font = &art.label;
    latin.letterSpacing = 6.0;
    text.drawCentred("AERILO", w / 2.0, ribbonY + 16.0, latin);
}

void newBadge(cairo_t* cr, const ArtContext& art, double w, double h) {
    // A starburst squashed to the badge's shape; the path keeps the squash.
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, 1.0, h / w);
    shapes::star(cr, 0.0, 0.0, w * 0.5 - 4.0, w * 0.4, 14, 0.0);
    cairo_restore(cr);
    shapes::strokeRound(cr, 5.0, palette::ink, true);
    shapes::fillVertical(cr, 0.0, h, palette::coral, palette::coralDeep);
    const TextPainter text(cr);
    TextStyle style = captions::outlined(art, h * 0.42);
    style.font = &art.label;
    text.drawCentred("NEW", w / 2.0, h / 2.0, style);
}

FrameDrawing pillFrame(std::string name, int w, int h, std::string caption, Tone tone,
                       ButtonPainter::Icon icon = {}) {
    return {std::move(name), w, h, [w, h, caption, tone, icon](cairo_t* cr, const ArtContext& art) {
                ButtonPainter::pill(cr, art, w, h, caption, tone, icon);
            }};
}

FrameDrawing roundFrame(std::string name, int size, Tone tone, ButtonPainter::Icon icon) {
    return {std::move(name), size, size, [size, tone, icon](cairo_t* cr, const ArtContext&) {
                ButtonPainter::round(cr, size, tone, icon);
            }};
}

} // namespace

FrameList titleFrames() {
    FrameList frames;
    frames.push_back({"title_back_1.png", 640, 960,
                      [](cairo_t* cr, const ArtContext&) { titleSky(cr, 640, 960); }});
    frames.push_back(
        {"title_back_2.png", kTitleForegroundW, 1136,
         [](cairo_t* cr, const ArtContext&) { titleForeground(cr, kTitleForegroundW, 1136); }});
    frames.push_back({"title_title.png", 460, 280,
                      [](cairo_t* cr, const ArtContext& art) { logo(cr, art, 460, 280); }});
    frames.push_back({"title_new.png", 84, 52,
                      [](cairo_t* cr, const ArtContext& art) { newBadge(cr, art, 84, 52); }});
    frames.push_back(
        pillFrame("title_btn_start.png", 280, 104, "スタート", Tone::Orange, IconPainter::play));
    frames.push_back(pillFrame("title_btn_worldranking.png", 280, 104, "ランキング", Tone::Blue));
    frames.push_back(pillFrame("title_btn_velmor.png", 280, 90, "Velmorのアプリ", Tone::Purple));
    frames.push_back(roundFrame("title_icon_speaker_on.png", 80, Tone::Green,
                                [](cairo_t* cr, double x, double y, double s, const Colour& c) {
                                    IconPainter::speaker(cr, x, y, s, true, c);
                                }));
    frames.push_back(roundFrame("title_icon_speaker_off.png", 80, Tone::Grey,
                                [](cairo_t* cr, double x, double y, double s, const Colour& c) {
                                    IconPainter::speaker(cr, x, y, s, false, c);
                                }));
    frames.push_back(roundFrame("title_icon_twitter.png", 80, Tone::Blue, IconPainter::bird));
    frames.push_back(roundFrame("title_icon_help.png", 80, Tone::Orange, IconPainter::question));
    return frames;
}

FrameList titlePlainImages() {
    FrameList images;
    images.push_back(pillFrame("title_btn_moreapps.png", 280, 90, "おすすめアプリ", Tone::Pink));
    return images;
}

} // namespace aerilo::assetgen
