#!/usr/bin/env bash
# Builds the browser version into build-web/: index.html (the game), engine-demo.html, and per
# program its .js, .wasm and preloaded .data (assets and font). Installs what it needs first.
#   web/build.sh            JOBS=2 web/build.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source web/require-packages.sh

require_packages cmake make emscripten libglm-dev nlohmann-json3-dev libfmt-dev libstb-dev fonts-dejavu-core
require_node
# emscripten's tools are node programs that use the system's node modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

BUILD_WEB="${BUILD_WEB:-build-web}"
cmake -S . -B "$BUILD_WEB" -DCMAKE_TOOLCHAIN_FILE=cmake/WebToolchain.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_WEB" -j "${JOBS:-$(nproc)}"

# What a player downloads, compressed as a web server would send it.
total=0
for file in "$BUILD_WEB"/*.html "$BUILD_WEB"/*.js "$BUILD_WEB"/*.wasm "$BUILD_WEB"/*.data; do
  [[ -f "$file" ]] || continue
  size=$(gzip -9 -c "$file" | wc -c)
  total=$((total + size))
  printf 'web: %-28s %9d bytes, %8d gzipped\n' "$(basename "$file")" "$(stat -c %s "$file")" "$size"
done
printf 'web: %-28s %28d gzipped\n' "all files" "$total"
