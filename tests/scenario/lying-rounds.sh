#!/bin/bash
# Plays the tour against the lying server for that many minutes, under the sanitizers, each round
# with a seed of its own, and sums up what was lied and what was found. A round is a program of its
# own, so one that crashes or that a sanitizer stops costs only itself, and its seed plays it again:
# each round that found something or ended early is played once more, and the log says whether the
# second time told the same lies, made the same touches and found the same.
#   tests/scenario/lying-rounds.sh [MINUTES [LOG]]    by default 60 and build/lying-rounds.log
set -uo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
minutes=${1:-60}
log=$(realpath -m "${2:-$root/build/lying-rounds.log}")
cd "$root"
source tools/setup.sh
build sanitize scenario-tests >/dev/null || exit 1
# The program as it was when the rounds began, so that building meanwhile does not change it; one
# copy for each run, since runs may overlap. It lies beside the original, where the resources are.
program=build/sanitize/lying-rounds-$$
cp build/sanitize/scenario-tests "$program" || exit 1
replay=$(mktemp)
trap 'rm -f "$program" "$replay"' EXIT

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions='$root/tests/leaks.supp':print_suppressions=0"

# play SEED OUTPUT: one round; its status.
play() {
  LIE_SEED=$1 "$program" --gtest_filter='LyingServerTest.*' >"$2" 2>&1
}

# What a round did that its seed must do again, without the addresses and times of a run.
trace() {
  grep -E '^(Round of seed|Lie:|Touches:|Astray:|Seed [0-9]+:)|: Failure$|runtime error|ERROR: ' "$1" |
    sed -E 's/0x[0-9a-f]+/0x/g; s/==[0-9]+==/==/g'
}

end=$((SECONDS + minutes * 60))
seed=${LIE_SEED:-$(date +%s)}
: >"$log"
while ((SECONDS < end)); do
  echo "--- Seed $seed at $(date -u +%T)" >>"$log"
  round=$(mktemp)
  play "$seed" "$round"
  status=$?
  cat "$round" >>"$log"
  if ((status != 0)); then
    echo "--- Ended with status $status" >>"$log"
    play "$seed" "$replay"
    again=$?
    if [[ $again == "$status" ]] && diff -q <(trace "$round") <(trace "$replay") >/dev/null; then
      echo "--- Played again: the same lies, touches and end" >>"$log"
    else
      echo "--- Played again: it ended with status $again, and went otherwise:" >>"$log"
      diff <(trace "$round") <(trace "$replay") | head -n 20 >>"$log"
    fi
  fi
  rm -f "$round"
  seed=$((seed + 1))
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
     /^--- Played again: the same/ { same++ }
     /^--- Played again: it ended/ { other++ }
     END {
       printf "%d rounds, %d replies, %d lies:", rounds, replies, lies
       for (k = 1; k <= 8; k++) printf "%s %d %s", (k > 1 ? "," : ""), told[order[k]], order[k]
       printf "\n%d parts of the tour astray, %d findings, %d rounds ended in failure\n", astray, findings, ended
       printf "Played again, %d of them did the same and %d went otherwise\n", same, other
     }' "$log"
echo "The log is $log"
