#include "art/enemies/EnemyFrames.h"

#include "art/enemies/EnemyPainters.h"
#include "play/stage/enemies/EnemyKinds.h"
#include "play/stage/enemies/EnemyShapeTables.h"

#include <string>

namespace aerilo::assetgen {

namespace {

// Which stage atlas holds a kind's frames. The two biggest pictures, the
// dragon's eight frames and kind 13, take an atlas each; the rest share three.
int atlasOfKind(int type) {
    if (type == DRAGON_TYPE) {
        return 5;
    }
    if (type == 14) { // main_enemy_13
        return 4;
    }
    if (type <= 11) {
        return 1;
    }
    if (type <= 21) {
        return 2;
    }
    return 3;
}

FrameDrawing enemyFrame(std::string name, std::size_t kindIndex, int animationFrame) {
    const EnemyShapeTable& table = *enemyShapeTables()[kindIndex];
    const EnemyFrameSize size = enemyFrameSize(table);
    const EnemyPainter painter = enemyPainters()[kindIndex];
    return {std::move(name), size.width, size.height,
            [&table, size, painter, animationFrame](cairo_t* cr, const ArtContext&) {
                painter(EnemyCanvas(cr, table, size.width, size.height), animationFrame);
            }};
}

} // namespace

FrameList enemyFrames(int stageAtlas) {
    FrameList frames;
    const auto& kinds = enemyKinds();
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const EnemyKind& kind = kinds[k];
        if (atlasOfKind(kind.type) != stageAtlas) {
            continue;
        }
        if (kind.type == DRAGON_TYPE) {
            for (int frame = 1; frame <= DRAGON_FRAME_COUNT; ++frame) {
                frames.push_back(enemyFrame(dragonFrameName(frame), k, frame));
            }
        } else {
            frames.push_back(enemyFrame(std::string(kind.frameName), k, 1));
        }
    }
    return frames;
}

} // namespace aerilo::assetgen
