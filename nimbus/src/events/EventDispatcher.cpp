#include "nimbus/events/EventDispatcher.h"

#include "nimbus/scene/Node.h"

#include <algorithm>
#include <cassert>

namespace nimbus {

// Fixed negative priorities, then node listeners topmost first, then fixed
// positive priorities; ties in the order of registration.
bool EventDispatcher::deliveredBefore(const RefPtr<EventListener>& a,
                                      const RefPtr<EventListener>& b) {
    const auto band = [](const EventListener& l) {
        return l.getOwnerNode() ? 1 : (l.getFixedPriority() < 0 ? 0 : 2);
    };
    const int bandA = band(*a), bandB = band(*b);
    if (bandA != bandB) {
        return bandA < bandB;
    }
    if (bandA == 1 && a->getOwnerNode() != b->getOwnerNode()) {
        return Node::isDrawnBefore(b->getOwnerNode(), a->getOwnerNode());
    }
    if (a->getFixedPriority() != b->getFixedPriority()) {
        return a->getFixedPriority() < b->getFixedPriority();
    }
    return a->order_ < b->order_;
}

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

EventDispatcher::Group* EventDispatcher::groupOf(const EventListener* listener) {
    if (const auto* custom = dynamic_cast<const EventListenerCustom*>(listener)) {
        const auto found = custom_.find(custom->getEventName());
        return found == custom_.end() ? nullptr : &found->second;
    }
    return dynamic_cast<const EventListenerTouchOneByOne*>(listener) ? &touch_ : nullptr;
}

void EventDispatcher::add(EventListener* listener) {
    Group* group = nullptr;
    if (const auto* custom = dynamic_cast<const EventListenerCustom*>(listener)) {
        group = &custom_.try_emplace(custom->getEventName()).first->second;
    } else if (dynamic_cast<const EventListenerTouchOneByOne*>(listener)) {
        group = &touch_;
    } else {
        return; // nothing this dispatcher delivers
    }
    listener->registered_ = true;
    listener->order_ = nextOrder_++;
    group->listeners.emplace_back(listener);
    group->added = true;
    if (listener->owner_) {
        ++group->nodeListeners;
        byOwner_[listener->owner_].push_back(listener);
    }
    ++count_;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->registered_) {
        return;
    }
    listener->owner_ = node;
    listener->fixedPriority_ = 0;
    add(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    assert(priority != 0 && "fixed priority 0 belongs to node listeners");
    if (!listener || listener->registered_ || priority == 0) {
        return;
    }
    listener->owner_ = nullptr;
    listener->fixedPriority_ = priority;
    add(listener);
}

EventListenerCustom*
EventDispatcher::addCustomEventListener(const std::string& eventName,
                                        EventListenerCustom::Callback callback) {
    auto* listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) {
        return;
    }
    listener->registered_ = false;
    --count_;
    if (listener->owner_) {
        if (const auto owned = byOwner_.find(listener->owner_); owned != byOwner_.end()) {
            std::erase(owned->second, listener);
            if (owned->second.empty()) {
                byOwner_.erase(owned);
            }
        }
    }
    if (dynamic_cast<const EventListenerTouchOneByOne*>(listener)) {
        for (auto& [id, claimers] : claims_) {
            (void)id;
            std::erase_if(claimers, [listener](const auto& c) { return c.get() == listener; });
        }
    }
    // Erasing is safe during a dispatch: dispatches walk their own snapshot.
    if (Group* group = groupOf(listener)) {
        if (listener->owner_) {
            --group->nodeListeners;
        }
        std::erase_if(group->listeners, [listener](const auto& l) { return l.get() == listener; });
    }
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    const auto owned = byOwner_.find(node);
    if (owned == byOwner_.end()) {
        return;
    }
    // Removing edits the owner's list, so walk a copy of it.
    const std::vector<EventListener*> listeners = owned->second;
    for (EventListener* listener : listeners) {
        removeEventListener(listener);
    }
}

