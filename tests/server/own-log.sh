#!/bin/bash
# The local server keeps the player's terminal for what the player must see: one line once it
# listens, naming its log in the data folder, and why it cannot start. All else goes to the log.
set -uo pipefail

server=$1
folder=$(mktemp -d)
trap 'kill "$running" 2>/dev/null; wait 2>/dev/null; rm -rf "$folder"' EXIT
fail() {
  echo "$1" >&2
  exit 1
}

exec {output}< <(exec "$server" --port 0 --data-dir "$folder" 2>"$folder/terminal")
running=$!
read -r -t 30 -u "$output" greeting || fail "The server said nothing."
[[ $greeting == "Local server listening on 127.0.0.1:"*"; its log is $folder/server.log" ]] ||
  fail "It greeted: $greeting"
port=${greeting#*127.0.0.1:}
port=${port%%;*}
grep -qxF "[info] Local server listening on 127.0.0.1:$port" "$folder/server.log" ||
  fail "Its log holds: $(cat "$folder/server.log")"

# A second server on that folder cannot start, and says so where the player sees it, leaving the
# first one's log as it was.
before=$(cat "$folder/server.log")
second=$(timeout 20 "$server" --port 0 --data-dir "$folder" 2>&1 >/dev/null)
(($? == 1)) || fail "A second server on $folder did not fail."
[[ $second == "idle-rpg-server: the game already runs with the data folder $folder" ]] ||
  fail "The second server said: $second"
[[ $(cat "$folder/server.log") == "$before" ]] || fail "The second server wrote the first's log."

# Nor can one start on that port, and a new folder that it was given is left as it was: not there.
third=$(timeout 20 "$server" --port "$port" --data-dir "$folder/new" 2>&1 >/dev/null)
(($? == 1)) || fail "A server on port $port did not fail."
[[ $third == "idle-rpg-server: cannot listen on 127.0.0.1:$port: "* ]] || fail "It said: $third"
[[ ! -e $folder/new ]] || fail "The failed start left $(ls -A "$folder/new")."
[[ ! -s $folder/terminal ]] || fail "The first server wrote to the terminal: $(cat "$folder/terminal")"
echo "The server greeted with \"$greeting\"; the second one said \"$second\", the third \"$third\"."
