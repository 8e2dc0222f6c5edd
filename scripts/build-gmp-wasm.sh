#!/usr/bin/env bash
# Builds GMP (with its C++ interface) for WebAssembly from Debian's source package, into
# build-web/gmp/ (lib/, include/), for the WebAssembly build of the core. A finished build is kept:
# a rerun does nothing.
set -euo pipefail
# emscripten's JavaScript optimiser needs Debian's acorn, which not every node looks for by itself.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-web/gmp"
[ -f "$out/lib/libgmpxx.a" ] && [ -f "$out/include/gmpxx.h" ] && exit 0
work="$root/build-web/gmp-src"
rm -rf "$work"
mkdir -p "$work/apt/lists/partial"
# A private source list, so that the machine's own apt configuration is neither needed nor changed.
cat > "$work/apt/src.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
apt_options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/apt"
             -o "Dir::State::Lists=$work/apt/lists")
apt-get "${apt_options[@]}" -qq update
(cd "$work" && apt-get "${apt_options[@]}" -qq source --download-only gmp)
# Debian's patches applied: they fix a security fault and leave out the documentation the source lacks.
src="$work/gmp"
dpkg-source --no-check -x "$(ls "$work"/gmp_*.dsc | head -1)" "$src" >/dev/null
cd "$src"
# Debian's patch drops the missing documentation from configure.ac and Makefile.am; the generated
# files get the same change here, so that no autotools are needed.
sed -i 's| doc/Makefile | |' configure
sed -i 's|^SUBDIRS = \(.*\) doc$|SUBDIRS = \1|' Makefile.in
# Portable C only: WebAssembly has no assembly of GMP's.
emconfigure ./configure --host=none --disable-assembly --enable-cxx --disable-shared --enable-static \
  --prefix="$out" CFLAGS="-O2" CXXFLAGS="-O2" >/dev/null
emmake make -j"${JOBS:-4}" >/dev/null
emmake make install >/dev/null
rm -rf "$work"
