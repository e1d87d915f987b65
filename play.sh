#!/bin/bash
# Builds the game and plays it against a local server. `./play.sh --help` lists the options.
set -euo pipefail

pushd "$(dirname "$0")" >/dev/null
source tools/setup.sh

# Builds as build() does, but prints nothing when everything is up to date, and shows the steps of a
# rebuild as one line of progress. The baker says for itself when it bakes.
build_quietly() {
  local on_terminal=0
  [[ -t 1 ]] && on_terminal=1
  if [[ ! -f build/$1/build.ninja ]]; then
    echo "Setting up the build in build/$1"
    cmake --preset "$1" --log-level=WARNING >/dev/null
  fi
  NINJA_STATUS='[%f/%t] ' build "$@" | awk -v on_terminal=$on_terminal '
    function end_progress() { if (shown && on_terminal) printf "\n"; shown = 0 }
    /^ninja: (Entering directory|no work to do)/ || /^-- / { next }
    /^\[[0-9]+\/[0-9]+\] / {
      if ($0 ~ /\] (Re-checking globbed directories|Baking the resources)/) next
      split(substr($1, 2), step, "/")
      if (on_terminal) printf "\rBuilding the game: step %d of %d", step[1], step[2]
      else if (!announced) print "Building the game"
      shown = announced = 1
      fflush()
      next
    }
    { end_progress(); print; fflush() }
    END { end_progress() }'
}

install_packages
build_quietly release idle-rpg idle-rpg-server resources
programs=$PWD/build/release
popd >/dev/null

# --role and --seed are the server's, --data-dir is for both, and the rest is the game's.
game_options=()
server_options=()
while (($#)); do
  case $1 in
    --help | -h)
      "$programs/idle-rpg" --help
      echo "For the local server: --role new|veteran, --seed N"
      echo "Each data folder is played on a local server of its own, on a free port, so that copies"
      echo "of the game with folders of their own play side by side; one folder takes one copy."
      exit
      ;;
    --version) exec "$programs/idle-rpg" --version ;;
    --role=* | --seed=* | --data-dir=*)
      set -- "${1%%=*}" "${1#*=}" "${@:2}"
      continue
      ;;
    --role | --seed)
      server_options+=("$1" "${2:?$1 needs a value}")
      shift
      ;;
    --data-dir)
      server_options+=("$1" "${2:?$1 needs a value}")
      game_options+=("$1" "$2")
      shift
      ;;
    *) game_options+=("$1") ;;
  esac
  shift
done

# The server prints one line once it is listening on a free port, naming the log that it keeps in the
# data folder. Only why it cannot start comes to the terminal besides.
exec {server_output}< <(exec "$programs/idle-rpg-server" --port 0 "${server_options[@]}")
server=$!
trap 'kill "$server" 2>/dev/null && wait "$server" 2>/dev/null || true' EXIT
if ! read -r -u "$server_output" greeting; then
  echo "The local server did not start." >&2
  exit 1
fi
echo "$greeting"
port=${greeting#*127.0.0.1:}
port=${port%%;*}

"$programs/idle-rpg" --server "127.0.0.1:$port" "${game_options[@]}"
