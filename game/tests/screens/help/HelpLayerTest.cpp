/*
 * Opens the help panel from a running title screen and checks how it looks, how it closes and what
 * it reports to the shell. SetUp starts the app and keeps the title, openFromTitle presses the
 * help button in code, and tap sends real touches. The shell's recorded calls are taken just
 * before the step under test, so the counts cover that step alone. Closing runs over several
 * frames, so the tests step frames before they look for the panel's removal.
 */
#include "screens/HelpLayer.h"

#include "nimbus/core/Director.h"
#include "nimbus/scene/Menu.h"
#include "screens/MenuItemSpriteFrame.h"
#include "screens/TitleLayer.h"
#include "tests/platform/RecordingShell.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace aerilo {
namespace {

using test::RecordingShell;

class HelpLayerTest : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use title_
        // without checking it.
        ASSERT_TRUE(RecordingShell::start());
        frames(2);
        title_ = dynamic_cast<TitleLayer*>(director().getRunningScene());
        ASSERT_NE(title_, nullptr);
        // The launch's own calls are dropped here, or they would mix with those the tests count.
        RecordingShell::takeCalls();
    }

    // Presses the button directly instead of through a touch, and runs no frame, so the panel must
    // be attached by the time activate returns. The result is null if the button or the panel is
    // not found; callers assert on it.
    HelpLayer* openFromTitle() {
        auto* icons = title_->getChildByTag(TitleLayer::TAG_ICON_MENU);
        auto* button =
            icons != nullptr
                ? dynamic_cast<MenuItemSpriteFrame*>(icons->getChildByTag(TitleLayer::TAG_HELP))
                : nullptr;
        // The fatal ASSERT macros need a void function, so this records the failure and the code
        // below guards the null itself.
        EXPECT_NE(button, nullptr);
        if (button != nullptr) {
            button->selected();
            button->activate();
        }
        return dynamic_cast<HelpLayer*>(title_->getChildByTag(TitleLayer::TAG_HELP_LAYER));
    }

    void tap(nimbus::Vec2 pixel) {
        touch(nimbus::TouchPhase::BEGAN, pixel);
        touch(nimbus::TouchPhase::ENDED, pixel);
        frames(1);
    }

    // The search resumes one character after each match, so repeated calls are all counted; text
    // without the call gives 0.
    static int count(const std::string& calls, const std::string& call) {
        int found = 0;
        for (auto at = calls.find(call); at != std::string::npos; at = calls.find(call, at + 1)) {
            ++found;
        }
        return found;
    }

    // The start button's centre in frame pixels (twice the design, y down).
    nimbus::Vec2 startButtonPixel() const {
        nimbus::Node* menu = title_->getChildByTag(TitleLayer::TAG_MAIN_MENU);
        nimbus::Node* start =
            menu != nullptr ? menu->getChildByTag(TitleLayer::TAG_START) : nullptr;
        EXPECT_NE(start, nullptr);
        if (start == nullptr) {
            return {};
        }
        // Adding the two positions is enough only while the menu is neither scaled nor rotated and
        // its parent sits at the origin. A sum of (160, 120) gives the pixel (320, 720).
        const nimbus::Vec2 at = menu->getPosition() + start->getPosition();
        return {at.x * 2.0f, 960.0f - at.y * 2.0f};
    }

    TitleLayer* title_ = nullptr;
};

TEST_F(HelpLayerTest, OpensOverTheTitleAndCoversTheScreenWithAnUntintedButton) {
    HelpLayer* help = openFromTitle();
    ASSERT_NE(help, nullptr);
    // The tag's value doubles as the layer's z order on the title.
    EXPECT_EQ(help->getLocalZOrder(), TitleLayer::TAG_HELP_LAYER);
    EXPECT_EQ(help->getBackScene(), SceneTitle);
    const std::string calls = RecordingShell::takeCalls();
    EXPECT_EQ(count(calls, "reportFlurryWithEvent(\"T_HELP\")"), 1) << calls;
    EXPECT_EQ(count(calls, "onSceneEnter(3)"), 1) << calls;
    // One press makes one sound, though both selected and activate were called.
    EXPECT_EQ(audio().effects().size(), 1u);

    nimbus::Node* menu = help->getChildByTag(HelpLayer::TAG_CLOSE_MENU);
    ASSERT_NE(menu, nullptr);
    auto* button =
        dynamic_cast<MenuItemSpriteFrame*>(menu->getChildByTag(HelpLayer::TAG_CLOSE_BUTTON));
    ASSERT_NE(button, nullptr);
    // White leaves the picture's colours unchanged, so pressing this full-screen button does not
    // darken the whole page.
    EXPECT_EQ(button->getSelectedColor(), nimbus::Color3B::WHITE);
    const nimbus::Size window = director().getWinSize();
    const nimbus::Rect box = button->getBoundingBox();
    // Half a point is allowed for rounding in the scaled size.
    EXPECT_GE(box.size.width, window.width - 0.5f);
    EXPECT_GE(box.size.height, window.height - 0.5f);
    EXPECT_NE(help->getChildByTag(HelpLayer::TAG_PAGE), nullptr);
}

TEST_F(HelpLayerTest, ATapOnThePageClosesItOverTheStartButtonAndReportsTheTitleOnce) {
    ASSERT_NE(openFromTitle(), nullptr);
    RecordingShell::takeCalls();
    // Where the start button lies beneath: the panel takes the tap.
    tap(startButtonPixel());
    // Only the tap's single frame has passed, so the panel must still be attached.
    ASSERT_NE(title_->getChildByTag(TitleLayer::TAG_HELP_LAYER), nullptr) << "still fading";
    frames(14);
    EXPECT_EQ(title_->getChildByTag(TitleLayer::TAG_HELP_LAYER), nullptr);
    // The extra frames give a second report, or a stage select opened by the same tap, time to
    // show up.
    frames(30);
    const std::string calls = RecordingShell::takeCalls();
    EXPECT_EQ(count(calls, "onSceneEnter(1)"), 1) << calls;
    EXPECT_EQ(title_->getChildByTag(TitleLayer::TAG_STAGE_SELECT), nullptr);

    // The title's buttons work again once the panel is gone.
    tap(startButtonPixel());
    // This also proves the pixel was right: the same tap that did nothing under the panel now
    // opens stage select.
    EXPECT_NE(title_->getChildByTag(TitleLayer::TAG_STAGE_SELECT), nullptr);
}

TEST_F(HelpLayerTest, ClosingTwiceStillReportsOnce) {
    HelpLayer* help = openFromTitle();
    ASSERT_NE(help, nullptr);
    RecordingShell::takeCalls();
    help->closeHelp(nullptr);
    frames(3);
    // The second call must come while the panel is still fading, since help is a plain pointer
    // that is not usable once the layer is removed and freed.
    help->closeHelp(nullptr);
    frames(40);
    EXPECT_EQ(title_->getChildByTag(TitleLayer::TAG_HELP_LAYER), nullptr);
    EXPECT_EQ(count(RecordingShell::takeCalls(), "onSceneEnter(1)"), 1);
}

} // namespace
} // namespace aerilo
