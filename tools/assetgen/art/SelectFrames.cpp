#include "art/SelectFrames.h"

#include "art/ButtonPainter.h"
#include "art/CaptionStyles.h"
#include "art/CloudPainter.h"
#include "art/IconPainter.h"
#include "art/LandPainter.h"
#include "art/Palette.h"
#include "art/SkyPainter.h"
#include "art/StageTheme.h"
#include "common/Random.h"
#include "common/Shapes.h"
#include "common/TextPainter.h"

#include <numbers>
#include <string>

namespace aerilo::assetgen {

namespace {

constexpr double pi = std::numbers::pi;
constexpr int kCardW = 200;
constexpr int kCardH = 240;
constexpr double kCardRadius = 26.0;
// The readout band near the bottom where the game writes the best distance:
// the game puts the label's bottom 45.5 pixels above the card's bottom and
// its right end 14.5 pixels from the card's right edge; the label's font is
// 32 pixels high. The slot holds it with 4 pixels to spare each way.
constexpr double kSlotTop = kCardH - 45.5 - 32.0 - 4.0;
constexpr double kSlotBottom = kCardH - 45.5 + 4.0;
constexpr double kBandTop = kSlotTop - 8.0;
// The level name is drawn at the card's centre; its picture ends above the slot.
constexpr int kLevelNameW = 120;
constexpr int kLevelNameH = 76;

void selectBackdrop(cairo_t* cr, double w, double h) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0.0, 0.0, 0.0, h);
    rgb(0x6FC3F7).addStop(sky, 0.0);
    rgb(0xB5E3FF).addStop(sky, 0.6);
    rgb(0xFFF3DA).addStop(sky, 1.0);
    cairo_rectangle(cr, 0.0, 0.0, w, h);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // A quiet pattern of little stars and dots.
    Random random(17);
    for (int i = 0; i < 60; ++i) {
        const double x = random.uniform(0.0, w);
        const double y = random.uniform(0.0, h * 0.8);
        if (i % 3 == 0) {
            shapes::star(cr, x, y, 8.0, 3.0, 4, 0.0);
        } else {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, random.uniform(2.0, 4.0), 0.0, 2.0 * pi);
        }
    }
    cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.5);
    cairo_fill(cr);
}

void selectForeground(cairo_t* cr, double w, double h) {
    CloudPainter::Look look;
    look.top = palette::white;
    look.bottom = rgb(0xE2F1FF);
    look.shade = palette::cloudShade.withAlpha(0.6);
    look.highlight = palette::white.withAlpha(0.6);
    for (int row = 0; row < 2; ++row) {
        const double top = h * (0.05 + row * 0.3);
        auto puffs = CloudPainter::bank(w, top, top + h * 0.4, 90 + row, 5 + row);
        for (double x = 0.0; x <= w; x += 60.0) {
            puffs.push_back({x, h + 20.0, h - top - 40.0});
        }
        CloudPainter::Look rowLook = look;
        rowLook.top = look.top.mix(rgb(0xCFE8FF), row == 0 ? 0.35 : 0.0);
        cairo_save(cr);
        cairo_rectangle(cr, 0.0, 0.0, w, h);
        cairo_clip(cr);
        CloudPainter::paint(cr, puffs, rowLook);
        cairo_restore(cr);
    }
}

void heading(cairo_t* cr, const ArtContext& art, double w, double h) {
    // A ribbon with folded tails.
    const double body = h - 16.0;
    for (const double side : {-1.0, 1.0}) {
        const double x = side < 0 ? 6.0 : w - 6.0;
        cairo_move_to(cr, x, 26.0);
        cairo_line_to(cr, x - side * 70.0, 26.0);
        cairo_line_to(cr, x - side * 70.0, body + 8.0);
        cairo_line_to(cr, x, body + 8.0);
        cairo_line_to(cr, x - side * 22.0, (26.0 + body + 8.0) / 2.0);
        cairo_close_path(cr);
        shapes::strokeRound(cr, 7.0, palette::ink, true);
        rgb(0xC4521B).apply(cr);
        cairo_fill(cr);
    }
    shapes::roundedRect(cr, 46.0, 6.0, w - 92.0, body, 22.0);
    shapes::strokeRound(cr, 7.0, palette::ink, true);
    shapes::fillVertical(cr, 6.0, body + 6.0, rgb(0xFFC15A), rgb(0xFF7E2E));
    const TextPainter text(cr);
    const TextStyle style =
        text.fit("ステージセレクト", captions::outlined(art, 52.0), w - 140.0, body - 16.0);
    text.drawCentred("ステージセレクト", w / 2.0, 6.0 + body / 2.0, style);
}

