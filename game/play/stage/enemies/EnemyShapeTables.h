#pragma once

#include "play/stage/enemies/EnemyKinds.h"
#include "play/stage/enemies/EnemyShapeTable.h"

#include <array>

namespace aerilo {

// Each kind's hit polygons, one function a routine, each in its own file.
const EnemyShapeTable& shapeDoragon();
const EnemyShapeTable& shapeEnemy1();
const EnemyShapeTable& shapeEnemy2();
const EnemyShapeTable& shapeEnemy3();
const EnemyShapeTable& shapeEnemy4();
const EnemyShapeTable& shapeEnemy5_l();
const EnemyShapeTable& shapeEnemy5_r();
const EnemyShapeTable& shapeEnemy6();
const EnemyShapeTable& shapeEnemy7();
const EnemyShapeTable& shapeEnemy8();
const EnemyShapeTable& shapeEnemy9();
const EnemyShapeTable& shapeEnemy11();
const EnemyShapeTable& shapeEnemy12();
const EnemyShapeTable& shapeEnemy13();
const EnemyShapeTable& shapeEnemy14();
const EnemyShapeTable& shapeEnemy15();
const EnemyShapeTable& shapeEnemy16();
const EnemyShapeTable& shapeEnemy17();
const EnemyShapeTable& shapeEnemy18();
const EnemyShapeTable& shapeEnemy19();
const EnemyShapeTable& shapeEnemy20();
const EnemyShapeTable& shapeEnemy21();
const EnemyShapeTable& shapeEnemy22();
const EnemyShapeTable& shapeEnemy23();
const EnemyShapeTable& shapeEnemy25();
const EnemyShapeTable& shapeEnemy26_l();
const EnemyShapeTable& shapeEnemy26_r();
const EnemyShapeTable& shapeEnemy27_l();
const EnemyShapeTable& shapeEnemy27_r();
const EnemyShapeTable& shapeEnemy28();

// The tables in kind order (dragon first), as `enemyKinds()` lists the kinds.
const std::array<const EnemyShapeTable*, ENEMY_KIND_COUNT>& enemyShapeTables();

// The table of kind `type`: types 2 to 30 have their own, anything else is
// the dragon's.
const EnemyShapeTable& enemyShapeTableForType(int type);

} // namespace aerilo
