#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
tav_install_packages "${TAV_PACKAGES[@]}"

build="${TAV_BUILD_DIR:-$root/build}"
jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug
cmake --build "$build" -j"$jobs"

# No test may depend on the machine's display, locale or time zone.
export QT_QPA_PLATFORM=offscreen TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
cd "$build"
status=0
ctest --output-on-failure -j"$jobs" --timeout 300 || status=$?

# The tests on a real display skip only when the X programs are missing;
# such a skip is said here, in the last lines, not left in the list above.
log="$build/Testing/Temporary/LastTest.log"
if [ -f "$log" ]; then
  skips=$(grep -c '^no real X display: ' "$log" || true)
  if [ "$skips" -gt 0 ]; then
    why=$(grep -m1 '^no real X display: ' "$log" | sed 's/^no real X display: //')
    echo "$skips real-display tests skipped: $why"
  fi
fi
exit "$status"
