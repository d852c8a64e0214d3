"""Stage 4: openings of 120 to 200 points and the big kinds: blazing suns
sinking from above the ceiling and rising from under the floor, thistles whose stems come out of the floor and
the ceiling, a spiked block, the crow king's round, an ice golem, crystal
fans that turn and come back, and the longest laser gate. About 78 seconds.

The blade cross of the ice hall turns about an anchor of (0.52, 0.52), a
little off its centre, so its turn wobbles by 3 points.
"""

from stagemap import (BRAMBLE, CRYSTAL, GOAL_RUN_ROWS, SPIKED_ROCK, Materials, Segment,
                      StageMap, back_and_forth, enemy, launch, pendulum, route, turn,
                      turn_and_return, until_in_view, until_past_player, wrap)

MATERIALS = Materials(ground=BRAMBLE, pillar=CRYSTAL, lone_thorn=SPIKED_ROCK + 3)

CROSS_ANCHOR = (0.52, 0.52)
# Thistles: the frame's lower 137 points are a harmless stem, so a thistle
# standing 100 points deep in the floor shows its head from 77 to 236, and
# one hanging 100 points above the ceiling (upside down) from 244 to 403.
THISTLE_STANDING_Y = 88
THISTLE_HANGING_Y = 392
# The crow king's round: left, down, right, up. Wherever it is, 150 points
# stay free under or over it.
KING_ROUND = [(0.3, 1.2, -120, 0), (0.3, 1.2, 0, -140), (0.3, 1.2, 120, 0), (0.3, 1.2, 0, 140)]

# A crystal fan stands on the floor of the run-in.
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
    enemy("main_enemy_17", 560, 101),
])

# A blazing sun sinks from above the ceiling until its rays reach down to
# 280 and rises again; a thistle hangs before it and one stands after it; a
# spiked block bobs.
SUN = Segment([
    "################################",
    "................................",
    "................................",
    "..c.............................",
    "................................",
    "................................",
    "................................",
    "...............*................",
    "................................",
    "................................",
    ".g..f....g...f....g...f..g...f..",
    "################################",
], [
    enemy("main_enemy_21", 160, THISTLE_HANGING_Y, flip_y=True),
    enemy("main_enemy_13", 560, 600, back_and_forth(0, -120, 2.5, wait=1.0, end=1.0)),
    enemy("main_enemy_21", 860, THISTLE_STANDING_Y),
    enemy("main_enemy_25", 1140, 120, back_and_forth(0, 200, 1.6, wait=0.6, end=0.6)),
])

# The crow king flies its square round, an ice golem stands on the floor and
# a crystal fan hangs from the ceiling, turning and coming back.
KING = Segment([
    "################################",
    "................................",
    ".c..............................",
    "..........................c.....",
    "................................",
    "................................",
    "................................",
    "..........*.....................",
    "................................",
    "................................",
    "..f..g....f.f...g...f...g...f...",
    "################################",
], [
    enemy("main_enemy_8", 480, 340, route(KING_ROUND)),
    enemy("main_enemy_18", 880, 116.5),
    enemy("main_enemy_17", 1180, 379, turn_and_return(60, 1.0, wait=0.8, end=0.8), flip_y=True),
])

# The longest laser gate narrows to 120 points and opens to 320; then a
# rocket in the top lane and a swordfish in the low one fly by in turn.
LONG_GATE = Segment([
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
    enemy("main_enemy_27_l", 260, 300, back_and_forth(0, 100, 1.0, wait=1.0, end=1.0),
          rotation=90),
    enemy("main_enemy_27_r", 260, 180, back_and_forth(0, -100, 1.0, wait=1.0, end=1.0),
          rotation=90),
    enemy("main_enemy_14", 900, 380, launch(-800, 0, 2.0, delay=until_past_player(900))),
    enemy("main_enemy_15", 1180, 100, launch(-800, 0, 2.2, delay=until_past_player(1180))),
])

