#include "nimbus/scene/Scene.h"
#include "screens/ClearLayer.h"
#include "store/PrivateUserDefault.h"
#include "tests/platform/RecordingShell.h"
#include "tests/support/GameFixture.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace aerilo {
namespace {

using test::RecordingShell;

class PlayCountTest : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(RecordingShell::start());
        RecordingShell::takeCalls();
    }

    void showResult() {
        director().replaceScene(ClearLayer::sceneWithResult(1, 1234, false));
        frames(1);
    }
};

TEST_F(PlayCountTest, EachResultCountsAPlayUpToTheTopOfTheRange) {
    struct Case {
        int stored;
        int counted;
    };
    for (const Case& c :
         {Case{0, 1}, Case{41, 42}, Case{INT_MAX - 1, INT_MAX}, Case{INT_MAX, INT_MAX}}) {
        SCOPED_TRACE(c.stored);
        PrivateUserDefault::setPlayCount(c.stored);
        showResult();
        EXPECT_EQ(PrivateUserDefault::getPlayCount(), c.counted);
        const std::string calls = RecordingShell::takeCalls();
        EXPECT_NE(calls.find("reportFlurryWithGameCount(" + std::to_string(c.counted) + ")"),
                  std::string::npos)
            << calls;
    }
}

} // namespace
} // namespace aerilo
