#!/usr/bin/env bash
# Makes the Debian package and prints its path: builds the folder named (by default a release build
# in build-deb, configured on first use) with the distribution's hardening flags and runs CPack there. ARBOLEX_MAINTAINER, when set, names
# the package's maintainer.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-deb}
scripts/install-deps.sh --package
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DARBOLEX_TESTS=OFF >/dev/null
fi
# The distribution's hardening, as dpkg-buildflags gives it to every Debian package: stack protector,
# fortified libc calls, read-only relocations bound at start (relro, bindnow).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
if [ -n "${ARBOLEX_MAINTAINER:-}" ]; then
  cmake -S . -B "$build" -DARBOLEX_MAINTAINER="$ARBOLEX_MAINTAINER" >/dev/null
fi
cmake --build "$build" >/dev/null
rm -f "$build"/arbolex_*.deb
# CPack talks on both streams; what it said is shown only when it failed.
if ! log=$(cd "$build" && cpack -G DEB 2>&1); then
  echo "$log" >&2
  exit 1
fi
ls "$build"/arbolex_*.deb
