/*
 * Drives the shared widgets through real scene frames and touches, then checks the state they end
 * in. SetUp puts an empty scene on the director and runs a frame, so each test can add nodes to
 * scene_ and touch them at once. Touches are given in frame pixels with y down, while nodes are
 * placed in design points with y up. The tests that touch buttons must run frames between adding,
 * touching and checking, since layout and animations advance with them.
 */
#include "nimbus/actions/Animate.h"
#include "nimbus/scene/Menu.h"
#include "nimbus/scene/Scene.h"
#include "nimbus/scene/Sprite.h"
#include "screens/AnimateCreator.h"
#include "screens/MenuItemSpriteFrame.h"
#include "screens/MeterSprite.h"
#include "screens/ModalLayer.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace aerilo {
namespace {

class WidgetsTest : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        scene_ = nimbus::Scene::create();
        director().replaceScene(scene_);
        frames(1);
    }
    nimbus::Scene* scene_ = nullptr;
};

TEST_F(WidgetsTest, MeterClampsItsPercentage) {
    // A new meter starts full, and values outside 0 to 100 are pulled to the nearer end: -5 gives
    // 0 and 250 gives 100.
    MeterSprite* meter =
        MeterSprite::create("main_frame_distance_empty.png", "main_frame_distance_full2.png");
    ASSERT_NE(meter, nullptr);
    EXPECT_FLOAT_EQ(meter->getPercentage(), 100.0f);
    meter->setPercentage(-5);
    EXPECT_FLOAT_EQ(meter->getPercentage(), 0.0f);
    meter->setPercentage(250);
    EXPECT_FLOAT_EQ(meter->getPercentage(), 100.0f);
    // A null or unknown frame name must yield null from create rather than a meter with one
    // picture missing.
    EXPECT_EQ(MeterSprite::create(nullptr, "main_frame_distance_full2.png"), nullptr);
    EXPECT_EQ(MeterSprite::create("no_such_frame.png", "main_frame_distance_full2.png"), nullptr);
}

TEST_F(WidgetsTest, PatternAnimationsCountEitherWay) {
    // The two numbers are the first and last index, both included, so 3 to 1 counts down and 2 to
    // 2 gives a single name.
    EXPECT_EQ(AnimateCreator::frameNames("main_player_up_%d.png", 3, 1),
              (std::vector<std::string>{"main_player_up_3.png", "main_player_up_2.png",
                                        "main_player_up_1.png"}));
    EXPECT_EQ(AnimateCreator::frameNames("f%d", 2, 2), std::vector<std::string>{"f2"});
    nimbus::Animate* animate = AnimateCreator::createAnimate("main_player_up_%d.png", 1, 3, 0.1f);
    ASSERT_NE(animate, nullptr);
    // The last argument is the time per frame: 3 frames of 0.1 s last 0.3 s.
    EXPECT_NEAR(animate->getDuration(), 0.3f, 1e-6f);
}

TEST_F(WidgetsTest, APressDuringTheReleaseAnimationKeepsTheRememberedScale) {
    int pressed = 0;
    MenuItemSpriteFrame* button = MenuItemSpriteFrame::create(
        "main_frame_pause.png", "main_frame_pause.png", [&](nimbus::Ref*) { ++pressed; });
    ASSERT_NE(button, nullptr);
    button->setScale(1.5f);
    button->setSelectedScaleRatio(0.5f);
    button->setSelectedColor(nimbus::Color3B::GRAY);
    nimbus::Menu* menu = nimbus::Menu::create(button);
    menu->setPosition(160, 240);
    scene_->addChild(menu);
    frames(1);

    // The menu stands at (160, 240) in points; doubled and flipped in a 960 pixel high frame that
    // is (320, 480).
    const nimbus::Vec2 onButton{320, 480};
    const nimbus::Vec2 offButton{20, 20};
    touch(nimbus::TouchPhase::BEGAN, onButton);
    frames(10);
    // Pressed size is the button's own scale times the ratio: 1.5 x 0.5 = 0.75.
    EXPECT_NEAR(button->getScaleX(), 0.75f, 1e-4f);
    EXPECT_EQ(button->getColor(), nimbus::Color3B::GRAY);
    // Slide off: the release animation starts; press again before it ends.
    touch(nimbus::TouchPhase::MOVED, offButton);
    frames(2);
    touch(nimbus::TouchPhase::MOVED, onButton);
    frames(10);
    // A button that took its half-released size as the new base would settle below 0.75 here.
    EXPECT_NEAR(button->getScaleX(), 0.75f, 1e-4f);
    // Releasing on it puts the size and colour back before the callback.
    touch(nimbus::TouchPhase::ENDED, onButton);
    frames(1);
    EXPECT_EQ(pressed, 1);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.5f);
    EXPECT_EQ(button->getColor(), nimbus::Color3B::WHITE);
}

TEST_F(WidgetsTest, AModalLayerStopsTouchesBeneathButNotToItsOwnMenus) {
    int beneath = 0, own = 0;
    MenuItemSpriteFrame* below = MenuItemSpriteFrame::create(
        "main_frame_pause.png", "main_frame_pause.png", [&](nimbus::Ref*) { ++beneath; });
    nimbus::Menu* lowerMenu = nimbus::Menu::create(below);
    lowerMenu->setPosition(160, 240);
    scene_->addChild(lowerMenu, 1);

    ModalLayer* modal = ModalLayer::create();
    MenuItemSpriteFrame* mine = MenuItemSpriteFrame::create(
        "main_frame_pause.png", "main_frame_pause.png", [&](nimbus::Ref*) { ++own; });
    nimbus::Menu* ownMenu = nimbus::Menu::create(mine);
    ownMenu->setPosition(60, 60);
    modal->addChild(ownMenu);
    // The layer's z of 2 puts it above the lower menu's 1.
    scene_->addChild(modal, 2);
    frames(1);

    // The first pixel is the covered button, the second is the layer's own: (60, 60) in points
    // becomes (120, 960 - 120).
    for (const nimbus::Vec2 pixel : {nimbus::Vec2{320, 480}, nimbus::Vec2{120, 840}}) {
        touch(nimbus::TouchPhase::BEGAN, pixel);
        touch(nimbus::TouchPhase::ENDED, pixel);
        frames(1);
    }
    EXPECT_EQ(beneath, 0);
    EXPECT_EQ(own, 1);
    // Closing must let touches through at once, as no frame runs before the next tap. The single
    // count below comes from that tap alone.
    modal->menuCloseCallBack(nullptr);
    touch(nimbus::TouchPhase::BEGAN, {320, 480});
    touch(nimbus::TouchPhase::ENDED, {320, 480});
    frames(1);
    EXPECT_EQ(beneath, 1);
}

} // namespace
} // namespace aerilo
