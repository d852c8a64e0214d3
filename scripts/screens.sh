#!/usr/bin/env bash
# A contact sheet of the game's screens: every screen the host can show with
# --screen, at five phone shapes, drawn headless and put into one picture.
#   scripts/screens.sh [OUTPUT.png]   (default build/screens/screens.png)
# Rows are the screens in the order the host lists them, columns the shapes
# 640x960, 640x1136, 768x1024, 720x1560 and 1080x1920; the single pictures
# stay beside the sheet. AERILO=path/to/aerilo picks another host binary (the
# default preset's build is used otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."

host="${AERILO:-build/default/desktop/aerilo}"
out="${1:-build/screens/screens.png}"
shapes=(640x960 640x1136 768x1024 720x1560 1080x1920)
# The gallery's screens are on show once ScreenGallery::SETTLE_FRAMES (120)
# frames have run; the picture is the frame after.
frame=121

if [ ! -x "$host" ]; then
  echo "screens: no host at '$host'; build the default preset first" >&2
  exit 2
fi
# The host names its screens when asked for one it does not know.
names=$("$host" --headless --frames 1 --screen '?' 2>&1 | sed -n 's/.*the screens are: *//p' || true)
if [ -z "$names" ]; then
  echo "screens: the host did not list its screens" >&2
  exit 1
fi

shots="$(dirname "$out")/$(basename "$out" .png)"
mkdir -p "$shots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
list=()
for name in $names; do
  for shape in "${shapes[@]}"; do
    saves="$work/$name-$shape"
    mkdir -p "$saves"
    picture="$shots/$name-$shape.png"
    "$host" --headless --size "$shape" --screen "$name" --frames "$frame" \
      --screenshot-at "$frame:$picture" --data-dir "$saves" > "$saves/log" 2>&1 ||
      { echo "screens: $name at $shape failed:" >&2; tail -5 "$saves/log" >&2; exit 1; }
    list+=("$picture")
  done
  echo "screens: $name"
done
python3 scripts/contact_sheet.py "$out" "${#shapes[@]}" "${list[@]}"
echo "screens: $out"
