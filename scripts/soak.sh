#!/usr/bin/env bash
# The long soak: stage 1 played RUNS times (1,000 unless told) in one process,
# clear and crash in turn, with the engine's live objects and resident memory
# checked after every run. Usage: scripts/soak.sh [RUNS] [PRESET]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-1000}"
preset="${2:-default}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target aerilo_game_tests
AERILO_SOAK_RUNS="$runs" "build/$preset/game/aerilo_game_tests" \
  --gtest_filter='StageOneSoakTest.*'
