#include "play/stage/enemies/EnemyKinds.h"
#include "play/stage/enemies/EnemyShapeTables.h"

namespace aerilo {

const std::array<const EnemyShapeTable*, ENEMY_KIND_COUNT>& enemyShapeTables() {
    static const std::array<const EnemyShapeTable*, ENEMY_KIND_COUNT> tables{
        &shapeDoragon(),   &shapeEnemy1(),    &shapeEnemy2(),    &shapeEnemy3(),    &shapeEnemy4(),
        &shapeEnemy5_l(),  &shapeEnemy5_r(),  &shapeEnemy6(),    &shapeEnemy7(),    &shapeEnemy8(),
        &shapeEnemy9(),    &shapeEnemy11(),   &shapeEnemy12(),   &shapeEnemy13(),   &shapeEnemy14(),
        &shapeEnemy15(),   &shapeEnemy16(),   &shapeEnemy17(),   &shapeEnemy18(),   &shapeEnemy19(),
        &shapeEnemy20(),   &shapeEnemy21(),   &shapeEnemy22(),   &shapeEnemy23(),   &shapeEnemy25(),
        &shapeEnemy26_l(), &shapeEnemy26_r(), &shapeEnemy27_l(), &shapeEnemy27_r(), &shapeEnemy28(),
    };
    return tables;
}

const EnemyShapeTable& enemyShapeTableForType(int type) {
    if (type < DRAGON_TYPE + 1 || type > ENEMY_KIND_COUNT) {
        return shapeDoragon();
    }
    return *enemyShapeTables()[static_cast<std::size_t>(type - 1)];
}

} // namespace aerilo
