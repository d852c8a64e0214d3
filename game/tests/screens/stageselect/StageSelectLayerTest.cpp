#include "app/VisibleRect.h"
#include "nimbus/base/RefPtr.h"
#include "nimbus/scene/Label.h"
#include "nimbus/scene/Menu.h"
#include "nimbus/scene/Sprite.h"
#include "nimbus/scene/SpriteFrameCache.h"
#include "screens/MenuItemSpriteFrame.h"
#include "screens/StageSelectCard.h"
#include "store/PrivateUserDefault.h"
#include "tests/screens/stageselect/RecordingStageDelegate.h"
#include "tests/screens/stageselect/StageSelectFixture.h"

#include <gtest/gtest.h>

namespace aerilo {
namespace {

using test::RecordingShell;
using test::RecordingStageDelegate;

class StageSelectLayerTest : public test::StageSelectFixture {};

nimbus::Size frameSize(const char* name) {
    const nimbus::SpriteFrame* frame =
        nimbus::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    return frame ? frame->getOriginalSize() : nimbus::Size::ZERO;
}

struct GridCase {
    nimbus::Size frame;
    float buttonScale;
};

class StageSelectGridTest : public test::StageSelectFixture,
                            public ::testing::WithParamInterface<GridCase> {
protected:
    void SetUp() override {
        launch(GetParam().frame);
        ASSERT_TRUE(RecordingShell::start());
    }
};

// Three stages above, two between them below; the back button 20 under the
// grid, and the whole group raised halfway towards the screen's middle.
TEST_P(StageSelectGridTest, LaysTheStagesOutInTwoRowsAboveTheBackButton) {
    StageSelectLayer* panel = open(nullptr);
    ASSERT_NE(panel, nullptr);
    const float b = GetParam().buttonScale;
    const nimbus::Size card = frameSize("main_select_stage_1.png");
    const float w = card.width * b;
    const float h = card.height * b;
    const nimbus::Vec2 cells[] = {{-1, 0.5f}, {0, 0.5f}, {1, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}};
    for (int stage = 1; stage <= StageSelectLayer::STAGE_COUNT; ++stage) {
        MenuItemSpriteFrame* button = panel->getStageButton(stage);
        ASSERT_NE(button, nullptr) << stage;
        EXPECT_FLOAT_EQ(button->getScale(), b) << stage;
        const nimbus::Vec2 cell = cells[stage - 1];
        EXPECT_NEAR(button->getPositionX(), (w + 5) * cell.x, 1e-3) << stage;
        EXPECT_NEAR(button->getPositionY(), (h + 10) * cell.y, 1e-3) << stage;
    }

    const nimbus::Size back = frameSize("main_select_titleback.png");
    const nimbus::Node* backMenu = panel->getBackButton()->getParent();
    const float gridBottom = -(h + 10) / 2 - h / 2;
    EXPECT_NEAR(backMenu->getPositionX(), 0.0f, 1e-3);
    EXPECT_NEAR(backMenu->getPositionY(), gridBottom - back.height / 2 - 20, 1e-3);

    const nimbus::Rect visible = VisibleRect::getVisibleRect();
    EXPECT_NEAR(panel->getContainer()->getPositionX(), visible.getMidX(), 1e-3);
    EXPECT_NEAR(panel->getContainer()->getPositionY(), visible.getMidY() + (back.height + 20) / 4,
                1e-3);
}

INSTANTIATE_TEST_SUITE_P(Screens, StageSelectGridTest,
                         ::testing::Values(
                             // 480 points high: shrunk in proportion.
                             GridCase{{640, 960}, 480.0f / 563.0f},
                             // 600 points high: full size.
                             GridCase{{640, 1200}, 1.0f}));

TEST_F(StageSelectLayerTest, LockedStagesShowTheLockAndRefuseTheTap) {
    RecordingStageDelegate delegate;
    StageSelectLayer* panel = open(&delegate);
    ASSERT_NE(panel, nullptr);
    const long soundsBefore = buttonSounds();
    for (int stage = 1; stage <= StageSelectLayer::STAGE_COUNT; ++stage) {
        MenuItemSpriteFrame* button = panel->getStageButton(stage);
        ASSERT_NE(button, nullptr);
        // A fresh installation opens stages 1 to 3.
        const bool open = stage <= 3;
        EXPECT_EQ(button->isEnabled(), open) << stage;
        const nimbus::Node* closed = button->getDisabledImage();
        EXPECT_NE(closed->getChildByTag(StageSelectCard::TAG_LOCK), nullptr) << stage;
        EXPECT_EQ(closed->getChildrenCount(), 1u) << "the lock and nothing else";
        EXPECT_EQ(button->getShownImage(),
                  open ? button->getNormalImage() : button->getDisabledImage());
        tap(button);
        frames(1);
        ASSERT_EQ(delegate.calls.size(), open ? 1u : 0u) << stage;
        delegate.calls.clear();
    }
    EXPECT_EQ(buttonSounds() - soundsBefore, 3) << "only the open stages sound";

    // Once the game scene has raised it to 5, everything opens.
    PrivateUserDefault::setUnlockedStage(5);
    panel = open(&delegate);
    for (int stage = 1; stage <= StageSelectLayer::STAGE_COUNT; ++stage) {
        EXPECT_TRUE(panel->getStageButton(stage)->isEnabled()) << stage;
    }
}

struct BestCase {
    std::int64_t best;
    const char* shown; // nullptr: no distance label
    bool clearMark;
};

TEST_F(StageSelectLayerTest, ShowsTheBestDistanceAndTheClearMark) {
    const BestCase cases[] = {
        {0, nullptr, false},   {1, "  0%", false},    {5738, " 57%", false},
        {9999, " 99%", false}, {10000, "100%", true},
    };
    const float k = director().getContentScaleFactor();
    for (const BestCase& row : cases) {
        PrivateUserDefault::setNormalStageBestScore(2, 1, row.best);
        StageSelectLayer* panel = open(nullptr);
        ASSERT_NE(panel, nullptr);
        MenuItemSpriteFrame* button = panel->getStageButton(2);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getSelectedImage()->getColor(), nimbus::Color3B::GRAY);
        for (nimbus::Node* image : {button->getNormalImage(), button->getSelectedImage()}) {
            const bool held = image == button->getSelectedImage();
            const nimbus::Color3B tint = held ? nimbus::Color3B::GRAY : nimbus::Color3B::WHITE;
            const nimbus::Node* name = image->getChildByTag(StageSelectCard::TAG_LEVEL_NAME);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->getColor(), tint);

            auto* label =
                dynamic_cast<nimbus::Label*>(image->getChildByTag(StageSelectCard::TAG_DISTANCE));
            if (row.shown) {
                ASSERT_NE(label, nullptr) << row.best;
                EXPECT_EQ(label->getString(), row.shown);
                const nimbus::Rect box = label->getBoundingBox();
                EXPECT_NEAR(box.getMaxX(), image->getContentSize().width - 14.5f / k, 1e-3);
                EXPECT_NEAR(box.getMinY(), 45.5f / k, 1e-3);
            } else {
                EXPECT_EQ(label, nullptr) << row.best;
            }
            const nimbus::Node* mark = image->getChildByTag(StageSelectCard::TAG_CLEAR_MARK);
            EXPECT_EQ(mark != nullptr, row.clearMark) << row.best;
            if (mark) {
                EXPECT_EQ(mark->getColor(), tint);
            }
        }
        // The neighbours never played show nothing.
        EXPECT_EQ(panel->getStageButton(1)->getNormalImage()->getChildByTag(
                      StageSelectCard::TAG_DISTANCE),
                  nullptr);
    }
}

