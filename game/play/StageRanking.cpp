#include "play/StageRanking.h"

#include "nimbus/io/UserDefault.h"
#include "play/GameScene.h"

namespace aerilo {

bool StageRanking::record(int mode, int stage, std::int64_t score) {
    for (int rank = 1; rank <= RANKS; ++rank) {
        if (score <= GameScene::getBestPoint(mode, stage, rank)) {
            continue;
        }
        // Every rank moved reaches the file in one write: a crash cannot leave
        // a ranking shifted halfway, and the clear's frame pays one durable
        // write, not one a rank.
        nimbus::UserDefault::FlushGroup oneWrite(nimbus::UserDefault::getInstance());
        // Shift from the bottom up so that no rank is read after it is overwritten.
        for (int lower = RANKS; lower > rank; --lower) {
            GameScene::setBestPoint(mode, stage, lower,
                                    GameScene::getBestPoint(mode, stage, lower - 1));
        }
        GameScene::setBestPoint(mode, stage, rank, score);
        nimbus::UserDefault::getInstance().flush();
        oneWrite.finish();
        return true;
    }
    return false;
}

bool StageRanking::isCleared(int mode, int stage) {
    return GameScene::getBestPoint(mode, stage, 1) >= CLEARED;
}

} // namespace aerilo
