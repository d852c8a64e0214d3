#pragma once

#include "assets/AssetNames.h"
#include "nimbus/base/Size.h"
#include "nimbus/base/Vec2.h"
#include "nimbus/scene/Scene.h"
#include "screens/StageSelectLayerDelegate.h"

#include <string>

namespace aerilo {

// The screen the game opens on and returns to: the start, ranking and app
// buttons, the sound, sharing and help icons, and the stage select that
// starts a run through the loading panel.
class TitleLayer : public nimbus::Scene, public StageSelectLayerDelegate {
public:
    enum Tag {
        TAG_BACK = 1,
        TAG_FRONT = 2,
        TAG_LOGO = 6,
        TAG_MAIN_MENU = 7,
        TAG_APPS_MENU = 8,
        TAG_ICON_MENU = 9,
        TAG_START = 12,
        TAG_RANKING = 13,
        TAG_MORE_APPS = 15,
        TAG_MAKER_APPS = 16,
        TAG_SOUND = 17,
        TAG_TWITTER = 18,
        TAG_HELP = 19,
        TAG_NEW_BADGE = 20,
        TAG_HELP_LAYER = 23,
        TAG_STAGE_SELECT = 24,
        TAG_LOADING = 25,
    };
    // Above every panel, so nothing is pressed while the first screenshot is taken.
    static constexpr int Z_CAPTURE_BLOCKER = 26;
    static constexpr const char* SCREENSHOT_FILE = asset_names::TITLE_SCREENSHOT;
    // Ten days: after that the maker's app list counts as unvisited again.
    static constexpr int NEW_BADGE_SECONDS = 864000;

    static nimbus::Scene* scene();
    static TitleLayer* create();
    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void selectStage(StageSelectLayer* layer, int stage) override;
    void close(StageSelectLayer* layer) override;

    void gameStart(int stage);
    void tweet(const std::string& imagePath);
    void afterCaptured(bool succeeded, const std::string& outputPath);
    void setNewBadge();

    void startTouched(nimbus::Ref* sender);
    void rankingTouched(nimbus::Ref* sender);
    void moreAppsTouched(nimbus::Ref* sender);
    void velmorMoreAppsTouched(nimbus::Ref* sender);
    void soundTouched(nimbus::Ref* sender);
    void twitterTouched(nimbus::Ref* sender);
    void helpTouched(nimbus::Ref* sender);

    // The share text, the same every time.
    static std::string shareMessage();
    // Whether the maker's-apps button wears the badge, all in seconds.
    static bool isNewBadgeDue(int releaseDate, int lastView, int now);

protected:
    TitleLayer() = default;

private:
    void buildPortrait();
    void buildIconMenu();
    void captureFirstScreenshot();
    static std::string screenshotPath();

    bool portrait_ = true;
    nimbus::Size windowSize_;
    nimbus::Vec2 centre_;
};

} // namespace aerilo
