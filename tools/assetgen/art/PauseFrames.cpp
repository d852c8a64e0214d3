#include "art/PauseFrames.h"

#include "art/ButtonPainter.h"
#include "art/CaptionStyles.h"
#include "art/IconPainter.h"
#include "art/Palette.h"
#include "common/Shapes.h"
#include "common/TextPainter.h"

#include <algorithm>
#include <numbers>

namespace aerilo::assetgen {

namespace {

using Tone = ButtonPainter::Tone;

// The loading gauge's track, and the band it lies in (see loadingPanel).
constexpr double kGaugeW = 520.0;
constexpr double kGaugeH = 56.0;
constexpr int kLoadingPanelW = 640;
constexpr int kLoadingPanelH = 340;
// The start button stands at the screen's right edge and the stage select's
// back button (200 pixels) under the middle: narrow enough to stay apart.
constexpr int kStartW = 180;
constexpr int kStartH = 84;

constexpr int kPairW = 280;
constexpr int kPairH = 100;
constexpr const char* kBackToGame = "ゲームにもどる";
constexpr const char* kBackToTitle = "タイトルへ";
constexpr int kMakerW = 300;
constexpr int kMakerH = 84;
constexpr const char* kMakerApps = "Velmorのアプリ";

void pausePlate(cairo_t* cr, const ArtContext& art, double w, double h) {
    shapes::roundedRect(cr, 2.0, 2.0, w - 4.0, h - 4.0, h / 2.0 - 2.0);
    palette::ink.apply(cr);
    cairo_fill(cr);
    shapes::roundedRect(cr, 8.0, 8.0, w - 16.0, h - 16.0, h / 2.0 - 8.0);
    shapes::fillVertical(cr, 8.0, h - 8.0, rgb(0x3D5BA8), rgb(0x27366B), true);
    shapes::strokeRound(cr, 4.0, palette::white);
    IconPainter::pause(cr, 64.0, h / 2.0, 56.0, palette::white);
    const TextPainter text(cr);
    text.drawCentred("ポーズ中", w / 2.0 + 30.0, h / 2.0, captions::outlined(art, 50.0));
}

// The loading gauge: its track, and its bright, striped fill.
void gauge(cairo_t* cr, double x0, double y0, double w, double h, bool full) {
    const double r = h / 2.0;
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    shapes::roundedRect(cr, 1.0, 1.0, w - 2.0, h - 2.0, r);
    palette::ink.apply(cr);
    cairo_fill(cr);
    shapes::roundedRect(cr, 5.0, 5.0, w - 10.0, h - 10.0, r - 4.0);
    if (full) {
        shapes::fillVertical(cr, 5.0, h - 5.0, rgb(0xFFE46A), rgb(0xFF8A1F), true);
        cairo_save(cr);
        cairo_clip(cr);
        for (double x = -h; x < w; x += h) {
            cairo_move_to(cr, x, h);
            cairo_line_to(cr, x + h * 0.5, h);
            cairo_line_to(cr, x + h, 0.0);
            cairo_line_to(cr, x + h * 0.5, 0.0);
            cairo_close_path(cr);
        }
        cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.25);
        cairo_fill(cr);
        cairo_rectangle(cr, 0.0, 6.0, w, h * 0.28);
        cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.4);
        cairo_fill(cr);
        cairo_restore(cr);
    } else {
        shapes::fillVertical(cr, 5.0, h - 5.0, rgb(0x1B2548), rgb(0x33416E), true);
        cairo_new_path(cr);
    }
    shapes::roundedRect(cr, 5.0, 5.0, w - 10.0, h - 10.0, r - 4.0);
    shapes::strokeRound(cr, 3.5, palette::white);
    cairo_restore(cr);
}

