#pragma once

#include "play/stage/BackBaseLayer.h"
#include "play/stage/BackRowMotion.h"

#include <string>
#include <vector>

namespace aerilo {

// The landscape behind a stage: a sun, two rows of clouds, mountains, twenty
// small objects, two rows of mist and two of smoke. Clouds, mist and smoke
// drift every frame; everything but the sun follows the stage's scroll
// ("scrollBackObjects"), and every row wraps so a few images scroll forever.
class BackGroundLayer : public BackBaseLayer {
public:
    enum Tag {
        TAG_SUN = 101,
        TAG_BACK_CLOUD = 102,
        TAG_FRONT_CLOUD = 107,
        TAG_MOUNTAIN = 111,
        TAG_OBJECT = 122,
        TAG_MIST_LOWER = 143,
        TAG_MIST_UPPER = 148,
        TAG_SMOKE_FIRST = 153,
        TAG_SMOKE_SECOND = 158,
    };

    static BackGroundLayer* create(int stage, float scale);

    using BackBaseLayer::init;
    bool init(int index, float scale) override;
    bool initStage(int stage) override;
    void scrollObjects(float distance) override;

    bool initSun(nimbus::Node* base);
    bool initCloudBackCloud(nimbus::Node* base, const std::vector<std::string>& variants,
                            const std::vector<bool>& shown);
    bool initCloudFrontCloud(nimbus::Node* base, const std::vector<std::string>& variants,
                             const std::vector<bool>& shown);
    bool initMountain(nimbus::Node* base, const std::vector<std::string>& variants,
                      const std::vector<bool>& shown);
    bool initBackObject(nimbus::Node* base, const std::vector<std::string>& variants,
                        const std::vector<bool>& shown);
    bool initMist(nimbus::Node* base);
    bool initSmoke(nimbus::Node* base, int n, int firstTag);

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void update(float dt) override;

protected:
    BackGroundLayer() = default;

private:
    struct VariantRow {
        const char* kind;
        int base;
        float scale;
        nimbus::Vec2 anchor;
        std::vector<nimbus::Vec2> positions;
    };

    bool buildVariantRow(nimbus::Node* base, const VariantRow& row,
                         const std::vector<std::string>& variants, const std::vector<bool>& shown);
    void buildChain(nimbus::Node* base, const std::vector<std::string>& frames, nimbus::Vec2 start,
                    const std::vector<nimbus::Vec2>& steps, int z, int firstTag);
    void drift(float t);

    // The moving rows, looked up by tag once rather than every frame.
    struct Rows {
        BackRowMotion backClouds, frontClouds, mountains, objects;
        BackRowMotion lowerMist, upperMist, firstSmoke, secondSmoke;
    };
    // The rows of `base`, found again when the base is another node or holds
    // another number of children than when they were last found.
    const Rows& rowsOf(const nimbus::Node& base);

    Rows rows_;
    const nimbus::Node* rowsBase_ = nullptr;
    std::size_t rowsChildren_ = 0;
};

} // namespace aerilo
