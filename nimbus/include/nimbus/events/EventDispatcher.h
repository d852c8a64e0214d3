#pragma once

#include "nimbus/base/RefPtr.h"
#include "nimbus/events/Event.h"
#include "nimbus/events/EventListenerCustom.h"
#include "nimbus/events/EventListenerTouchOneByOne.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace nimbus {

class Node;

// Delivers custom events and touches to listeners, synchronously. Listeners
// may be added or removed while an event is being delivered: a removed one
// hears nothing more, an added one hears from the next event on.
//
// Listeners are kept apart by what they hear (one list per custom event
// name, one for touches), so a dispatch costs what its own listeners cost;
// a list is put in order again only when it changed or the node tree did.
class EventDispatcher {
public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // `priority` must not be 0, which belongs to node listeners.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    // Convenience: a custom listener at fixed priority 1.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                EventListenerCustom::Callback callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    void removeCustomEventListeners(std::string_view eventName);
    void removeAllEventListeners();

    void dispatchCustomEvent(std::string_view eventName, void* userData = nullptr);
    void dispatchEvent(EventCustom* event);
    void dispatchTouch(TouchPhase phase, Touch* touch);

    // Node trees call this when children are added, removed or reordered, so
    // that the draw order of node listeners is worked out again.
    void markSceneGraphDirty() { ++sceneGraphVersion_; }

    std::size_t listenerCount() const { return count_; }

private:
    // The listeners of one event name, or of touches.
    struct Group {
        std::vector<RefPtr<EventListener>> listeners;
        std::size_t nodeListeners = 0;
        bool added = false; // since the last ordering
        std::uint64_t orderedVersion = ~std::uint64_t{0};
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    static bool deliveredBefore(const RefPtr<EventListener>& a, const RefPtr<EventListener>& b);
    void add(EventListener* listener);
    Group* groupOf(const EventListener* listener);
    bool canHear(const EventListener* listener) const;
    // The group in delivery order, copied into a list of this dispatch's
    // depth that keeps each listener alive while it is called.
    std::vector<RefPtr<EventListener>>& snapshot(Group& group);
    void putInOrder(Group& group);

    std::unordered_map<std::string, Group, NameHash, std::equal_to<>> custom_;
    Group touch_;
    std::unordered_map<const Node*, std::vector<EventListener*>> byOwner_;
    // One reused list per nesting depth of dispatches; a deque, so that a
    // deeper dispatch adding one leaves the lists of those around it in place.
    std::deque<std::vector<RefPtr<EventListener>>> snapshots_;
    std::size_t depth_ = 0;
    std::size_t count_ = 0;
    std::uint64_t nextOrder_ = 0;
    std::uint64_t sceneGraphVersion_ = 0;
    // Claimed touches: touch id to the listeners that claimed it, in order.
    std::map<int, std::vector<RefPtr<EventListenerTouchOneByOne>>> claims_;
};

} // namespace nimbus
