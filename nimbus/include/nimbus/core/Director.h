#pragma once

#include "nimbus/base/RefPtr.h"
#include "nimbus/core/ActionManager.h"
#include "nimbus/core/Scheduler.h"
#include "nimbus/core/View.h"
#include "nimbus/events/Event.h"
#include "nimbus/events/EventDispatcher.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace nimbus {

class Renderer;
class Scene;
class TransitionScene;

// Runs the frames. One frame (`mainLoop`), in order: deliver queued input,
// update the scheduler (node updates, timers, actions), switch to a pending
// scene, draw, run the frame-end callbacks (screen captures), drain the
// autorelease pool. The host and the tests call `mainLoop` with a fixed 1/60 s.
class Director {
public:
    static Director& getInstance();
    static bool hasInstance();
    // Ends the running scene, empties the resource caches and forgets
    // everything; the next getInstance() starts afresh. Tests call it between
    // cases, the host at exit.
    static void destroyInstance();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- view ---
    void setView(std::unique_ptr<View> view);
    View* getView() const { return view_.get(); }
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    void setContentScaleFactor(float scale) { contentScaleFactor_ = scale; }
    float getContentScaleFactor() const { return contentScaleFactor_; }
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }

    // --- scenes ---
    void runWithScene(Scene* scene);
    // Takes effect in the next frame, after the updates and before drawing.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_.get(); }
    // True while a transition is on screen; touches are not delivered then.
    bool isInTransition() const;

    // --- the frame loop ---
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    std::uint64_t getTotalFrames() const { return totalFrames_; }

    void mainLoop(float dt);

    // --- drawing ---
    // Not owned. Without a renderer frames are updated but not drawn.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    // Runs once, right after the next frame has been drawn.
    void addFrameEndCallback(std::function<void()> callback);

    // --- input ---
    // A touch in frame pixels (origin top-left); delivered at the start of the
    // next frame, converted to design points.
    void queueTouch(TouchPhase phase, int id, Vec2 framePixel);

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    EventDispatcher& getEventDispatcher() { return eventDispatcher_; }

private:
    friend class TransitionScene;

    Director();
    ~Director();

    void deliverInput();
    void switchToNextScene();
    void drawScene();
    void endRunningScene();
    // Called by a transition when it is over: `scene` is already entered.
    void finishTransition(Scene* scene);

    struct QueuedTouch {
        TouchPhase phase;
        int id;
        Vec2 framePixel;
    };

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;
    std::unique_ptr<View> view_;
    float contentScaleFactor_ = 1.0f;
    bool displayStats_ = false;

    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    bool nextSceneAlreadyEntered_ = false;

    bool paused_ = false;
    bool animating_ = true;
    double animationInterval_ = 1.0 / 60.0;
    std::uint64_t totalFrames_ = 0;

    Renderer* renderer_ = nullptr;
    std::vector<std::function<void()>> frameEndCallbacks_;

    std::vector<QueuedTouch> queuedTouches_;
    std::map<int, std::unique_ptr<Touch>> activeTouches_;
};

// The director, for code that asks it many things.
inline Director& director() {
    return Director::getInstance();
}

} // namespace nimbus
