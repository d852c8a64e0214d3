#include "art/enemies/EnemyPainters.h"

namespace aerilo::assetgen {

const std::array<EnemyPainter, ENEMY_KIND_COUNT>& enemyPainters() {
    static constexpr std::array<EnemyPainter, ENEMY_KIND_COUNT> painters{
        paintDoragon,   paintEnemy1,    paintEnemy2,    paintEnemy3,    paintEnemy4,
        paintEnemy5_l,  paintEnemy5_r,  paintEnemy6,    paintEnemy7,    paintEnemy8,
        paintEnemy9,    paintEnemy11,   paintEnemy12,   paintEnemy13,   paintEnemy14,
        paintEnemy15,   paintEnemy16,   paintEnemy17,   paintEnemy18,   paintEnemy19,
        paintEnemy20,   paintEnemy21,   paintEnemy22,   paintEnemy23,   paintEnemy25,
        paintEnemy26_l, paintEnemy26_r, paintEnemy27_l, paintEnemy27_r, paintEnemy28,
    };
    return painters;
}

} // namespace aerilo::assetgen
