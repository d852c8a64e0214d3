#pragma once

#include "nimbus/base/Value.h"

#include <string>
#include <utility>

namespace aerilo {

// Reads the numbers of one map object's custom properties, each kept within
// what a stage can play. A number outside its range is clamped to it, and one
// that is no finite number (nan, inf, or past the float range) is refused for
// 0; either way one error line names the object by its type and id, the key
// and what was wrong. An absent key, or text that holds no number, reads as 0
// without a word, as it always has.
class BoundedPropertyReader {
public:
    // The longest wait or move a script may take: far beyond any stage's
    // (the longest in use is about 11 s), short of a script that never moves.
    static constexpr float MAX_SECONDS = 60.0f;
    // The farthest a move may go either way, in the map's own points: past a
    // whole stage map's width (the longest in use is 800).
    static constexpr float MAX_POINTS = 4096.0f;
    // The widest turn, in degrees: ten whole turns (the widest in use is one).
    static constexpr float MAX_DEGREES = 3600.0f;
    // The furthest an anchor may put the pivot: from the box's lower-left
    // corner to a box's size beyond its far side (the maps use 0.5 and 0.52;
    // a negative anchor was always taken as 0).
    static constexpr float MIN_ANCHOR = 0.0f;
    static constexpr float MAX_ANCHOR = 2.0f;

    // `source` (the map file the object is in, when known) leads every line.
    explicit BoundedPropertyReader(const nimbus::ValueMap& properties, std::string source = {})
        : properties_(properties), source_(std::move(source)) {}

    // A wait or a duration: 0 to MAX_SECONDS.
    float seconds(const std::string& key) const;
    // An offset in the map's points: -MAX_POINTS to MAX_POINTS.
    float points(const std::string& key) const;
    // A rotation in degrees: -MAX_DEGREES to MAX_DEGREES.
    float degrees(const std::string& key) const;
    // Where in its box an object stands and turns, as a share of the box:
    // MIN_ANCHOR to MAX_ANCHOR; `absent` when the key is not there or holds
    // no finite number.
    float anchor(const std::string& key, float absent) const;
    // A box's width or height in the map's points: 0 to MAX_POINTS.
    float extent(const std::string& key) const;
    // A whole number from `low` to `high`, read as the map loader reads one
    // (leading digits). `what` says what the bounds are, for the log.
    int whole(const std::string& key, int low, int high, const char* what) const;
    // A whole number that picks one of a few choices, unbounded: the caller
    // checks it and refuses the others.
    int choice(const std::string& key) const;

    // Logs that `key` holds `value`, which the object cannot use; `why` says
    // what is taken instead.
    void refuse(const std::string& key, int value, const char* why) const;

private:
    float bounded(const std::string& key, float low, float high, float absent = 0.0f) const;
    std::string objectName() const;

    const nimbus::ValueMap& properties_;
    std::string source_;
};

} // namespace aerilo