# A second sun rises from under the floor (its rays up to 200 at the
# highest) and sinks again, thistles stand and hang
# in turn, and a spiked block bobs between pillars.
SUN_BELOW = Segment([
    "################################",
    "..........................B.....",
    ".c........................B.....",
    "..........................B.....",
    "................................",
    "................................",
    "................................",
    "...........*..........c.........",
    "................................",
    "................................",
    ".g..f..g..f..g..f..g..f..g..f...",
    "################################",
], [
    enemy("main_enemy_13", 320, -120, back_and_forth(0, 120, 2.5, wait=1.0, end=1.0)),
    enemy("main_enemy_21", 700, THISTLE_STANDING_Y),
    enemy("main_enemy_21", 940, THISTLE_HANGING_Y, flip_y=True),
    enemy("main_enemy_25", 1200, 130, back_and_forth(0, 120, 1.4, wait=0.5, end=0.5)),
])

# An ice golem hanging upside down and facing back, a low pillar, crystal
# fans turning on the floor and a blade cross turning high between them.
ICE_HALL = Segment([
    "################################",
    "................................",
    "..c........................c....",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "........B.........*.............",
    "........B.......................",
    ".g..f...B.g...f....g...f..g..f..",
    "################################",
], [
    enemy("main_enemy_18", 140, 363.5, flip_x=True, flip_y=True),
    enemy("main_enemy_17", 620, 101, turn_and_return(-50, 0.8, wait=0.6, end=0.6)),
    enemy("main_enemy_9", 900, 350, turn(360, 3.0), anchor=CROSS_ANCHOR),
    enemy("main_enemy_17", 1160, 101, turn_and_return(50, 0.8, wait=0.6, end=0.6)),
])

# Two crow kings on their rounds out of step, an ice cross swinging between
# them and a thunder ball going down.
KINGS = Segment([
    "################################",
    "................................",
    "..c.........*...........c.......",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    ".g..f....g...f....g...f..g...f..",
    "################################",
], [
    enemy("main_enemy_8", 360, 340, route(KING_ROUND)),
    enemy("main_enemy_19", 700, 120, pendulum(80, 2.4, wait=0.5)),
    enemy("main_enemy_8", 1040, 200,
          route(KING_ROUND[2:] + KING_ROUND[:2], first=until_in_view(1040))),
    enemy("main_enemy_12", 1240, 300, wrap(-480, 3.5)),
])

# The laser gate again between pillars, thistles and a last spiked block.
LAST_GATE = Segment([
    "################################",
    "...B............................",
    ".c.B...................c........",
    "...B............................",
    "................................",
    "................................",
    "................................",
    "................................",
    "...........................B....",
    "...........................B....",
    ".g.....g...f....g...f..g...B.f..",
    "################################",
], [
    enemy("main_enemy_27_l", 400, 300, back_and_forth(0, 100, 0.9, wait=0.9, end=0.9),
          rotation=90),
    enemy("main_enemy_27_r", 400, 180, back_and_forth(0, -100, 0.9, wait=0.9, end=0.9),
          rotation=90),
    enemy("main_enemy_21", 720, THISTLE_HANGING_Y, flip_y=True),
    enemy("main_enemy_25", 960, 130, back_and_forth(0, 80, 1.2, wait=0.4, end=0.4)),
])

GOAL_RUN = Segment(GOAL_RUN_ROWS, [
    enemy("main_enemy_17", 300, 379, flip_y=True),
])

MAPS = [
    StageMap([RUN_IN], start=(3, 5)),
    StageMap([SUN]),
    StageMap([KING]),
    StageMap([LONG_GATE]),
    StageMap([SUN_BELOW]),
    StageMap([ICE_HALL]),
    StageMap([KINGS]),
    StageMap([LAST_GATE]),
    StageMap([GOAL_RUN], goal=(12, 7)),
]
