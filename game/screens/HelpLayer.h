#pragma once

#include "play/GameMode.h"
#include "screens/ModalLayer.h"

namespace aerilo {

// How to play: one page over a full-screen button. A tap anywhere fades the
// panel out and tells the shell which screen is in front again.
class HelpLayer : public ModalLayer {
public:
    enum Tag { TAG_CLOSE_MENU = 1, TAG_PAGE = 2, TAG_CLOSE_BUTTON = 3, TAG_HINT = 4 };

    static HelpLayer* create();
    bool init() override;

    void closeHelp(nimbus::Ref* sender);
    void removeHelp();

    GameSceneCode getBackScene() const { return backScene_; }

protected:
    HelpLayer() = default;

private:
    void addCloseHint(float pageBottom);

    GameSceneCode backScene_ = SceneTitle;
};

} // namespace aerilo
