#include "nimbus/events/EventDispatcher.h"

#include "support/DirectorFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace nimbus {
namespace {

class EventDispatcherTest : public test::DirectorFixture {
protected:
    EventDispatcher& dispatcher() { return director().getEventDispatcher(); }

    // A custom listener on `node` that logs `name` when it hears "ping".
    EventListenerCustom* listen(Node* node, const std::string& name,
                                std::vector<std::string>& log) {
        auto* listener = EventListenerCustom::create(
            "ping", [&log, name](EventCustom*) { log.push_back(name); });
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    Node* child(Node* parent, int z) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }
};

TEST_F(EventDispatcherTest, NodeListenersHearTopmostFirstAroundFixedPriorities) {
    std::vector<std::string> log;
    Node* back = child(scene(), 0);
    Node* front = child(scene(), 1);
    Node* behindBack = child(back, -1); // drawn before its parent
    Node* onBack = child(back, 0);
    listen(back, "back", log);
    listen(front, "front", log);
    listen(behindBack, "behindBack", log);
    listen(onBack, "onBack", log);
    dispatcher().addEventListenerWithFixedPriority(
        EventListenerCustom::create("ping", [&](EventCustom*) { log.push_back("fixed-1"); }), -1);
    dispatcher().addCustomEventListener("ping", [&](EventCustom*) { log.push_back("fixed+1"); });
    dispatcher().dispatchCustomEvent("ping");
    EXPECT_EQ(log, (std::vector<std::string>{"fixed-1", "front", "onBack", "back", "behindBack",
                                             "fixed+1"}));

    // Reordering the tree changes who hears first.
    log.clear();
    back->setLocalZOrder(2);
    dispatcher().dispatchCustomEvent("ping");
    EXPECT_EQ(log[1], "onBack");
}

TEST_F(EventDispatcherTest, ListenersOfNodesNotRunningHearNothing) {
    std::vector<std::string> log;
    RefPtr<Node> offstage(Node::create());
    listen(offstage.get(), "offstage", log);
    Node* paused = child(scene(), 0);
    listen(paused, "paused", log);
    paused->pause();
    dispatcher().dispatchCustomEvent("ping");
    EXPECT_TRUE(log.empty());
    offstage = nullptr; // its listener goes with it
    paused->resume();
    dispatcher().dispatchCustomEvent("ping");
    EXPECT_EQ(log, std::vector<std::string>{"paused"});
}

TEST_F(EventDispatcherTest, ListenersMayComeAndGoDuringADispatch) {
    std::vector<std::string> log;
    Node* a = child(scene(), 2);
    Node* b = child(scene(), 1);
    EventListenerCustom* bListener = listen(b, "b", log);
    dispatcher().addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("ping",
                                    [&](EventCustom*) {
                                        log.push_back("a");
                                        dispatcher().removeEventListener(bListener);
                                        listen(a, "late", log);
                                    }),
        a);
    dispatcher().dispatchCustomEvent("ping");
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    log.clear();
    dispatcher().removeEventListenersForTarget(a);
    dispatcher().dispatchCustomEvent("ping");
    EXPECT_TRUE(log.empty());
}

// Listeners are kept by event name and each dispatch reuses a list of its
// nesting depth: a listener that sends other events, deeper and deeper, and
// removes listeners of the outer event on the way, must leave every outer
// delivery whole and in order.
TEST_F(EventDispatcherTest, DispatchesInsideDispatchesKeepTheirOwnListeners) {
    std::vector<std::string> log;
    Node* front = child(scene(), 2);
    Node* back = child(scene(), 1);
    const auto on = [&](Node* node, const std::string& event, const std::string& name,
                        std::function<void()> also = nullptr) {
        auto* listener = EventListenerCustom::create(event, [&log, name, also](EventCustom*) {
            log.push_back(name);
            if (also) {
                also();
            }
        });
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    };
    on(back, "depth3", "back@3");
    on(front, "depth2", "front@2", [&] { dispatcher().dispatchCustomEvent("depth3"); });
    EventListenerCustom* backAtOne = on(back, "depth1", "back@1");
    on(front, "depth1", "front@1", [&] {
        dispatcher().dispatchCustomEvent("depth2");
        dispatcher().removeEventListener(backAtOne);
        dispatcher().dispatchCustomEvent("depth2");
    });
    on(back, "other", "other");
    const std::size_t before = dispatcher().listenerCount();
    dispatcher().dispatchCustomEvent("depth1");
    EXPECT_EQ(log, (std::vector<std::string>{"front@1", "front@2", "back@3", "front@2", "back@3"}));
    EXPECT_EQ(dispatcher().listenerCount(), before - 1);

    log.clear();
    dispatcher().removeCustomEventListeners("depth2");
    dispatcher().dispatchCustomEvent("depth1");
    dispatcher().dispatchCustomEvent("other");
    EXPECT_EQ(log, (std::vector<std::string>{"front@1", "other"}));
}

TEST_F(EventDispatcherTest, UserDataReachesTheListener) {
    int payload = 42;
    int seen = 0;
    dispatcher().addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create(
            "score", [&](EventCustom* e) { seen = *static_cast<int*>(e->getUserData()); }),
        child(scene(), 0));
    dispatcher().dispatchCustomEvent("score", &payload);
    EXPECT_EQ(seen, 42);
}

TEST_F(EventDispatcherTest, ClaimedTouchesGoToTheirClaimerAndSwallowingHidesThem) {
    std::vector<std::string> log;
    const auto touchListener = [&](const std::string& name, bool claim, bool swallow) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [&log, name, claim](Touch*) {
            log.push_back(name + ":began");
            return claim;
        };
        listener->onTouchMoved = [&log, name](Touch*) { log.push_back(name + ":moved"); };
        listener->onTouchEnded = [&log, name](Touch* t) {
            log.push_back(name + ":ended@" + std::to_string(int(t->getLocation().x)));
        };
        return listener;
    };
    Node* top = child(scene(), 3);
    Node* middle = child(scene(), 2);
    Node* bottom = child(scene(), 1);
    dispatcher().addEventListenerWithSceneGraphPriority(touchListener("top", false, true), top);
    dispatcher().addEventListenerWithSceneGraphPriority(touchListener("middle", true, true),
                                                        middle);
    dispatcher().addEventListenerWithSceneGraphPriority(touchListener("bottom", true, false),
                                                        bottom);

    // Frame pixels: (100, 900) is design point (50, 30).
    director().queueTouch(TouchPhase::BEGAN, 0, {100, 900});
    director().queueTouch(TouchPhase::MOVED, 0, {120, 900});
    director().queueTouch(TouchPhase::ENDED, 0, {140, 900});
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "middle:began", "middle:moved",
                                             "middle:ended@70"}));
}

} // namespace
} // namespace nimbus
