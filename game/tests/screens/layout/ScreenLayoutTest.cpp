#include "tests/screens/layout/ScreenLayout.h"

#include "app/GameViewHelper.h"
#include "nimbus/core/Director.h"
#include "nimbus/scene/Scene.h"
#include "screens/ClearLayer.h"
#include "screens/ScreenGallery.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace aerilo {
namespace {

struct PhoneShape {
    int width;
    int height;
};

// 2:3, 9:16, 3:4, 19.5:9 and a large 9:16, in frame pixels.
constexpr PhoneShape PHONE_SHAPES[] = {
    {640, 960}, {640, 1136}, {768, 1024}, {720, 1560}, {1080, 1920}};

// The result screen writes its numbers beside its detail panel rather than in
// it, and stands them on the panel's bottom edge: the numbers' boxes reach a
// tenth of their height below it.
std::vector<test::ScreenLayout::PanelRule> panelRules(const std::string& screen) {
    if (screen.rfind("result", 0) != 0) {
        return {};
    }
    constexpr int LAYER = 1; // the result screen in its scene
    return {{{LAYER, ClearLayer::TAG_SCORE_GROUP}, {LAYER, ClearLayer::TAG_DETAIL}, true},
            {{LAYER, ClearLayer::TAG_BEST_GROUP}, {LAYER, ClearLayer::TAG_DETAIL}, true}};
}

class ScreenLayoutTest : public test::GameFixture,
                         public ::testing::WithParamInterface<std::tuple<std::string, PhoneShape>> {
protected:
    void SetUp() override {
        const PhoneShape shape = std::get<1>(GetParam());
        launch({static_cast<float>(shape.width), static_cast<float>(shape.height)});
    }
};

TEST_P(ScreenLayoutTest, ButtonsAndLabelsStayOnScreenInTheirPanelsAndApart) {
    const std::string& screen = std::get<0>(GetParam());
    const PhoneShape shape = std::get<1>(GetParam());
    // The background scale is worked out once a process, for the first frame
    // size: ctest runs every case in a process of its own.
    if (GameViewHelper::getBGScaleRate().y != director().getWinSize().height / 480.0f) {
        GTEST_SKIP() << "an earlier case in this process fixed the background scale; run the "
                        "cases one by one (as ctest does)";
    }
    ASSERT_TRUE(ScreenGallery::open(screen));
    frames(ScreenGallery::SETTLE_FRAMES);
    nimbus::Scene* scene = director().getRunningScene();
    ASSERT_NE(scene, nullptr);

    const test::ScreenLayout layout(*scene, director().getWinSize(), panelRules(screen));
    EXPECT_GT(layout.buttonCount() + layout.labelCount(), 0u) << "nothing to check on " << screen;
    std::string report;
    for (const std::string& fault : layout.faults()) {
        report += "\n  " + fault;
    }
    EXPECT_TRUE(report.empty()) << screen << " at " << shape.width << "x" << shape.height << ":"
                                << report;
}

INSTANTIATE_TEST_SUITE_P(EveryScreenAtEveryPhoneShape, ScreenLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(ScreenGallery::names()),
                                            ::testing::ValuesIn(PHONE_SHAPES)),
                         [](const ::testing::TestParamInfo<ScreenLayoutTest::ParamType>& info) {
                             std::string name = std::get<0>(info.param) + "_" +
                                                std::to_string(std::get<1>(info.param).width) +
                                                "x" +
                                                std::to_string(std::get<1>(info.param).height);
                             for (char& c : name) {
                                 if (c == '-') {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

} // namespace
} // namespace aerilo
