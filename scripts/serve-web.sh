#!/usr/bin/env bash
# Serves build-web/site/ (scripts/build-web.sh makes it) on this machine only, on a free port or on
# the one given, and prints the address to open.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
site="$root/build-web/site"
[ -f "$site/index.html" ] || { echo "serve-web.sh: no site yet: run scripts/build-web.sh" >&2; exit 1; }
port="${1:-$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')}"
echo "Arbolex: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
