#!/bin/bash
# The driver fails, and says why, when a command fails or the game missed a resource that the
# script did not allow; otherwise it succeeds.
set -uo pipefail

drive=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/scene"
echo '<scene><image name="Stain" image="nowhere.png" size="100"/></scene>' >"$folder/scene/Stained.xml"
status=0

# expect STATUS TEXT SCRIPT [DATA]: the exit status, and a text that the error output holds.
expect() {
  local errors
  errors=$(printf '%b\n' "$3" | "$drive" --no-server --data-dir "${4:-$folder}" 2>&1 >/dev/null)
  local actual=$?
  if ((actual != $1)) || [[ $errors != *"$2"* ]]; then
    echo "for \"$3\": exit $actual, expected $1 with \"$2\"; it said: $errors"
    status=1
  fi
}

expect 0 "" 'wait 1'
expect 1 "Nowhere does not show" 'tap Nowhere'
expect 1 "missed nowhere.png" 'scene Stained'
expect 0 "" 'allow nowhere.png\nscene Stained'

# A data folder that cannot be written ends the game in failure, once the player has been told.
touch "$folder/file"
unwritable=("$folder/file/data")
if ((EUID != 0)); then
  mkdir "$folder/read-only"
  chmod a-w "$folder/read-only"
  unwritable+=("$folder/read-only")
fi
for data in "${unwritable[@]}"; do
  told="The game cannot save in its folder, so nothing you do would be kept. Let it write there,"
  told+=" or choose another with --data-dir. The folder is $data/"
  for answer in BoxOK_Button BoxCancel_Button; do
    expect 1 "the game ended with status 1" "expect BoxMessage_Label $told\ntap $answer" "$data"
  done
done
exit $status
