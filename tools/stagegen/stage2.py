"""Stage 2: openings mostly of 170 points and more (120 on either side of
the puffer halfway through its bob), and the first moving enemies:
a spinning log, a circling urchin, a laser gate, a rocket that shows itself
before it flies, a bobbing puffer and balloons. About 59 seconds."""

from stagemap import (BRAMBLE, GOAL_RUN_ROWS, SPIKED_ROCK, THORN_BUSH, Materials, Segment,
                      StageMap, back_and_forth, circle, enemy, launch, turn, until_in_view,
                      until_past_player)

MATERIALS = Materials(ground=SPIKED_ROCK, pillar=THORN_BUSH, lone_thorn=BRAMBLE + 3)

# A lying log floats still high above the run-in.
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
    "................BB......",
    ".f..g..f..g..f..BB..f.g.",
    "########################",
], [
    enemy("main_enemy_3", 560, 400),
])

# An upright log on the floor, a lying log turning in mid-air (137 points
# free above and below its sweep), icicles over the way between a ceiling
# pillar and a floor pillar, and a balloon that rises and sinks.
LOGS = Segment([
    "################################",
    "....................B...........",
    ".c..................B...........",
    "....................B...c.......",
    "....................B...........",
    "................................",
    "................................",
    ".......*........................",
    "..........................B.....",
    "..........................B.....",
    "..f..g...f....g.....f..g..B.f...",
    "################################",
], [
    enemy("main_enemy_2", 180, 100),
    enemy("main_enemy_3", 440, 260, turn(360, 3.0)),
    enemy("main_enemy_23", 940, 400),
    enemy("main_enemy_23", 980, 400),
    enemy("main_enemy_4", 1220, 150, back_and_forth(0, 140, 2.5, wait=0.5, end=0.5)),
])

# An urchin rolls round a circle while it spins; a cactus stands on the floor
# and another hangs from the ceiling; two bombs leave 220 points between
# them; a chestnut burr bobs by the floor.
URCHIN = Segment([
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
    enemy("main_enemy_11", 300, 150, circle(90, 4.0, first=until_in_view(300), spin=(360, 1.5))),
    enemy("main_enemy_22", 580, 100.5),
    enemy("main_enemy_22", 740, 379.5, flip_y=True),
    enemy("main_enemy_1", 940, 110),
    enemy("main_enemy_1", 940, 370),
    enemy("main_enemy_28", 1140, 100, back_and_forth(0, 160, 2.0, wait=0.5, end=0.5)),
])

# A laser gate whose halves part and meet (turned upright: the left half is
# the upper one), a ceiling pillar to pass under, and a rocket that waits in
# the top lane in full view until it is over the player, then flies off ahead.
GATE_AND_ROCKET = Segment([
    "################################",
    "..............BB................",
    ".c............BB.......c........",
    "..............BB................",
    "..............BB................",
    "..............BB................",
    "................................",
    "................................",
    "..........................BB....",
    "..........................BB....",
    "..f...g...f.......g...f...BB..f.",
    "################################",
], [
    enemy("main_enemy_5_l", 260, 280, back_and_forth(0, 100, 1.5, wait=1.0, end=1.0),
          rotation=90),
    enemy("main_enemy_5_r", 260, 280, back_and_forth(0, -100, 1.5, wait=1.0, end=1.0),
          rotation=90),
    enemy("main_enemy_14", 900, 400, launch(-700, 0, 2.0, delay=until_past_player(900))),
    enemy("main_enemy_1", 1220, 380),
])

# A puffer bobs across the middle (120 points free on either side when it is
# halfway), then one urchin circles high (220 points free below it) and one
# low (170 points free above it).
PUFFER = Segment([
    "################################",
    "................................",
    "..c.....................*.......",
    "................................",
    "................................",
    "................................",
    "................................",
    "..............c.................",
    "......BB........................",
    "......BB........................",
    ".g..f.BB..g...f......g....f..g..",
    "################################",
], [
    enemy("main_enemy_6", 500, 150, back_and_forth(0, 180, 3.0, wait=1.0, end=1.0)),
    enemy("main_enemy_11", 760, 300, circle(60, 4.0, first=until_in_view(760))),
    enemy("main_enemy_11", 1180, 230, circle(-60, 4.0, step=-10, first=until_in_view(1180))),
])

# Two balloons in opposite phase, icicles over cacti, a log bobbing by the
# floor and a last pair of pillars.
BALLOONS = Segment([
    "################################",
    "...........................B....",
    ".c.........................B....",
    "...........................B....",
    "................................",
    "................................",
    "................................",
    "...........*..........c.........",
    "................................",
    "................................",
    ".g..f..g..f..g..f..g..f..g.B..f.",
    "################################",
], [
    enemy("main_enemy_4", 200, 130, back_and_forth(0, 160, 2.5, wait=0.5, end=0.5)),
    enemy("main_enemy_4", 440, 130, back_and_forth(0, 160, 2.5, wait=0.5, end=0.5, first=3.0)),
    enemy("main_enemy_23", 660, 400),
    enemy("main_enemy_23", 740, 400),
    enemy("main_enemy_22", 700, 100.5),
    enemy("main_enemy_22", 780, 100.5),
    enemy("main_enemy_2", 980, 120, back_and_forth(0, 120, 2.0, wait=0.5, end=0.5)),
])

GOAL_RUN = Segment(GOAL_RUN_ROWS, [
    enemy("main_enemy_28", 340, 380),
])

MAPS = [
    StageMap([RUN_IN], start=(3, 5)),
    StageMap([LOGS]),
    StageMap([URCHIN]),
    StageMap([GATE_AND_ROCKET]),
    StageMap([PUFFER]),
    StageMap([BALLOONS]),
    StageMap([GOAL_RUN], goal=(12, 7)),
]
