#include "nimbus/actions/ActionInstant.h"
#include "nimbus/actions/ActionInterval.h"
#include "nimbus/actions/CallFunc.h"
#include "nimbus/actions/DelayTime.h"
#include "nimbus/actions/MoveBy.h"
#include "nimbus/actions/Repeat.h"
#include "nimbus/actions/RepeatForever.h"
#include "nimbus/actions/Sequence.h"
#include "nimbus/actions/Spawn.h"
#include "support/DirectorFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace nimbus {
namespace {

// Records every progress value it is given.
class ProgressProbe : public ActionInterval {
public:
    static ProgressProbe* create(float duration, std::vector<float>* log) {
        auto* probe = new ProgressProbe();
        probe->log_ = log;
        return autoreleaseIfInitialized(probe, probe->initWithDuration(duration));
    }
    void update(float t) override { log_->push_back(t); }
    ProgressProbe* clone() const override { return create(getDuration(), log_); }
    ProgressProbe* reverse() const override { return clone(); }

private:
    std::vector<float>* log_ = nullptr;
};

// An instant that does nothing on its own step, as the game's sound players do:
// it acts only when a composite calls its progress operation.
class CompositeOnlyInstant : public ActionInstant {
public:
    static CompositeOnlyInstant* create(int* fired) {
        auto* action = new CompositeOnlyInstant();
        action->fired_ = fired;
        return autoreleaseIfInitialized(action, true);
    }
    void step(float) override {}
    void update(float) override { ++*fired_; }
    CompositeOnlyInstant* clone() const override { return create(fired_); }
    CompositeOnlyInstant* reverse() const override { return clone(); }

private:
    int* fired_ = nullptr;
};

class ActionTimingTest : public test::DirectorFixture {
protected:
    Node* addNode() {
        Node* node = Node::create();
        scene()->addChild(node);
        return node;
    }
};

TEST_F(ActionTimingTest, FirstStepReportsZeroAndTheLastReportsOne) {
    std::vector<float> log;
    addNode()->runAction(ProgressProbe::create(0.095f, &log));
    frames(10);
    ASSERT_GE(log.size(), 7u);
    EXPECT_EQ(log.front(), 0.0f);
    EXPECT_NEAR(log[3], 3 * DT / 0.095f, 1e-5f);
    EXPECT_EQ(log.back(), 1.0f);
    // The start frame plus six frames of time, the last one past the end.
    EXPECT_EQ(log.size(), 7u);
}

TEST_F(ActionTimingTest, ZeroDurationReportsOneAtOnce) {
    std::vector<float> log;
    Node* node = addNode();
    node->runAction(ProgressProbe::create(0.0f, &log));
    frames(3);
    EXPECT_EQ(log, std::vector<float>{1.0f});
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, InstantsFireInCompositesAtTheirTimeAndOnce) {
    int inSequence = 0, inSpawn = 0, alone = 0;
    int firedAtFrame = -1;
    int frame = 0;
    Node* node = addNode();
    node->runAction(
        Sequence::create({DelayTime::create(0.205f), CompositeOnlyInstant::create(&inSequence),
                          CallFunc::create([&] { firedAtFrame = frame; })}));
    node->runAction(
        Spawn::create({DelayTime::create(0.1f), CompositeOnlyInstant::create(&inSpawn)}));
    node->runAction(CompositeOnlyInstant::create(&alone));
    for (frame = 0; frame < 30; ++frame) {
        frames(1);
    }
    EXPECT_EQ(inSequence, 1);
    EXPECT_EQ(inSpawn, 1);
    EXPECT_EQ(alone, 0);
    // Frame 0 starts the sequence; frame 13 is the first one past 0.205 s.
    EXPECT_EQ(firedAtFrame, 13);
}

TEST_F(ActionTimingTest, LongFrameStillFiresEverySequenceStepInOrder) {
    std::vector<int> order;
    Node* node = addNode();
    node->runAction(
        Sequence::create({CallFunc::create([&] { order.push_back(1); }), DelayTime::create(0.1f),
                          CallFunc::create([&] { order.push_back(2); }), DelayTime::create(0.1f),
                          CallFunc::create([&] { order.push_back(3); })}));
    frames(1);
    EXPECT_EQ(order, std::vector<int>{1});
    frames(1, 1.0f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(ActionTimingTest, RepeatsRunTheirRoundsExactly) {
    int rounds = 0;
    Node* node = addNode();
    node->runAction(Repeat::create(
        Sequence::create({DelayTime::create(0.05f), CallFunc::create([&] { ++rounds; })}), 3));
    int forever = 0;
    node->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++forever; })})));
    frames(65); // a little more than one second after the start frame
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(forever, 10);
}

TEST_F(ActionTimingTest, RepeatForeverOfARoundWithoutLengthRunsItOnceAFrame) {
    // A round that takes no time must not be run again and again in one frame.
    int rounds = 0;
    Node* node = addNode();
    node->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.0f), CallFunc::create([&] { ++rounds; }),
                          MoveBy::create(0.0f, {1, 0})})));
    frames(5);
    EXPECT_EQ(rounds, 5);
    EXPECT_EQ(node->getPositionX(), 5.0f);
    frames(1, 1.0f);
    EXPECT_EQ(rounds, 6);
}

TEST_F(ActionTimingTest, AnActionMayReplaceAllActionsOfItsTarget) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1.0f, {1, 0}));
    // The second action's step clears the list it sits in and starts another.
    node->runAction(CallFunc::create([node] {
        node->stopAllActions();
        node->runAction(MoveBy::create(0.05f, {0, 30}));
    }));
    frames(10);
    EXPECT_NEAR(node->getPositionY(), 30.0f, 1e-4f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, ConcurrentMovesAddUp) {
    Node* node = addNode();
    node->runAction(MoveBy::create(0.5f, {100, 0}));
    node->runAction(MoveBy::create(0.5f, {0, 50}));
    frames(40);
    EXPECT_TRUE(node->getPosition().fuzzyEquals({100, 50}, 1e-3f));
}

} // namespace
} // namespace nimbus
