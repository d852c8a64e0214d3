#include "screens/StageSelectCard.h"

#include "assets/AssetNames.h"
#include "nimbus/core/Director.h"
#include "nimbus/scene/Label.h"
#include "nimbus/scene/Sprite.h"

#include <cstdio>

namespace aerilo {

MenuItemSpriteFrame* StageSelectCard::create(int stage, std::int64_t best, float scale,
                                             bool unlocked,
                                             MenuItemSpriteFrame::Callback callback) {
    const std::string frame = "main_select_stage_" + std::to_string(stage) + ".png";
    MenuItemSpriteFrame* button =
        MenuItemSpriteFrame::create(frame, frame, frame, std::move(callback));
    if (!button) {
        return nullptr;
    }
    button->setScale(scale);
    button->setTag(stage);
    if (nimbus::Node* closed = button->getDisabledImage()) {
        if (nimbus::Sprite* lock =
                nimbus::Sprite::createWithSpriteFrameName("main_select_stage_lock.png")) {
            const nimbus::Size size = closed->getContentSize();
            lock->setPosition(size.width / 2.0f, size.height / 2.0f);
            closed->addChild(lock, TAG_LOCK, TAG_LOCK);
        }
    }
    if (nimbus::Node* normal = button->getNormalImage()) {
        decorate(normal, stage, best, nimbus::Color3B::WHITE);
    }
    if (nimbus::Node* selected = button->getSelectedImage()) {
        decorate(selected, stage, best, nimbus::Color3B::GRAY);
        selected->setColor(nimbus::Color3B::GRAY);
    }
    button->setEnabled(unlocked);
    return button;
}

std::string StageSelectCard::distanceText(std::int64_t best) {
    char text[32];
    std::snprintf(text, sizeof text, "%3lld%s", static_cast<long long>(best / 100), "%");
    return text;
}

void StageSelectCard::decorate(nimbus::Node* image, int stage, std::int64_t best,
                               const nimbus::Color3B& tint) {
    const nimbus::Size size = image->getContentSize();
    const std::string name = "main_select_stage_text_" + std::to_string(stage) + ".png";
    if (nimbus::Sprite* level = nimbus::Sprite::createWithSpriteFrameName(name)) {
        level->setPosition(size.width / 2.0f, size.height / 2.0f);
        level->setColor(tint);
        image->addChild(level, TAG_LEVEL_NAME, TAG_LEVEL_NAME);
    }
    const float k = nimbus::Director::getInstance().getContentScaleFactor();
    if (best > 0) {
        if (nimbus::Label* distance =
                nimbus::Label::createWithBMFont(asset_names::FONT_SELECT_CLEAR, distanceText(best),
                                                nimbus::TextHAlignment::RIGHT)) {
            distance->setAnchorPoint({1.0f, 0.5f});
            distance->setAlignment(nimbus::TextHAlignment::RIGHT, nimbus::TextVAlignment::CENTER);
            // Its right edge 14.5 pixels in from the frame's, its bottom 45.5 up.
            distance->setPosition(size.width - 12.0f / k - 2.5f / k,
                                  43.0f / k + 2.5f / k + distance->getContentSize().height / 2.0f);
            image->addChild(distance, TAG_DISTANCE, TAG_DISTANCE);
        }
    }
    if (best >= CLEARED_SCORE) {
        if (nimbus::Sprite* mark =
                nimbus::Sprite::createWithSpriteFrameName("main_select_clear.png")) {
            mark->setPosition(mark->getContentSize().width / 2.0f - 2.5f, size.height - 10.0f);
            mark->setColor(tint);
            image->addChild(mark, TAG_CLEAR_MARK, TAG_CLEAR_MARK);
        }
    }
}

} // namespace aerilo
