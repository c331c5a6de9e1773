#!/usr/bin/env bash
# The virtual display's window manager, started as scripts/run.sh starts it,
# frames a window with its border alone below it: no resize handle that would
# read as a second status bar under the window's own.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
for program in Xvfb openbox xev xprop xdotool; do
  if ! command -v "$program" >/dev/null 2>&1; then
    echo "no real X display: $program is not installed"
    exit 77
  fi
done

work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to 60 seconds for a condition, checking it every tenth of a second.
waitFor() {
  local what="$1"
  shift
  for _ in $(seq 600); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  echo "FAILED: $what" >&2
  exit 1
}

Xvfb -displayfd 3 -noreset -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
waitFor "the X server came up" test -s "$work/display"
export DISPLAY=":$(head -n1 "$work/display")"

# shellcheck source=../../scripts/virtual_desktop.sh
source "$root/scripts/virtual_desktop.sh"
tav_window_manager_setup "$work/wm"
if [ "${#TAV_WM_ARGS[@]}" -eq 0 ]; then
  echo "FAILED: openbox's theme was not found, so its handle stays" >&2
  exit 1
fi
XDG_DATA_HOME="$work/wm" openbox --sm-disable "${TAV_WM_ARGS[@]}" \
  --startup "touch $work/started" >/dev/null 2>&1 &
pids+=($!)
waitFor "openbox came up" test -e "$work/started"

xev -geometry 300x200+50+50 >/dev/null 2>&1 &
pids+=($!)
framed() {
  local id
  id="$(xdotool search --name '^Event Tester$' 2>/dev/null | head -n1)" || return 1
  [ -n "$id" ] || return 1
  xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= ' || return 1
  xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g' >"$work/extents"
}
waitFor "the window was framed" framed
read -r left right top bottom <"$work/extents"
echo "frame: left $left, right $right, top $top, bottom $bottom"
if [ "$bottom" -ne "$left" ]; then
  echo "FAILED: the frame below the window is $bottom pixels; its border is $left" >&2
  exit 1
fi
