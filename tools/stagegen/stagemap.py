"""The pieces every stage description is made of, and the TMX writer.

A map is a row of segments. A segment is a picture of twelve text rows (one
character a tile, legend below) and the enemies that belong to it, placed in
points from the segment's lower-left corner (x to the right, y up, the
picture's own centre), as the game measures them before the stage scale.

Legend of the pictures (the stage's materials decide the tile ids):

    .        empty sky
    #        ground: the stage's ground material, block layer
    B        pillar: the stage's pillar material, block layer
    T        a lone thorn tile (thorns all round), thorny_path layer
    -  |     thorn vine across (id 5) and upright (id 6), thorny_path layer
    ┌ ┐ └ ┘  vine bends (ids 15, 16, 25, 26), thorny_path layer
    c f g *  cloud, flower, grass, sparkle (ids 7, 8, 9, 10), decor layer

Ground and pillar tiles are chosen by their neighbours of the same layer: a
tile with open sky above shows thorns up, one with open sky below thorns
down, one with both a lone tile, the others a block's inside. Beyond the
map's edges counts as solid, so the floor shows thorns up only.
"""

from dataclasses import dataclass, field
from xml.sax.saxutils import quoteattr

ROWS = 12
TILE_PIXELS = 80
# Map pixels per game point: one map pixel is one picture pixel, and the
# pictures are drawn at two pixels a point.
PIXELS_PER_POINT = 2
TILE_POINTS = TILE_PIXELS // PIXELS_PER_POINT
MAP_HEIGHT_POINTS = ROWS * TILE_POINTS

# The tileset picture: ten tiles a row, five rows.
TILESET_COLUMNS = 10
TILESET_ROWS = 5
START_MARKER_ID = 41
GOAL_MARKER_ID = 42
# Enemies are tile objects; their picture comes from their type, so they all
# borrow one harmless scenery tile (a small cloud) for the editor.
ENEMY_TILE_ID = 43
FLIP_X = 0x80000000
FLIP_Y = 0x40000000

# First tile id of each whole-tile material (inside, top, bottom, lone).
BRAMBLE = 1
THORN_BUSH = 11
SPIKED_ROCK = 21
CRYSTAL = 31

VINES = {"-": 5, "|": 6, "┌": 15, "┐": 16, "└": 25, "┘": 26}
DECOR = {"c": 7, "f": 8, "g": 9, "*": 10}

# Frame size in pixels of each enemy kind: the frame the hit polygons are
# traced in, so an object of this size puts picture and polygons together.
ENEMY_FRAMES = {
    "main_dragon": (636, 156),
    "main_enemy_1": (80, 80),
    "main_enemy_2": (80, 240),
    "main_enemy_3": (240, 80),
    "main_enemy_4": (171, 320),
    "main_enemy_5_l": (160, 75),
    "main_enemy_5_r": (160, 75),
    "main_enemy_6": (320, 320),
    "main_enemy_7": (298, 232),
    "main_enemy_8": (392, 306),
    "main_enemy_9": (320, 320),
    "main_enemy_11": (162, 162),
    "main_enemy_12": (242, 242),
    "main_enemy_13": (802, 802),
    "main_enemy_14": (400, 60),
    "main_enemy_15": (320, 50),
    "main_enemy_16": (171, 320),
    "main_enemy_17": (312, 244),
    "main_enemy_18": (392, 306),
    "main_enemy_19": (320, 320),
    "main_enemy_20": (152, 288),
    "main_enemy_21": (110, 592),
    "main_enemy_22": (82, 242),
    "main_enemy_23": (54, 160),
    "main_enemy_25": (320, 320),
    "main_enemy_26_l": (320, 75),
    "main_enemy_26_r": (320, 75),
    "main_enemy_27_l": (640, 75),
    "main_enemy_27_r": (640, 75),
    "main_enemy_28": (80, 80),
}


def frame_points(kind):
    """The enemy's frame size in points."""
    w, h = ENEMY_FRAMES[kind]
    return w / PIXELS_PER_POINT, h / PIXELS_PER_POINT


# When a moving enemy comes into view. The stage scrolls 140 points a second
# (before the stage scale) and the game makes a map's enemies, and starts
# their scripts, when the map's left edge is some way beyond the screen's right
# edge: furthest ahead on the tallest phone shape (9:20), 158 points, where the
# player also sees least ahead of it, 186 points. The stage checker refuses an
# enemy that shows less than 1.2 seconds before it can reach the player's
# column, so an enemy that moves toward the player while in view must not
# gain on the scroll by more than a few points before it gets there.
SCROLL_POINTS_PER_SECOND = 140
TALLEST_MADE_AHEAD = 158
TALLEST_LOOK_AHEAD = 186


