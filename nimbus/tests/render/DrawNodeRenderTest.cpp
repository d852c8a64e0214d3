#include "RenderFixture.h"
#include "nimbus/scene/DrawNode.h"
#include "nimbus/scene/LayerColor.h"

#include <gtest/gtest.h>

namespace nimbus::test {
namespace {

using DrawNodeRenderTest = RenderFixture;

TEST_F(DrawNodeRenderTest, OutlinesFollowTheNodeAndLeaveTheInsideAlone) {
    scene()->addChild(LayerColor::create(Color4B::WHITE));
    DrawNode* lines = DrawNode::create();
    lines->drawRectOutline({0, 0, 100, 60}, {255, 0, 0, 255}, 4.0f);
    lines->drawDot({50, 30}, {0, 0, 255, 255}, 6.0f);
    lines->setPosition(50, 100);
    scene()->addChild(lines);
    frames(1);

    const Color4B red{255, 0, 0, 255};
    for (const Vec2 edge : {Vec2{50, 130}, Vec2{150, 130}, Vec2{100, 100}, Vec2{100, 160}}) {
        EXPECT_TRUE(near(pixelAt(edge), red)) << edge.x << ", " << edge.y;
    }
    EXPECT_TRUE(near(pixelAt({100, 130}), {0, 0, 255, 255})) << "the dot";
    for (const Vec2 clear : {Vec2{60, 110}, Vec2{140, 150}, Vec2{45, 130}, Vec2{100, 165}}) {
        EXPECT_TRUE(near(pixelAt(clear), Color4B::WHITE)) << clear.x << ", " << clear.y;
    }

    lines->clear();
    frames(1);
    EXPECT_TRUE(near(pixelAt({50, 130}), Color4B::WHITE)) << "cleared";
}

} // namespace
} // namespace nimbus::test
