#pragma once

#include "nimbus/base/AffineTransform.h"
#include "nimbus/base/Color.h"
#include "nimbus/base/Rect.h"
#include "nimbus/base/Ref.h"
#include "nimbus/base/RefPtr.h"
#include "nimbus/scene/Component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nimbus {

class Action;
class Component;
class Renderer;

// The element of the scene graph. Children are kept ordered by z, then by the
// order they were added, which is also the draw order (z < 0 behind the
// parent). Coordinates are design points, y up; rotation is clockwise degrees
// about the anchor point.
//
// A node is "running" while it is part of the running scene. Its actions and
// scheduled functions wait while it is not running, pause when it leaves and
// resume when it enters again; removal with clean-up stops them for good.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();

    // --- hierarchy ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);

    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return localZOrder_; }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    // --- geometry ---
    void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const {
        return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    }
    // Scenes and layers place their lower-left corner at their position
    // whatever their anchor; rotation and scale still turn about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
    void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }
    // The x scale; use getScaleX/Y when they differ.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }
    // When on, children are drawn with this node's opacity and colour
    // multiplied into their own.
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    std::uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    // The content rectangle (0, 0, width, height) in the parent's space,
    // kept until the node's transform or size changes.
    Rect getBoundingBox() const;
    const AffineTransform& getNodeToParentTransform() const;
    // Kept between calls and made again only when this node or one above it
    // has moved, turned, scaled or changed parent since.
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // The same, measured from the anchor point instead of the lower-left corner.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;

    // --- life in the running scene ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions, scheduled functions and event listeners, here and below.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- scheduling ---
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);

    using SchedulerCallback = std::function<void(float)>;
    // Every frame.
    void schedule(SchedulerCallback callback, const std::string& key);
    // Every `interval` seconds (0: every frame).
    void schedule(SchedulerCallback callback, float interval, const std::string& key);
    // `repeat` more times after the first, which comes after `delay`.
    void schedule(SchedulerCallback callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(SchedulerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Holds this node's actions, scheduled functions and listeners.
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return paused_; }

    // --- attachments ---
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    void setUserObject(Ref* object) { userObject_ = object; }
    Ref* getUserObject() const { return userObject_.get(); }
    // Components follow the node into and out of the running scene (physics
    // bodies are one). The node owns them.
    void addComponent(Component* component);
    void removeComponent(Component* component);
    const std::vector<RefPtr<Component>>& getComponents() const { return components_; }
    template <typename T> T* getComponent() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    // --- drawing ---
    // Draws this node and its children in order; `parentTransform` maps the
    // parent's space to the screen's design space.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform,
                       std::uint8_t parentOpacity, const Color3B& parentColor);
    // Draws only this node; `transform` maps its space to design space.
    virtual void draw(Renderer& renderer, const AffineTransform& transform, std::uint8_t opacity,
                      const Color3B& color);

    // True when `a` is drawn before `b` (both in one tree).
    static bool isDrawnBefore(const Node* a, const Node* b);

protected:
    Node();
    ~Node() override;

    void sortChildren() const;

private:
    // Called on every change to this node's own transform or to its parent.
    void markTransformDirty() {
        transformDirty_ = true;
        boundingBoxStale_ = true;
        transformChangedAt_ = ++transformClock_;
    }
    bool isWorldTransformCurrent() const;
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    bool schedulerPaused() const { return !running_ || paused_; }

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenSorted_ = true;
    int localZOrder_ = 0;
    std::uint64_t orderOfArrival_ = 0;
    int tag_ = INVALID_TAG;
    std::string name_;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool ignoreAnchorForPosition_ = false;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;
    // When this node's transform or parent last changed, on a clock shared by
    // all nodes; a world transform made at a later tick than every stamp up
    // the chain is still right.
    std::uint64_t transformChangedAt_ = 0;
    // Ticks once for every change to a node's transform or parent, so that a
    // cached world transform can tell whether anything under it changed since.
    static inline std::uint64_t transformClock_ = 0;
    mutable AffineTransform worldTransform_;
    mutable std::uint64_t worldTransformMadeAt_ = 0;
    // Made from transform_ and the content size, and stale with transform_.
    mutable Rect boundingBox_;
    mutable bool boundingBoxStale_ = true;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_ = Color3B::WHITE;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    bool running_ = false;
    bool paused_ = false;

    void* userData_ = nullptr;
    RefPtr<Ref> userObject_;
    std::vector<RefPtr<Component>> components_;
};

} // namespace nimbus
