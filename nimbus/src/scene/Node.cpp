#include "nimbus/scene/Node.h"

#include "nimbus/actions/Action.h"
#include "nimbus/core/ActionManager.h"
#include "nimbus/core/Director.h"
#include "nimbus/core/Renderer.h"
#include "nimbus/core/Scheduler.h"
#include "nimbus/events/EventDispatcher.h"
#include "nimbus/scene/Component.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace nimbus {

namespace {
std::uint64_t nextArrival = 1;

// AffineTransform::rotationClockwise of 0 and of -0 degrees.
constexpr AffineTransform UNTURNED{1.0f, -0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
constexpr AffineTransform UNTURNED_BY_MINUS_ZERO{1.0f, 0.0f, -0.0f, 1.0f, 0.0f, 0.0f};

} // namespace

Node* Node::create() {
    auto* node = new Node();
    return autoreleaseIfInitialized(node, node->init());
}

Node::Node() = default;

Node::~Node() {
    // Children were retained by us; they lose their parent first so that they
    // do not try to detach themselves from a half-destroyed node.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->markTransformDirty();
        child->release();
    }
    for (const auto& component : components_) {
        component->onRemove();
    }
    // Nothing may run on a destroyed node, even if it was never cleaned up.
    if (Director::hasInstance()) {
        director().getActionManager().removeAllActionsFromTarget(this);
        director().getScheduler().unscheduleAllForTarget(this);
        director().getEventDispatcher().removeEventListenersForTarget(this);
    }
}

bool Node::init() {
    return true;
}

// --- hierarchy ---

void Node::addChild(Node* child) {
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        return;
    }
    assert(child->parent_ == nullptr && "a node can have only one parent");
    if (child->parent_) {
        return;
    }
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) {
        child->tag_ = tag;
        addChild(child, localZOrder);
    }
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) {
        child->name_ = name;
        addChild(child, localZOrder);
    }
}

void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextArrival++;
    child->markTransformDirty();
    children_.push_back(child);
    childrenSorted_ = false;
    if (Director::hasInstance()) {
        director().getEventDispatcher().markSceneGraphDirty();
    }
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::sortChildren() const {
    if (childrenSorted_) {
        return;
    }
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->localZOrder_ < b->localZOrder_ ||
               (a->localZOrder_ == b->localZOrder_ && a->orderOfArrival_ < b->orderOfArrival_);
    });
    childrenSorted_ = true;
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildren();
    return children_;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : getChildren()) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : getChildren()) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) {
        parent_->removeChild(this, cleanup);
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) {
        return;
    }
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Keep the child alive through its exit hooks.
    RefPtr<Node> keep(child);
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    const auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
        child->markTransformDirty();
        child->release();
    }
    if (Director::hasInstance()) {
        director().getEventDispatcher().markSceneGraphDirty();
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) {
        detachChild(children_.back(), cleanup);
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (child && child->parent_ == this) {
        child->setLocalZOrder(localZOrder);
    }
}

void Node::setLocalZOrder(int localZOrder) {
    if (localZOrder_ == localZOrder) {
        return;
    }
    localZOrder_ = localZOrder;
    if (parent_) {
        // A reordered child goes behind the others of its new z, as if added now.
        orderOfArrival_ = nextArrival++;
        parent_->childrenSorted_ = false;
        if (Director::hasInstance()) {
            director().getEventDispatcher().markSceneGraphDirty();
        }
    }
}

// --- geometry ---

void Node::setPosition(const Vec2& position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorForPosition_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

std::uint8_t Node::getDisplayedOpacity() const {
    unsigned opacity = opacity_;
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) {
        opacity = opacity * p->opacity_ / 255;
    }
    return static_cast<std::uint8_t>(opacity);
}

Color3B Node::getDisplayedColor() const {
    unsigned r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        r = r * p->color_.r / 255;
        g = g * p->color_.g / 255;
        b = b * p->color_.b / 255;
    }
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
            static_cast<std::uint8_t>(b)};
}

