/*
 * Turns a scene graph into flat lists of what is on screen and tests their boxes against each
 * other. The constructor walks the scene in drawing order, finds the last opaque picture covering
 * the screen, and sorts what is drawn from there on into buttons and labels. faults() then checks
 * those lists, using panelOf to find the box each label must stay in. The boxes are read once at
 * construction and the nodes are held by plain pointer, so build the layout after the scene has
 * settled and drop it before the scene changes.
 */
#include "tests/screens/layout/ScreenLayout.h"

#include "nimbus/scene/Label.h"
#include "nimbus/scene/MenuItem.h"
#include "nimbus/scene/Node.h"
#include "nimbus/scene/Sprite.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace aerilo::test {

namespace {

// Rounding in the transforms; boxes that only touch do not overlap.
constexpr float SLACK = 0.5f;
// The outline of our panels and frames, in points: a label inside the box
// but over this rim sits on the border.
constexpr float RIM = 3.0f;

// The node's own rectangle starts at (0, 0) in its local space; the world transform brings in the
// position and scale of the node and its parents, so boxes from different branches can be
// compared.
nimbus::Rect worldBox(const nimbus::Node& node) {
    const nimbus::Size size = node.getContentSize();
    return node.getNodeToWorldTransform().apply(nimbus::Rect(0.0f, 0.0f, size.width, size.height));
}

bool contains(const nimbus::Rect& outer, const nimbus::Rect& inner, bool openAtBottom = false) {
    return inner.getMinX() >= outer.getMinX() - SLACK &&
           inner.getMaxX() <= outer.getMaxX() + SLACK &&
           (openAtBottom || inner.getMinY() >= outer.getMinY() - SLACK) &&
           inner.getMaxY() <= outer.getMaxY() + SLACK;
}

bool overlaps(const nimbus::Rect& a, const nimbus::Rect& b) {
    return a.getMinX() < b.getMaxX() - SLACK && b.getMinX() < a.getMaxX() - SLACK &&
           a.getMinY() < b.getMaxY() - SLACK && b.getMinY() < a.getMaxY() - SLACK;
}

// Each side moves in, so the size shrinks by twice the amount: 100 x 40 inset by 3 becomes 94 x
// 34.
nimbus::Rect inset(const nimbus::Rect& r, float by) {
    return {r.getMinX() + by, r.getMinY() + by, r.size.width - 2.0f * by,
            r.size.height - 2.0f * by};
}

// The climb starts at the parent, so a node is not its own ancestor, and a null node gives false.
bool isAncestor(const nimbus::Node* ancestor, const nimbus::Node* node) {
    for (const nimbus::Node* n = node ? node->getParent() : nullptr; n; n = n->getParent()) {
        if (n == ancestor) {
            return true;
        }
    }
    return false;
}

std::string className(const nimbus::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // If demangling fails the raw name is used, so a report still has some text.
    std::string text = status == 0 && name ? name.get() : mangled;
    const std::size_t colon = text.rfind("::");
    return colon == std::string::npos ? text : text.substr(colon + 2);
}

std::string boxText(const nimbus::Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f to %.1f, %.1f)", r.getMinX(), r.getMinY(),
                  r.getMaxX(), r.getMaxY());
    return text;
}

} // namespace

std::string describe(const nimbus::Node& node) {
    std::string path;
    // Climbs from the node and puts each parent in front, which makes the path read from the
    // outside in. The root has no parent and is left out, so describing the scene itself gives
    // empty brackets.
    for (const nimbus::Node* n = &node; n && n->getParent(); n = n->getParent()) {
        path =
            className(*n) + "#" + std::to_string(n->getTag()) + (path.empty() ? "" : " > ") + path;
    }
    if (const auto* label = dynamic_cast<const nimbus::Label*>(&node)) {
        return "label \"" + label->getString() + "\" [" + path + "]";
    }
    return (dynamic_cast<const nimbus::MenuItem*>(&node) ? "button [" : "[") + path + "]";
}

ScreenLayout::ScreenLayout(nimbus::Node& scene, nimbus::Size screen, std::vector<PanelRule> rules)
    : scene_(scene), screen_(0.0f, 0.0f, screen.width, screen.height), rules_(std::move(rules)) {
    walk(scene_);
    // What lies behind the last full-screen picture is not seen.
    std::size_t firstSeen = 0;
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
        const auto* sprite = dynamic_cast<const nimbus::Sprite*>(drawn_[i].node);
        // Full opacity is required because a translucent cover still shows what is behind it.
        // Later matches overwrite earlier ones, so the topmost cover decides.
        if (sprite && sprite->getDisplayedOpacity() == 255 && contains(drawn_[i].box, screen_)) {
            firstSeen = i;
            // A full-screen button (the help screen's) is seen with its picture.
            while (firstSeen > 0 && !dynamic_cast<nimbus::MenuItem*>(drawn_[firstSeen].node) &&
                   isAncestor(drawn_[firstSeen - 1].node, sprite) &&
                   dynamic_cast<nimbus::MenuItem*>(sprite->getParent())) {
                // A button is drawn before its picture: with the button at index 7 and the picture
                // at 8, this steps back to 7. Otherwise the button would be cut off with the
                // hidden nodes.
                --firstSeen;
            }
        }
    }
    for (std::size_t i = firstSeen; i < drawn_.size(); ++i) {
        nimbus::Node* node = drawn_[i].node;
        if (dynamic_cast<nimbus::MenuItem*>(node)) {
            buttons_.push_back(drawn_[i]);
        } else if (const auto* label = dynamic_cast<const nimbus::Label*>(node);
                   label && !label->getString().empty()) {
            labels_.push_back(drawn_[i]);
        }
    }
}

