"""Stage 3: openings of 120 to 200 points and enemies with longer scripts:
turning blade crosses, a swinging ice cross, thunder balls that wrap over the
screen's height, storm crows flying a zig-zag, swordfish, thorny balloons
and a second laser gate. About 69 seconds."""

from stagemap import (CRYSTAL, GOAL_RUN_ROWS, SPIKED_ROCK, THORN_BUSH, Materials, Segment,
                      StageMap, back_and_forth, enemy, launch, pendulum, route, turn, until_in_view,
                      until_past_player, wrap)

MATERIALS = Materials(ground=CRYSTAL, pillar=SPIKED_ROCK, lone_thorn=THORN_BUSH + 3)

# A snowman stands on the floor of the run-in.
RUN_IN = Segment([
    "########################",
    "........................",
    "..c.........*...........",
    "...................c....",
    "........................",
    "........................",
    "........................",
    "......*.................",
    "........................",
    "........................",
    ".f..g..f..g..f..g..f..g.",
    "########################",
], [
    enemy("main_enemy_20", 560, 112),
])

# A blade cross turns high (200 points free below it), a low pillar, a
# snowman hangs from the ceiling, and an ice cross swings low.
BLADES = Segment([
    "################################",
    "................................",
    ".c..............................",
    "..........................c.....",
    "................................",
    "................................",
    "................................",
    "..........*.....................",
    "..........B.....................",
    "..........B.....................",
    "..f..g....B.f...g...f...g...f...",
    "################################",
], [
    enemy("main_enemy_9", 260, 320, turn(360, 4.0)),
    enemy("main_enemy_20", 800, 368, flip_y=True),
    enemy("main_enemy_19", 1120, 150, pendulum(90, 3.0, wait=0.6)),
])

# Thunder balls go down, up and down again through floor and ceiling; each
# leaves 279 points of its column free at any moment.
THUNDER = Segment([
    "################################",
    "................................",
    "...c..........*.........c.......",
    "................................",
    "................................",
    "................................",
    "................................",
    ".........*.......c..............",
    "................................",
    "................................",
    ".g..f....g...f....g...f..g...f..",
    "################################",
], [
    enemy("main_enemy_12", 260, 300, wrap(-480, 5.0)),
    enemy("main_enemy_12", 640, 120, wrap(480, 5.0)),
    enemy("main_enemy_12", 1020, 200, wrap(-480, 4.5)),
])

# Two storm crows fly triangles that reach ahead of where they wait, never
# back toward the player, the second one facing the other way and mirrored;
# a swordfish waits in the low lane until it is under the player, then darts
# away.
CROWS = Segment([
    "################################",
    "................................",
    "..c.....................*.......",
    "................................",
    "................................",
    "................................",
    "................................",
    "..............c.................",
    "................................",
    "................................",
    ".g..f.....g...f......g....f..g..",
    "################################",
], [
    enemy("main_enemy_7", 420, 330,
          route([(0.2, 1.0, 100, -110), (0.2, 1.0, -100, -110), (0.4, 1.6, 0, 220)],
                first=until_in_view(420))),
    enemy("main_enemy_7", 900, 150,
          route([(0.2, 1.0, 100, 110), (0.2, 1.0, -100, 110), (0.4, 1.6, 0, -220)]),
          flip_x=True),
    enemy("main_enemy_15", 1160, 80, launch(-800, 0, 2.2, delay=until_past_player(1160))),
])

# A long laser gate (upright, the left half upper) leaves 120 points above
# and below when shut and 200 in the middle when open; two thorny balloons
# bob in opposite phase; a ceiling pillar closes the map.
GATES = Segment([
    "################################",
    "............................BB..",
    ".c..........................BB..",
    "............................BB..",
    "............................BB..",
    "................................",
    "................................",
    "...........*..........c.........",
    "................................",
    "................................",
    ".g..f..g..f..g..f..g..f..g..f...",
    "################################",
], [
    enemy("main_enemy_26_l", 300, 240, back_and_forth(0, 100, 1.2, wait=1.2, end=1.2),
          rotation=90),
    enemy("main_enemy_26_r", 300, 240, back_and_forth(0, -100, 1.2, wait=1.2, end=1.2),
          rotation=90),
    enemy("main_enemy_16", 700, 130, back_and_forth(0, 160, 2.0, wait=0.6, end=0.6)),
    enemy("main_enemy_16", 900, 290, back_and_forth(0, -160, 2.0, wait=0.6, end=0.6)),
])

# Pillars in turn, a blade cross turning the other way under the ceiling,
# a snowman, a thunder ball going up and a chestnut burr by the floor.
PILLARS = Segment([
    "################################",
    ".........B......................",
    ".c.......B.............c........",
    ".........B......................",
    ".........B......................",
    ".........B......................",
    "................................",
    "...B............................",
    "...B.........*..................",
    "...B............................",
    ".f.B.g...f...g...f...g...f...g..",
    "################################",
], [
    enemy("main_enemy_9", 600, 360, turn(-360, 3.0)),
    enemy("main_enemy_20", 800, 112),
    enemy("main_enemy_12", 1060, 100, wrap(480, 3.0)),
    enemy("main_enemy_28", 1220, 100, back_and_forth(0, 100, 1.5, wait=0.4, end=0.4)),
])

# The short gate again, a storm crow on its triangle, a thorny balloon and a
# swordfish in the top lane.
LAST_MIX = Segment([
    "################################",
    "................................",
    "..c.........*...........c.......",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    ".........................BB.....",
    ".........................BB.....",
    ".g..f....g...f....g...f..BB..f..",
    "################################",
], [
    enemy("main_enemy_26_l", 200, 240, back_and_forth(0, 100, 1.0, wait=1.0, end=1.0),
          rotation=90),
    enemy("main_enemy_26_r", 200, 240, back_and_forth(0, -100, 1.0, wait=1.0, end=1.0),
          rotation=90),
    enemy("main_enemy_7", 600, 300,
          route([(0.2, 1.0, 100, -110), (0.2, 1.0, -100, -110), (0.4, 1.6, 0, 220)],
                first=until_in_view(600))),
    enemy("main_enemy_16", 880, 120, back_and_forth(0, 150, 1.8, wait=0.5, end=0.5)),
    enemy("main_enemy_15", 1160, 400, launch(-800, 0, 2.2, delay=until_past_player(1160))),
])

GOAL_RUN = Segment(GOAL_RUN_ROWS, [
    enemy("main_enemy_20", 300, 368, flip_y=True),
])

MAPS = [
    StageMap([RUN_IN], start=(3, 5)),
    StageMap([BLADES]),
    StageMap([THUNDER]),
    StageMap([CROWS]),
    StageMap([GATES]),
    StageMap([PILLARS]),
    StageMap([LAST_MIX]),
    StageMap([GOAL_RUN], goal=(12, 7)),
]
