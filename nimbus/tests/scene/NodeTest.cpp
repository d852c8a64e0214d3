#include "nimbus/actions/MoveBy.h"
#include "nimbus/actions/RepeatForever.h"
#include "nimbus/base/AutoreleasePool.h"
#include "nimbus/base/RefPtr.h"
#include "nimbus/scene/Layer.h"
#include "support/DirectorFixture.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace nimbus {
namespace {

// Logs its lifecycle hooks as "<name>:<hook>".
class HookNode : public Node {
public:
    static HookNode* create(const std::string& name, std::vector<std::string>* log) {
        auto* node = new HookNode();
        node->setName(name);
        node->log_ = log;
        return autoreleaseIfInitialized(node, node->init());
    }
    void onEnter() override {
        log_->push_back(getName() + ":enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        log_->push_back(getName() + ":entered");
        Node::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        log_->push_back(getName() + ":leaving");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        log_->push_back(getName() + ":exit");
        Node::onExit();
    }
    void cleanup() override {
        log_->push_back(getName() + ":cleanup");
        Node::cleanup();
    }

private:
    std::vector<std::string>* log_ = nullptr;
};

using NodeTest = test::DirectorFixture;

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
    Node* parent = Node::create();
    const std::vector<std::pair<int, int>> adds{{2, 10}, {-1, 11}, {2, 12}, {0, 13}, {-1, 14}};
    for (auto [z, tag] : adds) {
        parent->addChild(Node::create(), z, tag);
    }
    std::vector<int> tags;
    for (Node* child : parent->getChildren()) {
        tags.push_back(child->getTag());
    }
    EXPECT_EQ(tags, (std::vector<int>{11, 14, 13, 10, 12}));
    parent->reorderChild(parent->getChildByTag(11), 2);
    EXPECT_EQ(parent->getChildren().back()->getTag(), 11);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    EXPECT_EQ(parent->getChildByName("nobody"), nullptr);
}

TEST_F(NodeTest, TransformsFollowAnchorScaleRotationAndParents) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setRotation(90); // clockwise
    Node* child = Node::create();
    child->setContentSize({20, 10});
    child->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    child->setScale(2, 1);
    child->setPosition(10, 0);
    parent->addChild(child);

    // In the parent: a 40 x 10 box centred on (10, 0).
    EXPECT_EQ(child->getBoundingBox(), Rect(-10, -5, 40, 10));
    // The child's centre, in the world: (10, 0) turned clockwise is (0, -10).
    const Vec2 centre = child->convertToWorldSpace({10, 5});
    EXPECT_TRUE(centre.fuzzyEquals({100, 40}, 1e-4f));
    EXPECT_TRUE(child->convertToNodeSpace(centre).fuzzyEquals({10, 5}, 1e-4f));
    EXPECT_TRUE(child->convertToWorldSpaceAR(Vec2::ZERO).fuzzyEquals(centre, 1e-4f));

    // Layers keep their lower-left corner at their position.
    Layer* layer = Layer::create();
    layer->setPosition(5, 5);
    EXPECT_EQ(layer->getBoundingBox().origin, Vec2(5, 5));
    parent->addChild(layer);
    scene()->addChild(parent);
}

// The transforms a node keeps between calls, made afresh: the node's own from
// its parts, the world one composed from the node up, the box from the own.
AffineTransform composedToParent(const Node& n) {
    const Vec2 anchor = n.getAnchorPointInPoints();
    const Vec2 placed =
        n.isIgnoreAnchorPointForPosition() ? n.getPosition() + anchor : n.getPosition();
    return AffineTransform::translation(-anchor.x, -anchor.y)
        .then(AffineTransform::scaling(n.getScaleX(), n.getScaleY()))
        .then(AffineTransform::rotationClockwise(n.getRotation()))
        .then(AffineTransform::translation(placed.x, placed.y));
}

AffineTransform composedToWorld(const Node& n) {
    AffineTransform t = composedToParent(n);
    for (const Node* p = n.getParent(); p; p = p->getParent()) {
        t = t.then(composedToParent(*p));
    }
    return t;
}

bool sameBits(const AffineTransform& x, const AffineTransform& y) {
    return std::memcmp(&x, &y, sizeof x) == 0;
}

struct Tree {
    Node* root;
    Node* middle;
    Node* leaf;
    Node* other;
};

