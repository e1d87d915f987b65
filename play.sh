#!/bin/bash
# Builds the game and plays it against a local server. `./play.sh --help` lists the options.
set -euo pipefail

pushd "$(dirname "$0")" >/dev/null
source tools/setup.sh
install_packages
build release idle-rpg idle-rpg-server resources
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

# The server prints one line once it is listening.
exec {server_output}< <(exec "$programs/idle-rpg-server" "${server_options[@]}")
server=$!
trap 'kill "$server" 2>/dev/null && wait "$server" 2>/dev/null || true' EXIT
if ! read -r -u "$server_output" greeting; then
  echo "The local server did not start." >&2
  exit 1
fi
echo "$greeting"

"$programs/idle-rpg" "${game_options[@]}"
