#pragma once

#include "nimbus/base/Value.h"
#include "nimbus/base/Vec2.h"
#include "nimbus/core/Director.h"
#include "nimbus/events/EventListenerCustom.h"

#include <functional>
#include <optional>
#include <type_traits>

namespace aerilo {

// The custom events that carry a run, each with its name and what it
// carries. Send them with `dispatchGameEvent` and hear them with
// `gameEventListener`, so no name is spelled twice and no payload is
// unpacked by hand.
//
// On the wire (the engine's user data) a point travels as a pointer to the
// point, and a number or a flag as an engine value holding it; a payload is
// valid only during its dispatch.
template <typename Payload> struct GameEvent { const char* name; };

// For events that carry nothing.
struct NoPayload {};

namespace game_events {

// The first touch released on the play field, 0.1 s later: the run begins.
inline constexpr GameEvent<NoPayload> GAME_START{"gameStart"};
// A touch of the play field during a run; (0, 0) when the stage layer lifts
// a player whose finger was already down.
inline constexpr GameEvent<nimbus::Vec2> TOUCH_BEGAN{"touchBegan"};
inline constexpr GameEvent<nimbus::Vec2> TOUCH_MOVED{"touchMoved"};
inline constexpr GameEvent<nimbus::Vec2> TOUCH_ENDED{"touchEnded"};
// Every scrolling frame: the stage layer's move, and the scroll distance.
inline constexpr GameEvent<nimbus::Vec2> SCROLL_BACK_LAYER{"scrollBackLayer"};
inline constexpr GameEvent<float> SCROLL_BACK_OBJECTS{"scrollBackObjects"};
// Every frame until the goal: the score, in hundredths of a percent.
inline constexpr GameEvent<int> SCORE_UPDATE{"score_update"};
// Once a run: true when it was cleared.
inline constexpr GameEvent<bool> GAME_END{"gameEnd"};

} // namespace game_events

namespace detail {

template <typename Payload> struct GameEventWire;

template <> struct GameEventWire<nimbus::Vec2> {
    static const nimbus::Vec2* read(void* data) { return static_cast<const nimbus::Vec2*>(data); }
};

template <typename Number> struct GameEventValueWire {
    static std::optional<Number> read(void* data) {
        const auto* value = static_cast<const nimbus::Value*>(data);
        if (!value) {
            return std::nullopt;
        }
        if constexpr (std::is_same_v<Number, bool>) {
            return value->asBool();
        } else if constexpr (std::is_same_v<Number, int>) {
            return value->asInt();
        } else {
            return value->asFloat();
        }
    }
};

template <> struct GameEventWire<int> : GameEventValueWire<int> {};
template <> struct GameEventWire<float> : GameEventValueWire<float> {};
template <> struct GameEventWire<bool> : GameEventValueWire<bool> {};

} // namespace detail

inline void dispatchGameEvent(const GameEvent<NoPayload>& event) {
    nimbus::Director::getInstance().getEventDispatcher().dispatchCustomEvent(event.name);
}

inline void dispatchGameEvent(const GameEvent<nimbus::Vec2>& event, nimbus::Vec2 point) {
    nimbus::Director::getInstance().getEventDispatcher().dispatchCustomEvent(event.name, &point);
}

template <typename Number>
requires std::is_arithmetic_v<Number>
void dispatchGameEvent(const GameEvent<Number>& event, Number number) {
    nimbus::Value value(number);
    nimbus::Director::getInstance().getEventDispatcher().dispatchCustomEvent(event.name, &value);
}

// A listener for an event without payload.
inline nimbus::EventListenerCustom* gameEventListener(const GameEvent<NoPayload>& event,
                                                      std::function<void()> heard) {
    return nimbus::EventListenerCustom::create(
        event.name, [heard = std::move(heard)](nimbus::EventCustom*) { heard(); });
}

// A listener for a point: `heard` gets the point, or nullptr when a sender
// gave none.
inline nimbus::EventListenerCustom*
gameEventListener(const GameEvent<nimbus::Vec2>& event,
                  std::function<void(const nimbus::Vec2*)> heard) {
    return nimbus::EventListenerCustom::create(
        event.name, [heard = std::move(heard)](nimbus::EventCustom* custom) {
            heard(detail::GameEventWire<nimbus::Vec2>::read(custom->getUserData()));
        });
}

// A listener for a number or a flag: an event that carries none is ignored.
template <typename Number>
requires std::is_arithmetic_v<Number> nimbus::EventListenerCustom*
gameEventListener(const GameEvent<Number>& event,
                  std::type_identity_t<std::function<void(Number)>> heard) {
    return nimbus::EventListenerCustom::create(
        event.name, [heard = std::move(heard)](nimbus::EventCustom* custom) {
            if (const auto value = detail::GameEventWire<Number>::read(custom->getUserData())) {
                heard(*value);
            }
        });
}

} // namespace aerilo