// The loading panel is the gauge's empty picture: a band across the whole
// screen with the track in its middle. The game puts the gauge at 0.3 of the
// screen's height and the start button 1.3 button heights under it, at the
// screen's right edge, with the loading text to its left; the band reaches
// down past them and as far up, where it carries a heading. The gauge is
// drawn above the start button, so the band leaves a window of the button's
// own outline through which the button shows.
void loadingPanel(cairo_t* cr, const ArtContext& art, double w, double h) {
    cairo_rectangle(cr, 0.0, 0.0, w, h);
    palette::ink.apply(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, 0.0, 6.0, w, h - 12.0);
    shapes::fillVertical(cr, 6.0, h - 6.0, rgb(0x3D5BA8), rgb(0x27366B));
    for (const double y : {9.0, h - 9.0}) {
        cairo_move_to(cr, 0.0, y);
        cairo_line_to(cr, w, y);
    }
    shapes::strokeRound(cr, 3.0, palette::white.withAlpha(0.9));
    // Little stars along the top, like the result panel's.
    for (int i = 0; i < 9; ++i) {
        const double x = w * (i + 0.5) / 9.0;
        shapes::star(cr, x, 26.0, i % 2 == 0 ? 6.0 : 4.0, 2.4, 5, -std::numbers::pi / 2.0);
    }
    palette::sunny.withAlpha(0.7).apply(cr);
    cairo_fill(cr);
    const TextPainter text(cr);
    const double trackTop = (h - kGaugeH) / 2.0;
    text.drawCentred(
        "いざ しゅっぱつ！", w / 2.0, (26.0 + trackTop) / 2.0 + 8.0,
        text.fit("いざ しゅっぱつ！", captions::outlined(art, 40.0), w - 80.0, trackTop - 40.0));
    gauge(cr, (w - kGaugeW) / 2.0, trackTop, kGaugeW, kGaugeH, false);

    // The window: where the game centres the button, 0.55 of its width from
    // the right edge and 1.3 of its height under the gauge's centre.
    const double buttonX = w - kStartW * 0.55 - kStartW / 2.0;
    const double buttonY = h / 2.0 + kStartH * 1.3 - kStartH / 2.0;
    const double radius = ButtonPainter::panelStyle(Tone::Orange, kStartH).radius + 1.5;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    shapes::roundedRect(cr, buttonX + 1.5, buttonY + 1.5, kStartW - 3.0, kStartH - 3.0, radius);
    cairo_fill(cr);
    cairo_restore(cr);
}

void loadingText(cairo_t* cr, const ArtContext& art, double w, double h) {
    const TextPainter text(cr);
    const TextStyle style =
        text.fit("よみこみ中…", captions::outlined(art, 44.0), w - 8.0, h - 8.0);
    text.drawCentred("よみこみ中…", w / 2.0, h / 2.0, style);
}

FrameDrawing pillFrame(std::string name, int w, int h, std::string caption, Tone tone,
                       ButtonPainter::Icon icon = {}) {
    return {std::move(name), w, h, [w, h, caption, tone, icon](cairo_t* cr, const ArtContext& art) {
                ButtonPainter::pill(cr, art, w, h, caption, tone, icon);
            }};
}

} // namespace

FrameList pauseFrames() {
    FrameList frames;
    frames.push_back({"main_pause.png", 420, 120,
                      [](cairo_t* cr, const ArtContext& art) { pausePlate(cr, art, 420, 120); }});
    // The panel's buttons are seen together: their captions share one size,
    // the one the longest caption fits at.
    const auto pairCaption = [](cairo_t* cr, const ArtContext& art) {
        return std::min({ButtonPainter::pillCaptionSize(cr, art, kPairW, kPairH, kBackToGame,
                                                        Tone::Green, false),
                         ButtonPainter::pillCaptionSize(cr, art, kPairW, kPairH, kBackToTitle,
                                                        Tone::Blue, false),
                         ButtonPainter::pillCaptionSize(cr, art, kMakerW, kMakerH, kMakerApps,
                                                        Tone::Purple, false)});
    };
    frames.push_back({"main_btn_backgame.png", kPairW, kPairH,
                      [pairCaption](cairo_t* cr, const ArtContext& art) {
                          ButtonPainter::pill(cr, art, kPairW, kPairH, kBackToGame, Tone::Green, {},
                                              pairCaption(cr, art));
                      }});
    frames.push_back({"main_btn_backtitle.png", kPairW, kPairH,
                      [pairCaption](cairo_t* cr, const ArtContext& art) {
                          ButtonPainter::pill(cr, art, kPairW, kPairH, kBackToTitle, Tone::Blue, {},
                                              pairCaption(cr, art));
                      }});
    frames.push_back({"main_btn_velmor.png", kMakerW, kMakerH,
                      [pairCaption](cairo_t* cr, const ArtContext& art) {
                          ButtonPainter::pill(cr, art, kMakerW, kMakerH, kMakerApps, Tone::Purple,
                                              {}, pairCaption(cr, art));
                      }});
    frames.push_back({"loading_gage_empty.png", kLoadingPanelW, kLoadingPanelH,
                      [](cairo_t* cr, const ArtContext& art) {
                          loadingPanel(cr, art, kLoadingPanelW, kLoadingPanelH);
                      }});
    // The fill lies centred on the empty picture: exactly over the track.
    frames.push_back(
        {"loading_gage_full.png", static_cast<int>(kGaugeW), static_cast<int>(kGaugeH),
         [](cairo_t* cr, const ArtContext&) { gauge(cr, 0.0, 0.0, kGaugeW, kGaugeH, true); }});
    frames.push_back({"loading_text.png", 300, 70,
                      [](cairo_t* cr, const ArtContext& art) { loadingText(cr, art, 300, 70); }});
    frames.push_back(pillFrame("loading_btn_gamestart.png", kStartW, kStartH, "スタート！",
                               Tone::Orange, IconPainter::play));
    return frames;
}

} // namespace aerilo::assetgen
