#!/usr/bin/env bash
# Installs the Debian packages Arbolex needs that are missing (as root, or through sudo).
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libgmp-dev libgtest-dev qt6-base-dev libcairo2-dev
          fonts-dejavu-core)
if [ "${1:-}" = "--tests" ]; then
  # Reference oracle, headless display and file checks used only by the tests.
  packages+=(swi-prolog-nox ghostscript xvfb xauth)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
