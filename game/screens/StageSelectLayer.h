#pragma once

#include "screens/ModalLayer.h"

namespace aerilo {

class MenuItemSpriteFrame;
class StageSelectLayerDelegate;

// The modal panel of the five stages, laid over the title or the result
// screen; it hands the player's choice to its delegate and never starts a run.
class StageSelectLayer : public ModalLayer {
public:
    // Children by tag; the tag is also the drawing order.
    enum Tag { TAG_BACKGROUND = 1, TAG_FOREGROUND = 2, TAG_HEADING = 3, TAG_CONTAINER = 4 };
    // Inside the container.
    enum ContainerTag { TAG_STAGE_MENU = 1, TAG_BACK_MENU = 2 };
    static constexpr int STAGE_COUNT = 5;
    // Below this visible height the stage buttons shrink in proportion.
    static constexpr float FULL_SIZE_HEIGHT = 563.0f;

    static StageSelectLayer* create(StageSelectLayerDelegate* delegate);
    using ModalLayer::init;
    bool init(StageSelectLayerDelegate* delegate);

    virtual StageSelectLayerDelegate* getDelegate() const { return delegate_; }

    nimbus::Node* getContainer() const;
    // The button of `stage` (1 to 5), or nothing.
    MenuItemSpriteFrame* getStageButton(int stage) const;
    MenuItemSpriteFrame* getBackButton() const;

    void stageTouched(nimbus::Ref* sender);
    void backTouched(nimbus::Ref* sender);

    void onEnterTransitionDidFinish() override;

protected:
    StageSelectLayer() = default;

private:
    void buildScenery();
    void buildButtons(nimbus::Node* container);

    StageSelectLayerDelegate* delegate_ = nullptr;
};

} // namespace aerilo