Rect Node::getBoundingBox() const {
    if (boundingBoxStale_) {
        boundingBox_ = getNodeToParentTransform().apply(
            Rect(0.0f, 0.0f, contentSize_.width, contentSize_.height));
        boundingBoxStale_ = false;
    }
    return boundingBox_;
}

const AffineTransform& Node::getNodeToParentTransform() const {
    if (transformDirty_) {
        // Around the anchor: move the anchor to the origin, scale, rotate, then
        // put it at the position.
        const Vec2 anchor = getAnchorPointInPoints();
        const Vec2 placed = ignoreAnchorForPosition_ ? position_ + anchor : position_;
        const AffineTransform scaled = AffineTransform::translation(-anchor.x, -anchor.y)
                                           .then(AffineTransform::scaling(scaleX_, scaleY_));
        const AffineTransform moved = AffineTransform::translation(placed.x, placed.y);
        // Most nodes never turn: their rotation is a constant the compiler
        // folds into the product, to the same bits as the general one.
        if (rotation_ != 0.0f) {
            transform_ = scaled.then(AffineTransform::rotationClockwise(rotation_)).then(moved);
        } else if (std::signbit(rotation_)) {
            transform_ = scaled.then(UNTURNED_BY_MINUS_ZERO).then(moved);
        } else {
            transform_ = scaled.then(UNTURNED).then(moved);
        }
        transformDirty_ = false;
    }
    return transform_;
}

bool Node::isWorldTransformCurrent() const {
    if (worldTransformMadeAt_ == 0) {
        return false;
    }
    for (const Node* n = this; n; n = n->parent_) {
        if (n->transformChangedAt_ > worldTransformMadeAt_) {
            return false;
        }
    }
    return true;
}

AffineTransform Node::getNodeToWorldTransform() const {
    if (isWorldTransformCurrent()) {
        return worldTransform_;
    }
    // Composed from this node up, in that order, so that the result is the
    // same to the last bit whether it comes from the cache or not.
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) {
        t = t.then(p->getNodeToParentTransform());
    }
    worldTransform_ = t;
    worldTransformMadeAt_ = transformClock_;
    return worldTransform_;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverted();
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

// --- life in the running scene ---

void Node::onEnter() {
    running_ = true;
    if (!paused_) {
        director().getScheduler().resumeTarget(this);
        director().getActionManager().resumeTarget(this);
    }
    for (const auto& component : components_) {
        component->onEnter();
    }
    // Copy: a child's hook may add or remove siblings.
    const std::vector<Node*> children = getChildren();
    for (Node* child : children) {
        if (child->parent_ == this) {
            child->onEnter();
        }
    }
}

