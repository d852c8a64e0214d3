"""Stage 5: the last and longest stage, maps of 36 columns made of two
segments each, openings down to 110 points, and every kind met so far in
closer company; the sky dragon flies in the run-in, dives, guards the last
gap and flies out over the goal. About 86 seconds."""

from stagemap import (BRAMBLE, CRYSTAL, GOAL_RUN_ROWS, THORN_BUSH, Materials, Segment, StageMap,
                      back_and_forth, circle, enemy, launch, pendulum, route, turn,
                      turn_and_return, until_in_view, until_past_player, wrap)

MATERIALS = Materials(ground=CRYSTAL, pillar=BRAMBLE, lone_thorn=THORN_BUSH + 3)

SEGMENT_POINTS = 18 * 40
KING_ROUND = [(0.3, 1.0, -120, 0), (0.3, 1.0, 0, -200), (0.3, 1.0, 120, 0), (0.3, 1.0, 0, 200)]
CROW_TRIANGLE = [(0.2, 0.9, -100, -110), (0.2, 0.9, 100, -110), (0.3, 1.4, 0, 220)]


def ceiling_ledge(rows, first, end):
    """`rows` with the row under the ceiling solid from column `first` up to
    `end`."""
    ledge = rows[1][:first] + "B" * (end - first) + rows[1][end:]
    return [rows[0], ledge] + rows[2:]


def open_sky(decor_row="..f...g...f...g..."):
    """Eighteen columns of open sky between floor and ceiling."""
    return [
        "##################",
        "..................",
        "..c...............",
        "...........*......",
        "..................",
        "..................",
        "..................",
        "..................",
        "..................",
        "..................",
        decor_row,
        "##################",
    ]


# The dragon hovers high over the run-in, flapping.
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
    enemy("main_dragon", 640, 400, back_and_forth(0, -40, 1.2, wait=0.3, end=0.3)),
])

# The dragon dives to 186 and climbs back: the way is under it.
DIVE = Segment(open_sky(), [
    enemy("main_dragon", 360, 380,
          route([(0.4, 1.0, -80, -180), (0.2, 0.8, 160, 0), (0.4, 1.0, -80, 180)],
                first=until_in_view(360))),
])

# Pillars from the floor and the ceiling every four columns.
TEETH = Segment([
    "##################",
    "......B.......B...",
    "......B.......B...",
    "......B.......B...",
    "......B.......B...",
    "......B.......B...",
    "......B...B.......",
    "..........B.......",
    "..B.......B.......",
    "..B.......B.......",
    "..B...g...B...f...",
    "##################",
])

# A sun sinks from above and, further on, one rises from below.
SUNS = Segment(open_sky(), [
    enemy("main_enemy_13", 200, 600, back_and_forth(0, -120, 2.0, wait=0.8, end=0.8)),
    enemy("main_enemy_13", 620, -120, back_and_forth(0, 120, 2.0, wait=0.8, end=0.8, first=1.4)),
])

# A log turning in the middle lane (77 points free over it, 197 under it)
# and a log bobbing down from the ceiling to 220.
LOGS = Segment(open_sky(), [
    enemy("main_enemy_3", 400, 300, turn(360, 2.0)),
    enemy("main_enemy_2", 600, 380, back_and_forth(0, -100, 1.0, wait=0.4, end=0.4)),
])

# Two laser gates in a row, each leaving 120 points or more at every moment.
GATES = Segment(open_sky(), [
    enemy("main_enemy_5_l", 160, 240, back_and_forth(0, 100, 0.8, wait=0.8, end=0.8),
          rotation=90),
    enemy("main_enemy_5_r", 160, 240, back_and_forth(0, -100, 0.8, wait=0.8, end=0.8),
          rotation=90),
    enemy("main_enemy_26_l", 480, 240, back_and_forth(0, 100, 1.0, wait=0.7, end=0.7),
          rotation=90),
    enemy("main_enemy_26_r", 480, 240, back_and_forth(0, -100, 1.0, wait=0.7, end=0.7),
          rotation=90),
])

