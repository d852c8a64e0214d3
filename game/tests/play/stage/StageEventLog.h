#pragma once

#include "nimbus/base/Value.h"
#include "nimbus/base/Vec2.h"
#include "nimbus/core/Director.h"
#include "nimbus/events/EventListenerCustom.h"
#include "play/GameEvents.h"

#include <string>
#include <vector>

namespace aerilo::test {

// Records, in order, the custom events the stage layer sends, reading each
// payload during its dispatch as the real listeners must.
class StageEventLog {
public:
    struct Entry {
        std::string name;
        nimbus::Value value;
        nimbus::Vec2 point;
    };

    StageEventLog() {
        nimbus::EventDispatcher& events = nimbus::Director::getInstance().getEventDispatcher();
        for (const char* name : {game_events::SCORE_UPDATE.name, game_events::GAME_END.name,
                                 game_events::SCROLL_BACK_OBJECTS.name}) {
            listeners_.push_back(
                events.addCustomEventListener(name, [this, name](nimbus::EventCustom* event) {
                    const auto* value = static_cast<const nimbus::Value*>(event->getUserData());
                    entries_.push_back({name, value ? *value : nimbus::Value(), {}});
                }));
        }
        listeners_.push_back(events.addCustomEventListener(
            game_events::SCROLL_BACK_LAYER.name, [this](nimbus::EventCustom* event) {
                const auto* move = static_cast<const nimbus::Vec2*>(event->getUserData());
                entries_.push_back(
                    {game_events::SCROLL_BACK_LAYER.name, {}, move ? *move : nimbus::Vec2()});
            }));
    }
    ~StageEventLog() {
        if (nimbus::Director::hasInstance()) {
            for (nimbus::EventListenerCustom* listener : listeners_) {
                nimbus::Director::getInstance().getEventDispatcher().removeEventListener(listener);
            }
        }
    }
    StageEventLog(const StageEventLog&) = delete;
    StageEventLog& operator=(const StageEventLog&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

    std::vector<nimbus::Value> values(const std::string& name) const {
        std::vector<nimbus::Value> found;
        for (const Entry& entry : entries_) {
            if (entry.name == name) {
                found.push_back(entry.value);
            }
        }
        return found;
    }
    std::vector<nimbus::Vec2> layerMoves() const {
        std::vector<nimbus::Vec2> found;
        for (const Entry& entry : entries_) {
            if (entry.name == game_events::SCROLL_BACK_LAYER.name) {
                found.push_back(entry.point);
            }
        }
        return found;
    }
    // Names of the events after the first game_events::GAME_END.name.
    std::vector<std::string> afterGameEnd() const {
        std::vector<std::string> names;
        bool ended = false;
        for (const Entry& entry : entries_) {
            if (ended) {
                names.push_back(entry.name);
            }
            ended = ended || entry.name == game_events::GAME_END.name;
        }
        return names;
    }

private:
    std::vector<nimbus::EventListenerCustom*> listeners_;
    std::vector<Entry> entries_;
};

} // namespace aerilo::test
