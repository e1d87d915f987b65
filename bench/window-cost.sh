#!/bin/bash
# What the game costs while each screen stands open in a real window under Xvfb, beside an empty
# window of the same size in the same run: cores (the CPU time of all of the process's threads over
# the wall time, read from /proc), frames a second, resident memory, and the share of frames sent
# (one that repeats the picture shown is not). The empty window is
# measured before the screens and after them; each screen's cores are also given as a ratio to
# the mean of the two. LP_NUM_THREADS, when set, holds for the game and the empty window alike.
#
#   bench/window-cost.sh [--seconds 20] [--size 567x1008] [SCREEN...]   # by default every screen
#   build/release/idle-rpg-window-cost --list                          # their names
set -euo pipefail

cd "$(dirname "$0")/.."
seconds=20
size=567x1008
while [[ ${1:-} == --* ]]; do
  case $1 in
    --seconds) seconds=$2 ;;
    --size) size=$2 ;;
    *) echo "unknown option $1" >&2 && exit 2 ;;
  esac
  shift 2
done

source tools/setup.sh >/dev/null
build release idle-rpg-server idle-rpg-window-cost resources >/dev/null
programs=$PWD/build/release
folder=$(mktemp -d)
exec {display}<> <(:)
Xvfb -displayfd "$display" -screen 0 "${size}x24" -nolisten tcp 2>/dev/null &
xvfb=$!
exec {server_output}< <(exec "$programs/idle-rpg-server" --port 0 --data-dir "$folder" --role veteran --seed 1 2>/dev/null)
server=$!
trap 'kill $server $xvfb 2>/dev/null; wait; rm -rf "$folder"' EXIT
read -r -u "$display" number
export DISPLAY=:$number
# "Local server listening on 127.0.0.1:PORT; its log is PATH"
read -r -u "$server_output" greeting
port=${greeting#*127.0.0.1:}
port=${port%%;*}
sed "s/:8620/:$port/" resources/data/api.xml >"$folder/api.xml"

ticks_per_second=$(getconf CLK_TCK)
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
resident_mb() { awk '/^VmRSS/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status"; }

# Prints a line for each screen that the program stands on: name, cores, frames a second, MB.
measure() {
  coproc cost { exec "$programs/idle-rpg-window-cost" --size "$size" --seconds "$seconds" \
    --data-dir "$folder" "$@"; }
  local pid=$cost_PID word rest name first start frames wall sent
  while read -r -u "${cost[0]}" word rest; do
    case $word in
      shown)
        name=$rest first=$(ticks "$pid") start=$EPOCHREALTIME
        ;;
      frames)
        read -r frames _ wall _ sent <<<"$rest"
        awk -v n="$name" -v t="$(($(ticks "$pid") - first))" -v hz="$ticks_per_second" \
          -v s="$start" -v e="$EPOCHREALTIME" -v f="$frames" -v w="$wall" -v d="$sent" \
          -v m="$(resident_mb "$pid")" \
          'BEGIN { printf "%s\t%.2f\t%.1f\t%d\t%.0f\n", n, t / hz / (e - s), f / w, m, 100 * d / f }'
        echo >&"${cost[1]}"
        ;;
    esac
  done
  wait "$pid"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg); LP_NUM_THREADS=${LP_NUM_THREADS:-unset}; $(nproc) cores"
{
  measure "empty window"
  measure "$@"
  measure "empty window"
} | awk -F'\t' '
  { name[NR] = $1; cores[NR] = $2; fps[NR] = $3; mb[NR] = $4; sent[NR] = $5 }
  $1 == "empty window" { empty += $2 / 2; emptyFps += $3 / 2 }
  END {
    printf "%-20s %6s %9s %6s %8s %6s %6s\n", "screen", "cores", "/ empty", "fps", "/ empty", "MB",
      "sent"
    for (i = 1; i <= NR; ++i) {
      printf "%-20s %6.2f %8.1f× %6.1f %7.2f× %6d %5d%%\n", name[i], cores[i], cores[i] / empty,
        fps[i], fps[i] / emptyFps, mb[i], sent[i]
    }
  }'
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