void ScreenLayout::walk(nimbus::Node& node) {
    // A hidden or fully transparent node takes its whole subtree with it.
    if (!node.isVisible() || node.getDisplayedOpacity() == 0) {
        return;
    }
    const std::vector<nimbus::Node*>& children = node.getChildren();
    std::size_t i = 0;
    // Children with a negative z go behind their parent, so they are recorded first: z values -1,
    // 0 and 2 give -1, the node, 0, 2. The loop stops at the first z of 0 or more, so it relies on
    // the children being sorted by z.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        walk(*children[i]);
    }
    drawn_.push_back({&node, worldBox(node)});
    for (; i < children.size(); ++i) {
        walk(*children[i]);
    }
}

nimbus::Node* ScreenLayout::byTags(const std::vector<int>& tags) const {
    nimbus::Node* node = &scene_;
    for (const int tag : tags) {
        // Once a tag is not found the result stays null for the remaining tags; an empty list
        // gives the scene itself.
        node = node ? node->getChildByTag(tag) : nullptr;
    }
    return node;
}

const nimbus::Node* ScreenLayout::panelOf(const nimbus::Node& label, bool& openAtBottom) const {
    openAtBottom = false;
    // Rules come before the search through parents, and the first whose group holds the label
    // decides. If that rule's panel is not found the result is null, with no fallback to the
    // search below.
    for (const PanelRule& rule : rules_) {
        const nimbus::Node* owner = byTags(rule.ownerTags);
        if (owner && isAncestor(owner, &label)) {
            openAtBottom = rule.openAtBottom;
            return byTags(rule.panelTags);
        }
    }
    // The nearest picture above the label wins, so a label on a button's picture is held to that
    // picture and not to a larger panel behind it.
    for (const nimbus::Node* n = label.getParent(); n; n = n->getParent()) {
        if (dynamic_cast<const nimbus::Sprite*>(n)) {
            return n;
        }
    }
    return nullptr;
}

std::vector<std::string> ScreenLayout::faults() const {
    std::vector<std::string> found;
    for (const Seen& seen : buttons_) {
        if (!contains(screen_, seen.box)) {
            found.push_back(describe(*seen.node) + " " + boxText(seen.box) + " leaves the screen");
        }
    }
    for (const Seen& seen : labels_) {
        if (!contains(screen_, seen.box)) {
            found.push_back(describe(*seen.node) + " " + boxText(seen.box) + " leaves the screen");
        }
        bool openAtBottom = false;
        if (const nimbus::Node* panel = panelOf(*seen.node, openAtBottom)) {
            // With the rim of 3 and the slack of 0.5, a label may come within 2.5 points of the
            // panel's edge.
            const nimbus::Rect inside = inset(worldBox(*panel), RIM);
            if (!contains(inside, seen.box, openAtBottom)) {
                found.push_back(describe(*seen.node) + " " + boxText(seen.box) +
                                " leaves its panel " + describe(*panel) + " " + boxText(inside));
            }
            // Nor may it lie over another picture drawn in the same panel.
            for (const Seen& other : drawn_) {
                // Only pictures with the same parent as the label are compared. The panel is
                // excluded because a label is meant to lie over it.
                if (other.node != panel && other.node->getParent() == seen.node->getParent() &&
                    dynamic_cast<const nimbus::Sprite*>(other.node) &&
                    overlaps(other.box, seen.box)) {
                    found.push_back(describe(*seen.node) + " " + boxText(seen.box) + " lies over " +
                                    describe(*other.node) + " " + boxText(other.box));
                }
            }
        }
    }
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // Starting at i + 1 reports each pair once and spares a button from being compared with
        // itself.
        for (std::size_t j = i + 1; j < buttons_.size(); ++j) {
            const Seen& a = buttons_[i];
            const Seen& b = buttons_[j];
            // A button nested in another overlaps it by design, so such pairs are passed over.
            if (!isAncestor(a.node, b.node) && !isAncestor(b.node, a.node) &&
                overlaps(a.box, b.box)) {
                found.push_back(describe(*a.node) + " " + boxText(a.box) + " overlaps " +
                                describe(*b.node) + " " + boxText(b.box));
            }
        }
    }
    return found;
}

} // namespace aerilo::test