def until_in_view(map_x):
    """Seconds from the making of its map until an enemy centred map_x
    points from its map's left edge is on the screen of every phone shape: as
    a script's first wait, it keeps the enemy still until the player sees it."""
    return round((TALLEST_MADE_AHEAD + map_x) / SCROLL_POINTS_PER_SECOND + 0.05, 1)


def until_past_player(map_x):
    """Seconds from the making of its map until an enemy centred map_x
    points from its map's left edge has come to the player's column on every
    phone shape, carried by the scroll alone: a launch after this long darts
    off from beside the player rather than at it."""
    return round((TALLEST_MADE_AHEAD + TALLEST_LOOK_AHEAD + map_x) / SCROLL_POINTS_PER_SECOND
                 + 0.05, 1)


# The map objects' scripts, as their custom properties. Offsets are in points
# before the stage scale; times in seconds.

def _timing(delay, wait, end, first):
    props = {}
    if delay:
        props["ActionDelayTime"] = delay
    if wait:
        props["ActionWait2DelayTime"] = wait
    if end:
        props["ActionEndDelayTime"] = end
    if first:
        props["ActionFirstDelayTime"] = first
    return props


def _spin(spin):
    """A turn of `degrees` every `seconds` on top of a moving script."""
    if not spin:
        return {}
    degrees, seconds = spin
    return {"ActionRollingRotation": degrees, "ActionRollingDuration": seconds}


def back_and_forth(dx, dy, duration, delay=0, wait=0, end=0, first=0, spin=None):
    """Move by (dx, dy) and back, again and again."""
    return {"ActionType": 1, "ActionDuration": duration, "ActionPositionX": dx,
            "ActionPositionY": dy, **_timing(delay, wait, end, first), **_spin(spin)}


def launch(dx, dy, duration, delay, spin=None):
    """Wait, then move by (dx, dy) once, with the approach sound."""
    return {"ActionType": 2, "ActionDuration": duration, "ActionPositionX": dx,
            "ActionPositionY": dy, **_timing(delay, 0, 0, 0), **_spin(spin)}


def circle(radius, duration, step=10, delay=0, end=0, first=0, spin=None):
    """Travel a circle whose centre lies `radius` above (below when negative)
    the enemy, so the path starts where it stands; a negative step turns the
    other way round."""
    return {"ActionType": 4, "ActionDuration": duration, "ActionPositionX": 0,
            "ActionPositionY": radius, "ActionRotation": step,
            **_timing(delay, 0, end, first), **_spin(spin)}


def wrap(dy, duration, delay=0, end=0, first=0, spin=None):
    """Move by dy again and again, wrapping over the screen's height."""
    return {"ActionType": 8, "ActionDuration": duration, "ActionPositionX": 0,
            "ActionPositionY": dy, **_timing(delay, 0, end, first), **_spin(spin)}


def route(steps, first=0, spin=None):
    """Follow the moves (delay, duration, dx, dy) in turn, again and again.
    The moves should add up to nothing, or the enemy drifts away."""
    props = {"ActionType": 16, "ActionMoveCount": len(steps), **_timing(0, 0, 0, first),
             **_spin(spin)}
    for k, (delay, duration, dx, dy) in enumerate(steps, start=1):
        props[f"ActionMove[{k}]DelayTime"] = delay
        props[f"ActionMove[{k}]Duration"] = duration
        props[f"ActionMove[{k}]PositionX"] = dx
        props[f"ActionMove[{k}]PositionY"] = dy
    return props


def pendulum(degrees, duration, delay=0, wait=0, end=0, first=0):
    """Swing from rest to +degrees/2, across to -degrees/2 and back."""
    return {"ActionType": 32, "ActionSubType": 0, "ActionDuration": duration,
            "ActionRotation": degrees, **_timing(delay, wait, end, first)}


def turn_and_return(degrees, duration, delay=0, wait=0, end=0, first=0):
    """Turn by degrees and back, again and again."""
    return {"ActionType": 32, "ActionSubType": 1, "ActionDuration": duration,
            "ActionRotation": degrees, **_timing(delay, wait, end, first)}


