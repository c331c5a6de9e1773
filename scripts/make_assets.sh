#!/usr/bin/env bash
# Draws the sixteen background pictures WP1.jpg to WP16.jpg and the program
# icon into assets/. The drawings are fixed, so running it again gives the
# same pictures.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TMPDIR:-/tmp}/tavolette-make-assets"
cmake -S "$root/scripts/make_assets" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 >/dev/null
QT_QPA_PLATFORM=offscreen "$build/make_assets" "$root/assets"
