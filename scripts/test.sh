#!/usr/bin/env bash
# Installs what is missing, builds, runs every test, and checks the installed layout and the package.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure)
scripts/check-install.sh build
