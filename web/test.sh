#!/usr/bin/env bash
# Runs the browser tests (tests/web) against build-web/ in the system's Chromium, driven by
# playwright-core from npm (its lockfile in tests/web). No browser is downloaded.
set -euo pipefail
cd "$(dirname "$0")/.."
source web/require-packages.sh

require_packages chromium
require_node
cd tests/web
if [[ ! -d node_modules/playwright-core ]]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts
fi
PIPPATH_WEB_BUILD="${PIPPATH_WEB_BUILD:-$PWD/../../${BUILD_WEB:-build-web}}" \
  node --test --test-concurrency=1 ./*.test.mjs
