#!/bin/sh
# A road plays to its end on a data folder that a hostile disk has damaged, and the progress kept beside the damage
# is still there: first a clean run of ROAD, then DAMAGE (a shell command run in the data folder), then ROAD again,
# whose output must hold each of the EXPECTED texts.
#   damaged_folder.sh PLAYTEST ROAD DAMAGE EXPECTED...
set -eu
playtest=$1 road=$2 damage=$3
shift 3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

"$playtest" --data-dir "$folder/data" play "$road" >/dev/null
(cd "$folder/data" && sh -c "$damage")
"$playtest" --data-dir "$folder/data" play "$road" >"$folder/output" 2>&1 || {
  cat "$folder/output"
  exit 1
}
cat "$folder/output"
for expected in "$@"; do
  grep -qF -- "$expected" "$folder/output" || {
    echo "missing from the output: $expected"
    exit 1
  }
done
