#pragma once

#include "art/enemies/EnemyCanvas.h"
#include "play/stage/enemies/EnemyKinds.h"

#include <array>

namespace aerilo::assetgen {

// One painter a kind, in kind order, each drawing into a canvas laid out over
// the kind's hit polygons. `animationFrame` counts from 1; only the dragon
// has more than one.
using EnemyPainter = void (*)(const EnemyCanvas& canvas, int animationFrame);

void paintDoragon(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy1(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy2(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy3(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy4(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy5_l(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy5_r(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy6(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy7(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy8(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy9(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy11(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy12(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy13(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy14(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy15(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy16(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy17(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy18(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy19(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy20(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy21(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy22(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy23(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy25(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy26_l(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy26_r(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy27_l(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy27_r(const EnemyCanvas& canvas, int animationFrame);
void paintEnemy28(const EnemyCanvas& canvas, int animationFrame);

const std::array<EnemyPainter, ENEMY_KIND_COUNT>& enemyPainters();

} // namespace aerilo::assetgen
