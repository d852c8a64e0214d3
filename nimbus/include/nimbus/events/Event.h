#pragma once

#include "nimbus/base/Vec2.h"

#include <string_view>

namespace nimbus {

// A custom event: a name and an optional pointer to data owned by the sender,
// both valid only during the dispatch. The name is not copied (an event is
// sent every frame), so it must outlive the event.
class EventCustom {
public:
    explicit EventCustom(std::string_view name, void* userData = nullptr)
        : name_(name), userData_(userData) {}

    std::string_view getEventName() const { return name_; }
    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }

    // Listeners may stop the event from reaching those after them.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    std::string_view name_;
    void* userData_;
    bool stopped_ = false;
};

// One finger on the screen, in design points (y up).
class Touch {
public:
    Touch(int id, Vec2 location)
        : id_(id), start_(location), previous_(location), location_(location) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };

} // namespace nimbus