TEST_F(StageSelectLayerTest, HandsTheChosenStageToTheDelegateAndStaysOpen) {
    PrivateUserDefault::setUnlockedStage(5);
    RecordingStageDelegate delegate;
    StageSelectLayer* panel = open(&delegate);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getDelegate(), &delegate);
    EXPECT_TRUE(has(RecordingShell::takeCalls(), "onSceneEnter(5)"));
    for (int stage : {4, 1, 5}) {
        const long sounds = buttonSounds();
        tap(panel->getStageButton(stage));
        frames(1);
        ASSERT_FALSE(delegate.calls.empty());
        EXPECT_FALSE(delegate.calls.back().closed);
        EXPECT_EQ(delegate.calls.back().layer, panel);
        EXPECT_EQ(delegate.calls.back().stage, stage);
        EXPECT_EQ(buttonSounds(), sounds + 1);
        EXPECT_TRUE(panel->isRunning()) << "the panel stays under the loading screen";
    }
    EXPECT_EQ(delegate.calls.size(), 3u);

    // Only a button press counts, and no delegate is no harm.
    panel->stageTouched(nullptr);
    EXPECT_EQ(delegate.calls.size(), 3u);
    StageSelectLayer* lonely = open(nullptr);
    tap(lonely->getStageButton(1));
    frames(1);
    EXPECT_TRUE(lonely->isRunning());
}

TEST_F(StageSelectLayerTest, BackClosesOnceAndRemovesThePanel) {
    RecordingStageDelegate delegate;
    const nimbus::RefPtr<StageSelectLayer> panel(open(&delegate));
    ASSERT_TRUE(panel);
    MenuItemSpriteFrame* back = panel->getBackButton();
    ASSERT_NE(back, nullptr);
    const long sounds = buttonSounds();
    // Two quick taps in one frame.
    tap(back);
    tap(back);
    frames(1);
    ASSERT_EQ(delegate.calls.size(), 1u);
    EXPECT_TRUE(delegate.calls.front().closed);
    EXPECT_EQ(delegate.calls.front().layer, panel.get());
    EXPECT_FALSE(back->isEnabled());
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(buttonSounds(), sounds + 1);

    // Without a delegate it still closes.
    StageSelectLayer* lonely = open(nullptr);
    const nimbus::Node* scene = lonely->getParent();
    tap(lonely->getBackButton());
    frames(1);
    EXPECT_EQ(scene->getChildByTag(16), nullptr);
}

} // namespace
} // namespace aerilo