def turn(degrees, duration, delay=0, end=0, first=0):
    """Turn by degrees again and again (clockwise when positive)."""
    return {"ActionType": 64, "ActionDuration": duration, "ActionRotation": degrees,
            **_timing(delay, 0, end, first)}


@dataclass
class Enemy:
    kind: str
    x: float  # centre of the frame, points from the segment's left edge
    y: float  # centre of the frame, points up from the map's bottom
    script: dict = field(default_factory=dict)
    flip_x: bool = False
    flip_y: bool = False
    rotation: float = 0.0  # custom_rotation, degrees clockwise
    anchor: tuple = (0.5, 0.5)

    def __post_init__(self):
        if self.kind not in ENEMY_FRAMES:
            raise ValueError(f"unknown enemy kind {self.kind}")


def enemy(kind, x, y, script=None, **options):
    return Enemy(kind, x, y, script or {}, **options)


# The last stretch of stages 2 to 5: open sky, a low pillar to pass and the
# goal's ground; each stage puts its own last enemy in it.
GOAL_RUN_ROWS = [
    "########################",
    "........................",
    "..c...........c.........",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "..BB....................",
    "f.BB.g.f.g.f.g.f.g.f.g.f",
    "########################",
]


@dataclass
class Segment:
    rows: list
    enemies: list = field(default_factory=list)

    def __post_init__(self):
        if len(self.rows) != ROWS:
            raise ValueError(f"a segment has {ROWS} rows, not {len(self.rows)}")
        widths = {len(row) for row in self.rows}
        if len(widths) != 1:
            raise ValueError(f"segment rows of different widths {sorted(widths)}: {self.rows}")

    @property
    def columns(self):
        return len(self.rows[0])


@dataclass
class Materials:
    ground: int = SPIKED_ROCK
    pillar: int = BRAMBLE
    lone_thorn: int = THORN_BUSH + 3


@dataclass
class StageMap:
    segments: list
    start: tuple = None  # (column, row) of the start marker's tile
    goal: tuple = None  # (column, row) of the goal marker's tile

    @property
    def columns(self):
        return sum(s.columns for s in self.segments)

    def picture(self):
        return ["".join(s.rows[r] for s in self.segments) for r in range(ROWS)]

    def placed_enemies(self):
        left = 0
        for segment in self.segments:
            for e in segment.enemies:
                yield left, e
            left += segment.columns * TILE_POINTS


def _autotile(solid, base, columns):
    """Tile ids of one material's cells, by their open neighbours above and
    below; the outside of the map counts as solid."""
    ids = [[0] * columns for _ in range(ROWS)]
    for r in range(ROWS):
        for c in range(columns):
            if not solid[r][c]:
                continue
            open_above = r > 0 and not solid[r - 1][c]
            open_below = r < ROWS - 1 and not solid[r + 1][c]
            ids[r][c] = base + (3 if open_above and open_below else
                                1 if open_above else 2 if open_below else 0)
    return ids


def tile_layers(stage_map, materials):
    """The decor, block and thorny_path layers of a map picture."""
    picture = stage_map.picture()
    columns = stage_map.columns
    decor = [[0] * columns for _ in range(ROWS)]
    thorny = [[0] * columns for _ in range(ROWS)]
    # Ground and pillars share the block layer and border each other as one
    # mass, so a pillar on the floor makes the floor tile under it an inside.
    solid = [[ch in "#B" for ch in row] for row in picture]
    block = [[0] * columns for _ in range(ROWS)]
    for base, mark in ((materials.ground, "#"), (materials.pillar, "B")):
        ids = _autotile(solid, base, columns)
        for r in range(ROWS):
            for c in range(columns):
                if picture[r][c] == mark:
                    block[r][c] = ids[r][c]
    for r, row in enumerate(picture):
        for c, ch in enumerate(row):
            if ch in "#B.":
                continue
            if ch == "T":
                thorny[r][c] = materials.lone_thorn
            elif ch in VINES:
                thorny[r][c] = VINES[ch]
            elif ch in DECOR:
                decor[r][c] = DECOR[ch]
            else:
                raise ValueError(f"unknown map character {ch!r} at column {c}, row {r}")
    return {"decor": decor, "block": block, "thorny_path": thorny}


def _number(value):
    if isinstance(value, bool):
        raise TypeError("no bool properties")
    if isinstance(value, int):
        return "int", str(value)
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return "float", text if text not in ("", "-0") else "0"


def _csv(grid):
    return ",\n".join(",".join(str(v) for v in row) for row in grid)


