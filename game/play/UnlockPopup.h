#pragma once

#include "screens/ModalLayer.h"

#include <functional>

namespace aerilo {

class MenuItemSpriteFrame;

// The notice that stages 4 and 5 are open: a dimmed screen and one picture
// that closes on a tap, then hands over to whatever comes next.
class UnlockPopup : public ModalLayer {
public:
    enum Tag { TAG_DIM = 1, TAG_MENU = 2 };

    // `closed` runs once, after the picture has shrunk away.
    static UnlockPopup* create(std::function<void()> closed);
    using ModalLayer::init;
    bool init(std::function<void()> closed);

    // Closes the popup; a button sender shrinks away first. Acts once.
    void dismiss(nimbus::Ref* sender);
    MenuItemSpriteFrame* getPicture() const;

protected:
    UnlockPopup() = default;

private:
    std::function<void()> closed_;
    bool dismissed_ = false;
};

} // namespace aerilo
