#!/usr/bin/env bash
# Installs what is missing, checks that the reference data is what SWI-Prolog gives for its cases,
# builds, and runs every test; then builds the batch command without the Qt
# program and runs its tests and the drawing's there, exports included; then checks the installed
# layout and the package; then runs every test again under the address and undefined-behaviour
# sanitizers, and each fuzz target for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
if command -v swipl >/dev/null; then
  scripts/refresh-reference.sh --check
else
  echo "swipl is not installed: the reference data is not checked against it"
fi
scripts/build.sh -DARBOLEX_WERROR=ON
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure)
# The web version in headless Chromium against the batch command just built (skips without emscripten).
tests/web/web_test.sh build
# The libraries below the drawing build the same either way: only these two test binaries are rebuilt.
cmake -S . -B build-nogui -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARBOLEX_GUI=OFF -DARBOLEX_WERROR=ON >/dev/null
cmake --build build-nogui --target test_escena test_cli
(cd build-nogui && ctest --output-on-failure -R '^(test_escena|test_cli|cli_links_no_qt)$')
scripts/check-install.sh build
# Any sanitizer finding stops its test, so the run fails.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARBOLEX_SANITIZE=ON -DARBOLEX_WERROR=ON >/dev/null
cmake --build build-asan
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest -j2 --output-on-failure)
scripts/fuzz.sh 60
