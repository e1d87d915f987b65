#!/bin/bash
# Takes a picture of every screen and popup, in a 540 x 960 window and in a narrower 9:20 one: a
# veteran's tour of the game, then what a new player and a lost connection show.
#   tools/drive/every-screen.sh [FOLDER]    by default build/pictures
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(realpath -m "${1:-$root/build/pictures}")
for size in 540x960 432x960; do
  mkdir -p "$out/$size"
  (cd "$out/$size" && "$root/build/release/idle-rpg-drive" --role veteran --size "$size" \
    "$root/tools/drive/tours/every-screen.txt")
  (cd "$out/$size" && "$root/build/release/idle-rpg-drive" --role new --size "$size" \
    "$root/tools/drive/tours/new-player.txt")
done
echo "The pictures are in $out"
