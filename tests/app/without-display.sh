#!/bin/bash
# Without a display the game says so in one line, and fails.
set -uo pipefail

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$1" --data-dir "$folder" 2>&1)
status=$?
echo "$output"
((status != 0)) && [[ $(wc -l <<<"$output") == 1 && $output == *"no display"* ]]
