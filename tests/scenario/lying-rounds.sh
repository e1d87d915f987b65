#!/bin/bash
# Plays the tour against the lying server for that many minutes, under the sanitizers, each round
# with a seed of its own, and sums up what was lied and what was found. A round that crashes or
# that a sanitizer stops is kept in the log with its seed, and the next one goes on.
#   tests/scenario/lying-rounds.sh [MINUTES [LOG]]    by default 60 and build/lying-rounds.log
set -uo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
minutes=${1:-60}
log=$(realpath -m "${2:-$root/build/lying-rounds.log}")
cd "$root"
source tools/setup.sh
build sanitize scenario-tests >/dev/null || exit 1
# The program as it was when the rounds began, so that building meanwhile does not change it; one
# copy for each run, since runs may overlap.
program=build/sanitize/lying-rounds-$$
cp build/sanitize/scenario-tests "$program" || exit 1
trap 'rm -f "$program"' EXIT

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions='$root/tests/leaks.supp':print_suppressions=0"

# Each program plays rounds for up to ten minutes, so that a crash costs little.
end=$((SECONDS + minutes * 60))
seed=${LIE_SEED:-$(date +%s)}
: >"$log"
while ((SECONDS < end)); do
  left=$(((end - SECONDS + 59) / 60))
  echo "--- From seed $seed, for $((left < 10 ? left : 10)) minutes, at $(date -u +%T)" >>"$log"
  LIE_SEED=$seed LIE_MINUTES=$((left < 10 ? left : 10)) "$program" \
    --gtest_filter='LyingServerTest.*' >>"$log" 2>&1
  status=$?
  ((status == 0)) || echo "--- Ended with status $status" >>"$log"
  # Past any seed that the program reached.
  seed=$((seed + 1000))
done

# "Seed 5: 116 replies, 15 lies: 3 dropped, 3 repeated, ...; 8 parts of the tour went astray, 1 findings"
awk '/^Seed [0-9]+: / {
       rounds++; replies += $3; lies += $5
       split(substr($0, index($0, "lies: ") + 6), kinds, /, |; /)
       for (k = 1; k <= 8; k++) {
         count = kinds[k] + 0; name = kinds[k]; sub(/^[0-9]+ /, "", name)
         told[name] += count; order[k] = name
       }
     }
     /^Astray: / { astray++ }
     /: Failure$/ { findings++ }
     /^--- Ended with status/ { ended++ }
     END {
       printf "%d rounds, %d replies, %d lies:", rounds, replies, lies
       for (k = 1; k <= 8; k++) printf "%s %d %s", (k > 1 ? "," : ""), told[order[k]], order[k]
       printf "\n%d parts of the tour astray, %d findings, %d programs ended early\n", astray, findings, ended
     }' "$log"
echo "The log is $log"