def enemy_object(object_id, left, e):
    """The TMX tile object of one enemy: its frame's size in pixels, its
    lower-left corner where the frame's centre lands on (x, y)."""
    w, h = ENEMY_FRAMES[e.kind]
    centre_x = (left + e.x) * PIXELS_PER_POINT
    centre_y = (MAP_HEIGHT_POINTS - e.y) * PIXELS_PER_POINT  # downward, as TMX counts
    x = centre_x - w / 2
    bottom = centre_y + h / 2
    gid = ENEMY_TILE_ID | (FLIP_X if e.flip_x else 0) | (FLIP_Y if e.flip_y else 0)
    props = dict(e.script)
    if e.rotation:
        props["custom_rotation"] = e.rotation
    if e.anchor != (0.5, 0.5):
        props["anchor_x"], props["anchor_y"] = e.anchor
    head = (f'  <object id="{object_id}" type={quoteattr(e.kind)} gid="{gid}" '
            f'x="{_number(x)[1]}" y="{_number(bottom)[1]}" width="{w}" height="{h}"')
    if not props:
        return head + "/>\n"
    lines = [head + ">\n", "   <properties>\n"]
    for name, value in props.items():
        kind, text = _number(value)
        lines.append(f'    <property name={quoteattr(name)} type="{kind}" value="{text}"/>\n')
    lines.append("   </properties>\n  </object>\n")
    return "".join(lines)


def marker_object(object_id, name, tile_id, cell):
    column, row = cell
    # A tile object's y is the bottom of its tile.
    return (f'  <object id="{object_id}" name="{name}" type="{name}" gid="{tile_id}" '
            f'x="{column * TILE_PIXELS}" y="{(row + 1) * TILE_PIXELS}" '
            f'width="{TILE_PIXELS}" height="{TILE_PIXELS}"/>\n')


def tileset_name(stage):
    """Each stage draws its tiles in its own palette: the same ids and shapes,
    one tileset (and picture, drawn by tools/tileset) a stage."""
    return f"stage_tiles_{stage}"


def write_tileset(path, stage):
    name = tileset_name(stage)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<tileset version="1.8" tiledversion="1.8.2" name="{name}" '
                f'tilewidth="{TILE_PIXELS}" tileheight="{TILE_PIXELS}" '
                f'tilecount="{TILESET_COLUMNS * TILESET_ROWS}" columns="{TILESET_COLUMNS}">\n'
                f' <image source="{name}.png" width="{TILESET_COLUMNS * TILE_PIXELS}" '
                f'height="{TILESET_ROWS * TILE_PIXELS}"/>\n'
                '</tileset>\n')


def write_tmx(path, stage, stage_map, materials):
    columns = stage_map.columns
    layers = tile_layers(stage_map, materials)
    object_id = 1
    triggers = []
    if stage_map.start:
        triggers.append(marker_object(object_id, "player", START_MARKER_ID, stage_map.start))
        object_id += 1
    if stage_map.goal:
        triggers.append(marker_object(object_id, "goal", GOAL_MARKER_ID, stage_map.goal))
        object_id += 1
    enemies = []
    for left, e in stage_map.placed_enemies():
        enemies.append(enemy_object(object_id, left, e))
        object_id += 1

    out = ['<?xml version="1.0" encoding="UTF-8"?>\n',
           f'<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" '
           f'renderorder="right-down" width="{columns}" height="{ROWS}" '
           f'tilewidth="{TILE_PIXELS}" tileheight="{TILE_PIXELS}" infinite="0" '
           f'nextlayerid="6" nextobjectid="{object_id}">\n',
           f' <tileset firstgid="1" source="{tileset_name(stage)}.tsx"/>\n']
    for layer_id, name in enumerate(("decor", "block", "thorny_path"), start=1):
        out.append(f' <layer id="{layer_id}" name="{name}" width="{columns}" height="{ROWS}">\n')
        out.append(f'  <data encoding="csv">\n{_csv(layers[name])}\n</data>\n </layer>\n')
    for group_id, name, objects in ((4, "trigger", triggers), (5, "enemy", enemies)):
        if objects:
            out.append(f' <objectgroup id="{group_id}" name="{name}">\n')
            out.extend(objects)
            out.append(" </objectgroup>\n")
        else:
            out.append(f' <objectgroup id="{group_id}" name="{name}"/>\n')
    out.append("</map>\n")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("".join(out))