void Node::onEnterTransitionDidFinish() {
    const std::vector<Node*> children = getChildren();
    for (Node* child : children) {
        if (child->parent_ == this) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart() {
    const std::vector<Node*> children = getChildren();
    for (Node* child : children) {
        if (child->parent_ == this) {
            child->onExitTransitionDidStart();
        }
    }
}

void Node::onExit() {
    director().getScheduler().pauseTarget(this);
    director().getActionManager().pauseTarget(this);
    running_ = false;
    for (const auto& component : components_) {
        component->onExit();
    }
    const std::vector<Node*> children = getChildren();
    for (Node* child : children) {
        if (child->parent_ == this) {
            child->onExit();
        }
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    director().getEventDispatcher().removeEventListenersForTarget(this);
    const std::vector<Node*> children = getChildren();
    for (Node* child : children) {
        child->cleanup();
    }
}

// --- actions ---

Action* Node::runAction(Action* action) {
    if (action) {
        director().getActionManager().addAction(action, this, schedulerPaused());
    }
    return action;
}

void Node::stopAllActions() {
    director().getActionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    director().getActionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    director().getActionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return director().getActionManager().getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return director().getActionManager().getNumberOfRunningActionsInTarget(this);
}

// --- scheduling ---

void Node::scheduleUpdateWithPriority(int priority) {
    director().getScheduler().scheduleUpdate(this, priority, schedulerPaused(),
                                             [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    director().getScheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(SchedulerCallback callback, const std::string& key) {
    schedule(std::move(callback), 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(SchedulerCallback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(SchedulerCallback callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    director().getScheduler().schedule(std::move(callback), this, interval, repeat, delay,
                                       schedulerPaused(), key);
}

void Node::scheduleOnce(SchedulerCallback callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    director().getScheduler().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return director().getScheduler().isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    director().getScheduler().unscheduleAllForTarget(this);
}

void Node::pause() {
    paused_ = true;
    director().getScheduler().pauseTarget(this);
    director().getActionManager().pauseTarget(this);
}

void Node::resume() {
    paused_ = false;
    if (running_) {
        director().getScheduler().resumeTarget(this);
        director().getActionManager().resumeTarget(this);
    }
}

// --- attachments ---

void Node::addComponent(Component* component) {
    if (!component || component->getOwner()) {
        return;
    }
    components_.emplace_back(component);
    component->onAdd(this);
    if (running_) {
        component->onEnter();
    }
}

void Node::removeComponent(Component* component) {
    const auto it = std::find(components_.begin(), components_.end(), component);
    if (it == components_.end()) {
        return;
    }
    RefPtr<Component> keep = *it;
    components_.erase(it);
    if (running_) {
        keep->onExit();
    }
    keep->onRemove();
}

// --- drawing ---

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform,
                 std::uint8_t parentOpacity, const Color3B& parentColor) {
    if (!visible_) {
        return;
    }
    const AffineTransform transform = getNodeToParentTransform().then(parentTransform);
    const std::uint8_t opacity =
        static_cast<std::uint8_t>(unsigned(opacity_) * parentOpacity / 255);
    const Color3B color{static_cast<std::uint8_t>(unsigned(color_.r) * parentColor.r / 255),
                        static_cast<std::uint8_t>(unsigned(color_.g) * parentColor.g / 255),
                        static_cast<std::uint8_t>(unsigned(color_.b) * parentColor.b / 255)};
    const std::uint8_t childOpacity = cascadeOpacity_ ? opacity : 255;
    const Color3B childColor = cascadeColor_ ? color : Color3B::WHITE;
    const std::vector<Node*>& children = getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i) {
        children[i]->visit(renderer, transform, childOpacity, childColor);
    }
    draw(renderer, transform, opacity, color);
    for (; i < children.size(); ++i) {
        children[i]->visit(renderer, transform, childOpacity, childColor);
    }
}

void Node::draw(Renderer&, const AffineTransform&, std::uint8_t, const Color3B&) {}

bool Node::isDrawnBefore(const Node* a, const Node* b) {
    if (a == b) {
        return false;
    }
    // Paths from the root down to each node.
    std::vector<const Node*> pathA, pathB;
    for (const Node* n = a; n; n = n->parent_) {
        pathA.push_back(n);
    }
    for (const Node* n = b; n; n = n->parent_) {
        pathB.push_back(n);
    }
    std::reverse(pathA.begin(), pathA.end());
    std::reverse(pathB.begin(), pathB.end());
    if (pathA.front() != pathB.front()) {
        return pathA.front() < pathB.front(); // separate trees: any fixed order
    }
    std::size_t i = 0;
    while (i < pathA.size() && i < pathB.size() && pathA[i] == pathB[i]) {
        ++i;
    }
    // One is an ancestor of the other: the descendant's branch decides whether
    // it is drawn behind (z < 0) or in front of the ancestor.
    if (i == pathA.size()) {
        return pathB[i]->localZOrder_ >= 0;
    }
    if (i == pathB.size()) {
        return pathA[i]->localZOrder_ < 0;
    }
    const Node* x = pathA[i];
    const Node* y = pathB[i];
    return x->localZOrder_ < y->localZOrder_ ||
           (x->localZOrder_ == y->localZOrder_ && x->orderOfArrival_ < y->orderOfArrival_);
}

} // namespace nimbus