void EventDispatcher::removeCustomEventListeners(std::string_view eventName) {
    const auto found = custom_.find(eventName);
    if (found == custom_.end()) {
        return;
    }
    std::vector<EventListener*> named;
    for (const auto& listener : found->second.listeners) {
        named.push_back(listener.get());
    }
    for (EventListener* listener : named) {
        removeEventListener(listener);
    }
}

void EventDispatcher::removeAllEventListeners() {
    for (const auto& listener : touch_.listeners) {
        listener->registered_ = false;
    }
    for (auto& [name, group] : custom_) {
        (void)name;
        for (const auto& listener : group.listeners) {
            listener->registered_ = false;
        }
    }
    custom_.clear();
    touch_ = Group();
    byOwner_.clear();
    claims_.clear();
    count_ = 0;
}

bool EventDispatcher::canHear(const EventListener* listener) const {
    if (!listener->registered_ || !listener->enabled_) {
        return false;
    }
    const Node* owner = listener->owner_;
    return !owner || (owner->isRunning() && !owner->isPaused());
}

void EventDispatcher::putInOrder(Group& group) {
    // Node listeners move with the tree; the others only when one was added.
    const bool treeMoved = group.nodeListeners > 1 && group.orderedVersion != sceneGraphVersion_;
    if (group.added || treeMoved) {
        // A change to the tree seldom changes this group's order: check first.
        if (!std::is_sorted(group.listeners.begin(), group.listeners.end(), deliveredBefore)) {
            std::stable_sort(group.listeners.begin(), group.listeners.end(), deliveredBefore);
        }
    }
    group.added = false;
    group.orderedVersion = sceneGraphVersion_;
}

std::vector<RefPtr<EventListener>>& EventDispatcher::snapshot(Group& group) {
    putInOrder(group);
    if (snapshots_.size() <= depth_) {
        snapshots_.emplace_back();
    }
    std::vector<RefPtr<EventListener>>& listeners = snapshots_[depth_];
    listeners.assign(group.listeners.begin(), group.listeners.end());
    return listeners;
}

void EventDispatcher::dispatchCustomEvent(std::string_view eventName, void* userData) {
    EventCustom event(eventName, userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchEvent(EventCustom* event) {
    const auto found = custom_.find(event->getEventName());
    if (found == custom_.end() || found->second.listeners.empty()) {
        return;
    }
    std::vector<RefPtr<EventListener>>& listeners = snapshot(found->second);
    ++depth_;
    for (const auto& listener : listeners) {
        if (event->isStopped()) {
            break;
        }
        if (canHear(listener.get())) {
            static_cast<const EventListenerCustom*>(listener.get())->invoke(event);
        }
    }
    --depth_;
    listeners.clear();
}

void EventDispatcher::dispatchTouch(TouchPhase phase, Touch* touch) {
    if (phase == TouchPhase::BEGAN) {
        std::vector<RefPtr<EventListenerTouchOneByOne>>& claimers = claims_[touch->getId()];
        claimers.clear();
        if (touch_.listeners.empty()) {
            return;
        }
        std::vector<RefPtr<EventListener>>& listeners = snapshot(touch_);
        ++depth_;
        for (const auto& heard : listeners) {
            auto* listener = static_cast<EventListenerTouchOneByOne*>(heard.get());
            if (!canHear(listener) || !listener->onTouchBegan) {
                continue;
            }
            if (listener->onTouchBegan(touch)) {
                claims_[touch->getId()].emplace_back(listener);
                if (listener->isSwallowTouches()) {
                    break;
                }
            }
        }
        --depth_;
        listeners.clear();
        return;
    }
    const auto found = claims_.find(touch->getId());
    if (found == claims_.end()) {
        return;
    }
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimers = found->second;
    if (phase != TouchPhase::MOVED) {
        claims_.erase(found);
    }
    for (const auto& listener : claimers) {
        if (!canHear(listener.get())) {
            continue;
        }
        const auto& handler = phase == TouchPhase::MOVED   ? listener->onTouchMoved
                              : phase == TouchPhase::ENDED ? listener->onTouchEnded
                                                           : listener->onTouchCancelled;
        if (handler) {
            handler(touch);
        }
    }
}

} // namespace nimbus