void stageCard(cairo_t* cr, const ArtContext& art, int stage) {
    const StageTheme theme = StageTheme::forStage(stage);
    const double w = kCardW;
    const double h = kCardH;
    shapes::roundedRect(cr, 2.0, 2.0, w - 4.0, h - 4.0, kCardRadius);
    palette::ink.apply(cr);
    cairo_fill(cr);
    shapes::roundedRect(cr, 7.0, 7.0, w - 14.0, h - 14.0, kCardRadius - 5.0);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // A little window onto the stage's own landscape.
    SkyPainter::sky(cr, theme, w, h);
    cairo_save(cr);
    cairo_translate(cr, w * 0.02, h * 0.2);
    SkyPainter::light(cr, theme, 80.0);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, -30.0, kBandTop - 80.0);
    LandPainter::mountain(cr, theme, 3, 260.0, 110.0);
    cairo_restore(cr);
    // The readout band.
    cairo_rectangle(cr, 0.0, kBandTop, w, h - kBandTop);
    shapes::fillVertical(cr, kBandTop, h, palette::ink.withAlpha(0.78), palette::ink);
    cairo_restore(cr);
    shapes::strokeRound(cr, 6.0, palette::white);
    // The stage number on a tab at the top.
    const TextPainter text(cr);
    // The stage number at the top right; the clear mark takes the top left.
    TextStyle tab = captions::outlined(art, 18.0);
    tab.font = &art.label;
    tab.letterSpacing = 1.0;
    const std::string label = "STAGE " + std::to_string(stage);
    const double labelWidth = text.measure(label, tab).width;
    text.drawCentred(label, w - 14.0 - labelWidth / 2.0, 27.0, tab);
    // The slot where the distance goes, with its heading at the left end.
    shapes::roundedRect(cr, 12.0, kSlotTop, w - 24.0, kSlotBottom - kSlotTop, 12.0);
    cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.1);
    cairo_fill(cr);
    TextStyle best = captions::body(art, 15.0, palette::white.withAlpha(0.75));
    best.font = &art.label;
    text.drawCentred("BEST", 38.0, (kSlotTop + kSlotBottom) / 2.0, best);
}

void levelName(cairo_t* cr, const ArtContext& art, int stage, double w, double h) {
    static const char* const names[] = {"壱", "弐", "参", "帝", "龍"};
    const StageTheme theme = StageTheme::forStage(stage);
    const TextPainter text(cr);
    TextStyle style =
        captions::headline(art, 80.0, palette::white, theme.hazeTop.mix(rgb(0xFFE6A0), 0.5));
    style.strokes = {{palette::white, 12.0}, {palette::ink, 7.0}};
    style.shadow = theme.landNear.darker(0.3).withAlpha(0.8);
    style.shadowDy = 6.0;
    text.drawCentred(names[stage - 1], w / 2.0, h / 2.0,
                     text.fit(names[stage - 1], style, w - 8.0, h - 8.0));
}

void lockVeil(cairo_t* cr, double w, double h) {
    shapes::roundedRect(cr, 7.0, 7.0, w - 14.0, h - 14.0, kCardRadius - 5.0);
    cairo_set_source_rgba(cr, 0.1, 0.12, 0.25, 0.6);
    cairo_fill(cr);
    IconPainter::padlock(cr, w / 2.0, h / 2.0 - 10.0, 110.0, palette::sunny, rgb(0xD5DAE6),
                         palette::ink);
}

void clearMark(cairo_t* cr, const ArtContext& art, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, -0.18);
    shapes::roundedRect(cr, -w / 2.0 + 8.0, -h / 2.0 + 8.0, w - 16.0, h - 16.0, 12.0);
    shapes::strokeRound(cr, 6.0, palette::ink, true);
    shapes::fillVertical(cr, -h / 2.0, h / 2.0, palette::coral, palette::coralDeep, true);
    shapes::strokeRound(cr, 2.5, palette::sunny);
    const TextPainter text(cr);
    TextStyle style = captions::outlined(art, 28.0);
    text.drawCentred("クリア", 0.0, 0.0, text.fit("クリア", style, w - 34.0, h - 24.0));
    cairo_restore(cr);
}

} // namespace

FrameList selectFrames() {
    FrameList frames;
    frames.push_back({"main_select_back_1.png", 640, 960,
                      [](cairo_t* cr, const ArtContext&) { selectBackdrop(cr, 640, 960); }});
    frames.push_back({"main_select_back_2.png", 640, 300,
                      [](cairo_t* cr, const ArtContext&) { selectForeground(cr, 640, 300); }});
    frames.push_back({"main_select_title.png", 520, 104,
                      [](cairo_t* cr, const ArtContext& art) { heading(cr, art, 520, 104); }});
    for (int stage = 1; stage <= 5; ++stage) {
        frames.push_back(
            {"main_select_stage_" + std::to_string(stage) + ".png", kCardW, kCardH,
             [stage](cairo_t* cr, const ArtContext& art) { stageCard(cr, art, stage); }});
        frames.push_back({"main_select_stage_text_" + std::to_string(stage) + ".png", kLevelNameW,
                          kLevelNameH, [stage](cairo_t* cr, const ArtContext& art) {
                              levelName(cr, art, stage, kLevelNameW, kLevelNameH);
                          }});
    }
    frames.push_back({"main_select_stage_lock.png", kCardW, kCardH,
                      [](cairo_t* cr, const ArtContext&) { lockVeil(cr, kCardW, kCardH); }});
    frames.push_back({"main_select_clear.png", 92, 50,
                      [](cairo_t* cr, const ArtContext& art) { clearMark(cr, art, 92, 50); }});
    // Narrow enough to keep clear of the loading panel's start button, which
    // lies over the lower right when a stage is picked.
    frames.push_back({"main_select_titleback.png", 200, 84, [](cairo_t* cr, const ArtContext& art) {
                          ButtonPainter::pill(cr, art, 200, 84, "タイトルへ",
                                              ButtonPainter::Tone::Blue, IconPainter::house);
                      }});
    return frames;
}

} // namespace aerilo::assetgen
