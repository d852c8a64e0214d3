#pragma once

#include "nimbus/base/Rect.h"

#include <string>
#include <vector>

namespace nimbus {
class Node;
}

namespace aerilo::test {

// What a player sees of a screen, read off its scene graph: the buttons and
// labels that are drawn and not hidden behind a full-screen picture, with
// their boxes on the screen, and the checks every screen must pass.
class ScreenLayout {
public:
    // A label's panel is the picture it is drawn in; where a screen lays its
    // labels in a group beside the panel instead, the screen says so here. A
    // panel open at the bottom lets its labels stand on its bottom edge.
    struct PanelRule {
        std::vector<int> ownerTags; // tags from the scene down to the group
        std::vector<int> panelTags; // tags from the scene down to the panel
        bool openAtBottom = false;
    };

    ScreenLayout(nimbus::Node& scene, nimbus::Size screen, std::vector<PanelRule> rules = {});

    // One line for each fault: a button or label leaving the screen, a label
    // leaving its panel or lying over a picture beside it, two buttons
    // overlapping.
    std::vector<std::string> faults() const;

    std::size_t buttonCount() const { return buttons_.size(); }
    std::size_t labelCount() const { return labels_.size(); }

private:
    struct Seen {
        nimbus::Node* node;
        nimbus::Rect box; // in screen points
    };

    void walk(nimbus::Node& node);
    const nimbus::Node* panelOf(const nimbus::Node& label, bool& openAtBottom) const;
    nimbus::Node* byTags(const std::vector<int>& tags) const;

    nimbus::Node& scene_;
    nimbus::Rect screen_;
    std::vector<PanelRule> rules_;
    std::vector<Seen> drawn_; // in drawing order, back to front
    std::vector<Seen> buttons_;
    std::vector<Seen> labels_;
};

// A node named for a person reading a failure: its kind, its text or the
// chain of tags from the scene.
std::string describe(const nimbus::Node& node);

} // namespace aerilo::test
