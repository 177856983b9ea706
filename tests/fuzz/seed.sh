#!/usr/bin/env bash
# Fills <corpus>/<target> with the seeds of each fuzz target: the stored-data samples of
# tests/fuzz/corpus/persistence, the game's own configuration and level files (the
# configuration target's first byte picks the file the rest replaces), and the inputs of
# tests/fuzz/corpus/config and level (faults the fuzzers found, kept so they stay fixed).
set -euo pipefail
corpus=$1
here=$(cd "$(dirname "$0")" && pwd)
assets="$here/../../assets"
mkdir -p "$corpus/persistence_fuzz" "$corpus/config_fuzz" "$corpus/level_fuzz"
cp "$here"/corpus/persistence/* "$corpus/persistence_fuzz/"
index=0
for file in GameConfig PrefabsBase MaterialBase; do
  { printf "\\x$(printf %02x $index)"; cat "$assets/config/$file.json"; } >"$corpus/config_fuzz/$file"
  index=$((index + 1))
done
cp "$assets"/levels/*.json "$corpus/level_fuzz/"
cp "$here"/corpus/config/* "$corpus/config_fuzz/"
cp "$here"/corpus/level/* "$corpus/level_fuzz/"
