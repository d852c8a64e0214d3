#!/usr/bin/env python3
"""Writes the stage maps assets/stages/stage<S>_<I>.tmx and each stage's tileset
stage_tiles_<S>.tsx from the descriptions in stage1.py, stage2.py and so on (one
picture and enemy list per map segment; the legend and the script helpers are
in stagemap.py).

    tools/stagegen/make_stages.py [--out DIR] [--check]

--check writes nothing and fails when a committed map or tileset differs from what the
descriptions make.
"""

import argparse
import importlib
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagemap import tileset_name, write_tileset, write_tmx  # noqa: E402

# Stage number to the module that describes it.
STAGES = {n: importlib.import_module(f"stage{n}") for n in (1, 2, 3, 4, 5)}
# The game reads at most nine maps a stage, indices without gaps.
MAX_MAPS = 9

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def write_all(out_dir):
    written = []
    for number, stage in STAGES.items():
        if not 1 <= len(stage.MAPS) <= MAX_MAPS <= MAX_MAPS:
            raise ValueError(f"stage {number} has {len(stage.MAPS)} maps")
        tileset = f"{tileset_name(number)}.tsx"
        write_tileset(os.path.join(out_dir, tileset), number)
        written.append(tileset)
        for index, stage_map in enumerate(stage.MAPS):
            name = f"stage{number}_{index}.tmx"
            write_tmx(os.path.join(out_dir, name), number, stage_map, stage.MATERIALS)
            written.append(name)
    return written


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(REPO, "assets", "stages"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    if not args.check:
        for name in write_all(args.out):
            print(name)
        return 0
    with tempfile.TemporaryDirectory() as scratch:
        stale = []
        for name in write_all(scratch):
            with open(os.path.join(scratch, name), encoding="utf-8") as made:
                wanted = made.read()
            try:
                with open(os.path.join(args.out, name), encoding="utf-8") as committed:
                    if committed.read() != wanted:
                        stale.append(name)
            except FileNotFoundError:
                stale.append(name)
    for name in stale:
        print(f"{name} differs from its description", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