TEST_F(NodeTest, KeptTransformsFollowEveryChangeUpTheTree) {
    struct Change {
        const char* what;
        void (*apply)(Tree&);
    };
    const Change changes[] = {
        {"nothing", [](Tree&) {}},
        {"root moved", [](Tree& t) { t.root->setPosition(-7.25f, 3.5f); }},
        {"root turned", [](Tree& t) { t.root->setRotation(33.0f); }},
        {"middle scaled", [](Tree& t) { t.middle->setScale(0.3f, -1.7f); }},
        {"middle anchored",
         [](Tree& t) {
             t.middle->setAnchorPoint({0.2f, 0.9f});
         }},
        {"middle resized",
         [](Tree& t) {
             t.middle->setContentSize({13.0f, 2.0f});
         }},
        {"middle ignores anchor", [](Tree& t) { t.middle->setIgnoreAnchorPointForPosition(true); }},
        {"leaf turned by minus zero", [](Tree& t) { t.leaf->setRotation(-0.0f); }},
        {"leaf resized",
         [](Tree& t) {
             t.leaf->setContentSize({40.0f, 0.5f});
         }},
        {"middle under another parent",
         [](Tree& t) {
             t.middle->removeFromParent();
             t.other->addChild(t.middle);
         }},
        {"middle taken out", [](Tree& t) { t.middle->removeFromParent(); }},
        {"root destroyed under the leaf's parent",
         [](Tree& t) {
             t.root->release();
             t.root = nullptr;
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Tree t{Node::create(), Node::create(), Node::create(), Node::create()};
        t.root->retain();
        t.other->setPosition(100.0f, -20.0f);
        t.other->setRotation(-120.0f);
        t.root->addChild(t.other);
        t.root->setPosition(10.0f, 20.0f);
        t.middle->setPosition(5.5f, -1.25f);
        t.middle->setRotation(90.0f);
        t.middle->setContentSize({8.0f, 6.0f});
        t.middle->setAnchorPoint({0.5f, 0.5f});
        t.leaf->setContentSize({3.0f, 4.0f});
        t.leaf->setAnchorPoint({1.0f, 0.25f});
        t.leaf->setPosition(0.1f, 0.7f);
        t.leaf->setScale(2.5f);
        t.root->addChild(t.middle);
        t.middle->addChild(t.leaf);
        const RefPtr<Node> middleKept(t.middle);
        const RefPtr<Node> leafKept(t.leaf);
        AutoreleasePool::getInstance().drain();
        // Asked once, so that what follows is answered from what was kept.
        (void)t.leaf->getNodeToWorldTransform();
        (void)t.leaf->getBoundingBox();
        (void)t.middle->getBoundingBox();

        change.apply(t);

        for (const Node* n : {t.middle, t.leaf}) {
            EXPECT_TRUE(sameBits(n->getNodeToParentTransform(), composedToParent(*n)));
            EXPECT_TRUE(sameBits(n->getNodeToWorldTransform(), composedToWorld(*n)));
            const Size size = n->getContentSize();
            EXPECT_EQ(n->getBoundingBox(),
                      composedToParent(*n).apply(Rect(0.0f, 0.0f, size.width, size.height)));
        }
        if (t.root) {
            t.root->release();
        }
    }
}

TEST_F(NodeTest, HooksRunInOrderAndCleanupStopsEverything) {
    std::vector<std::string> log;
    RefPtr<HookNode> parent(HookNode::create("p", &log));
    parent->addChild(HookNode::create("c", &log));
    scene()->addChild(parent.get());
    EXPECT_EQ(log, (std::vector<std::string>{"p:enter", "c:enter", "p:entered", "c:entered"}));
    EXPECT_TRUE(parent->isRunning());

    log.clear();
    int ticks = 0;
    parent->schedule([&](float) { ++ticks; }, "tick");
    parent->runAction(RepeatForever::create(MoveBy::create(1, {10, 0})));
    frames(3);
    EXPECT_EQ(ticks, 3);
    parent->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"p:leaving", "c:leaving", "p:exit", "c:exit",
                                             "p:cleanup", "c:cleanup"}));
    EXPECT_FALSE(parent->isRunning());
    EXPECT_EQ(parent->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(parent->isScheduled("tick"));
}

TEST_F(NodeTest, WorkWaitsWhileTheNodeIsNotRunning) {
    RefPtr<Node> node(Node::create());
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    node->runAction(MoveBy::create(0.1f, {60, 0}));
    frames(5);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(node->getPositionX(), 0.0f);

    scene()->addChild(node.get());
    frames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_GT(node->getPositionX(), 0.0f);

    // Removal without clean-up only pauses; coming back resumes.
    node->removeFromParentAndCleanup(false);
    const float x = node->getPositionX();
    frames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(node->getPositionX(), x);
    scene()->addChild(node.get());
    frames(20);
    EXPECT_EQ(ticks, 23);
    EXPECT_NEAR(node->getPositionX(), 60.0f, 1e-3f);
}

TEST_F(NodeTest, DestroyedNodeLeavesNoActionsBehind) {
    Node* node = Node::create();
    scene()->addChild(node);
    node->runAction(RepeatForever::create(MoveBy::create(1, {1, 0})));
    node->removeFromParent();
    frames(2); // the node is gone; stepping must not touch it
    SUCCEED();
}

} // namespace
} // namespace nimbus
