#!/usr/bin/env bash
# Runs one fuzz target for as long as asked:  scripts/fuzz.sh TARGET SECONDS
# TARGET is one of: tmx picture stage_build plist sprite_sheet bmfont particle
# store replay host_options text (or "all", each for SECONDS). The target is built by the
# fuzz preset; its corpus starts from the committed resources and fixtures
# (build/fuzz/corpus/TARGET keeps what the runs found) and its dictionary is
# fuzz/dict/TARGET.dict. A crash fails the script and leaves its input in
# build/fuzz/artifacts/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(tmx picture stage_build plist sprite_sheet bmfont particle store replay host_options text)
if [ $# -ne 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: $0 TARGET SECONDS   (TARGET: ${targets[*]} or all)" >&2
  exit 2
fi
target="$1"
seconds="$2"
if [ "$target" = all ]; then
  for t in "${targets[@]}"; do
    "$0" "$t" "$seconds"
  done
  exit 0
fi
if [[ ! " ${targets[*]} " =~ " ${target} " ]]; then
  echo "fuzz: unknown target '$target' (known: ${targets[*]})" >&2
  exit 2
fi

split=$'\n%%%%\n'
fixtures=nimbus/tests/fixtures

# The seeds of each target, from files the repository already holds.
seed_files() {
  case "$1" in
    tmx) find assets/stages "$fixtures/tiled" -name '*.tmx' ;;
    picture) find fuzz/seeds/picture -type f ;;
    stage_build) find fuzz/seeds/stage_build -type f ;;
    plist) find "$fixtures" game/tests/fixtures -name '*.plist' ;;
    sprite_sheet)
      find "$fixtures/scene/atlas" game/tests/fixtures/stage -name '*.plist'
      echo "$fixtures/io/plist/sheet.plist" ;;
    bmfont) find "$fixtures/label" -name '*.fnt' ;;
    particle) find "$fixtures/scene/particles" -name '*.plist' ;;
    store) find fuzz/seeds/store -type f ;;
    replay) find game/tests/fixtures/replays -type f ;;
    host_options) find fuzz/seeds/host_options -type f ;;
    text) find fuzz/seeds/text "$fixtures/label" -name '*' -type f \
            \( -name '*.txt' -o -name '*.md' -o -path '*seeds/text/*' \) ;;
  esac
}

if [ ! -x "build/fuzz/fuzz/fuzz_$target" ] || [ -z "${FUZZ_NO_BUILD:-}" ]; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz --target "fuzz_$target" >/dev/null
fi

corpus="build/fuzz/corpus/$target"
artifacts="build/fuzz/artifacts/$target"
mkdir -p "$corpus" "$artifacts"
while IFS= read -r file; do
  cp "$file" "$corpus/seed-$(echo "$file" | tr '/' '_')"
done < <(seed_files "$target")
# Maps with their external tilesets, joined the way the target splits them.
if [ "$target" = tmx ]; then
  { cat assets/stages/stage1_0.tmx; printf '%s' "$split"; cat assets/stages/stage_tiles_1.tsx; } \
    > "$corpus/seed-stage-with-tileset"
  { cat "$fixtures/tiled/tiled_saved.tmx"; printf '%s' "$split"
    cat "$fixtures/tiled/tilesets/terrain.tsx"; } > "$corpus/seed-saved-with-tileset"
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
log="build/fuzz/$target.log"
echo "fuzz: $target for ${seconds}s"
set +e
"build/fuzz/fuzz/fuzz_$target" "$corpus" \
  -dict="fuzz/dict/$target.dict" \
  -max_total_time="$seconds" \
  -rss_limit_mb=2560 \
  -timeout=10 \
  -print_final_stats=1 \
  -artifact_prefix="$artifacts/" >"$log" 2>&1
status=$?
set -e
grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::(number_of_executed_units|peak_rss_mb|new_units_added)' "$log" || true
if [ "$status" -ne 0 ]; then
  echo "fuzz: $target failed (exit $status); the input is in $artifacts/, the log in $log" >&2
  tail -n 60 "$log" >&2
fi
exit "$status"