# The longest gate, then chestnut burrs bobbing high and low.
LONG_GATE = Segment(open_sky(), [
    enemy("main_enemy_27_l", 200, 300, back_and_forth(0, 100, 0.8, wait=0.8, end=0.8),
          rotation=90),
    enemy("main_enemy_27_r", 200, 180, back_and_forth(0, -100, 0.8, wait=0.8, end=0.8),
          rotation=90),
    enemy("main_enemy_28", 500, 380, back_and_forth(0, -80, 1.0, wait=0.3, end=0.3)),
    enemy("main_enemy_28", 620, 100, back_and_forth(0, 80, 1.0, wait=0.3, end=0.3)),
])

# A storm crow's triangle and the crow king's square round.
FLIGHT = Segment(open_sky(), [
    enemy("main_enemy_7", 300, 320, route(CROW_TRIANGLE)),
    enemy("main_enemy_8", 640, 140, route(KING_ROUND[2:] + KING_ROUND[:2], first=1.0)),
])

# A rocket in the top lane and a swordfish in the low one, each waiting in
# view until it is beside the player before it flies (they are the second
# segment of their map).
ROCKETS = Segment(open_sky(), [
    enemy("main_enemy_14", 300, 400,
          launch(-800, 0, 2.0, until_past_player(SEGMENT_POINTS + 300))),
    enemy("main_enemy_15", 520, 90,
          launch(-800, 0, 2.0, until_past_player(SEGMENT_POINTS + 520))),
])

# A cave 240 points high with two bombs to weave round.
CAVE = Segment([
    "##################",
    "##################",
    "##################",
    "..................",
    "..................",
    "..................",
    "..................",
    "..................",
    "..................",
    "##################",
    "##################",
    "##################",
], [
    enemy("main_enemy_1", 200, 300),
    enemy("main_enemy_1", 440, 180),
])

# Urchins circle high and low, spinning, and turning opposite ways: 120
# points between the lowest reach of the first and the highest of the second.
URCHINS = Segment(open_sky(), [
    enemy("main_enemy_11", 200, 340,
          circle(50, 3.0, first=until_in_view(SEGMENT_POINTS + 200), spin=(-360, 1.2))),
    enemy("main_enemy_11", 520, 140,
          circle(-50, 3.0, step=-10, first=until_in_view(SEGMENT_POINTS + 520),
                 spin=(360, 1.2))),
])

# A blade cross turning high, an ice cross swinging low.
BLADES = Segment(open_sky(), [
    enemy("main_enemy_9", 250, 340, turn(360, 2.0)),
    enemy("main_enemy_19", 560, 120, pendulum(90, 2.0, wait=0.4)),
])

# A blade cross turning low and a thunder ball falling through.
CROSSES = Segment(open_sky(), [
    enemy("main_enemy_9", 200, 130, turn(-360, 2.0)),
    enemy("main_enemy_12", 520, 360, wrap(-480, 3.0)),
])

# A snowman on the floor, an ice golem hanging from a ledge of the ceiling,
# a crystal fan turning and coming back on the floor.
ZOO = Segment(ceiling_ledge(open_sky(), 6, 11), [
    enemy("main_enemy_20", 120, 112),
    enemy("main_enemy_18", 340, 323.5, flip_y=True),
    enemy("main_enemy_17", 560, 101, turn_and_return(40, 0.7, wait=0.5, end=0.5)),
])

# The dragon rises and sinks across the way: 119 points stay free over it;
# then a thorny balloon bobs under the way.
DRAGON_GATE = Segment(open_sky(), [
    enemy("main_dragon", 300, 140, back_and_forth(0, 160, 1.5, wait=0.5, end=0.5)),
    enemy("main_enemy_16", 640, 130, back_and_forth(0, 80, 1.0, wait=0.4, end=0.4)),
])

# The dragon, turned to face the way out, flies back and forth over the goal.
GOAL_RUN = Segment(GOAL_RUN_ROWS, [
    enemy("main_dragon", 420, 380,
          back_and_forth(200, 0, 2.0, wait=0.5, end=0.5, first=until_in_view(420)), flip_x=True),
])

MAPS = [
    StageMap([RUN_IN], start=(3, 5)),
    StageMap([DIVE, TEETH]),
    StageMap([SUNS, LOGS]),
    StageMap([GATES, LONG_GATE]),
    StageMap([FLIGHT, ROCKETS]),
    StageMap([CAVE, URCHINS]),
    StageMap([BLADES, CROSSES]),
    StageMap([ZOO, DRAGON_GATE]),
    StageMap([GOAL_RUN], goal=(12, 7)),
]
