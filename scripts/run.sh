#!/usr/bin/env bash
# Installs what is missing, builds a release, installs the program into its
# folder (default ~/Tavolette, or the folder given) and starts it.
# The user's data files in that folder are never overwritten.
# Reads TAV_RELEASE_DIR (the build folder, default build-release), and
# without a display TAV_DISPLAY_NUMBER (57) and TAV_VNC_PORT (5957).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
tav_install_packages "${TAV_PACKAGES[@]}"

target="${1:-$HOME/Tavolette}"
build="${TAV_RELEASE_DIR:-$root/build-release}"
jobs="$(nproc 2>/dev/null || echo 2)"
if [ -f "$build/CMakeCache.txt" ]; then
  # A build that is there already (TAV_RELEASE_DIR) keeps its own settings:
  # its tests and benchmarks stay built.
  cmake -S "$root" -B "$build"
else
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAV_BUILD_TESTS=OFF -DTAV_BUILD_BENCH=OFF
fi
cmake --build "$build" -j"$jobs" --target tavolette

mkdir -p "$target"
# The program, its pictures and help pages are replaced by each install;
# every other file (recipes, menus, lists, settings, storage tables) is the
# user's and is copied only when it is not there yet.
(
  cd "$build/program"
  find . -type f | while read -r f; do
    rel="${f#./}"
    dest="$target/$rel"
    mkdir -p "$(dirname "$dest")"
    case "$rel" in
      tavolette|*.jpg|*.png|*.ico|help/*) install -m "$( [ "$rel" = tavolette ] && echo 755 || echo 644)" "$f" "$dest" ;;
      *) [ -e "$dest" ] || install -m 644 "$f" "$dest" ;;
    esac
  done
)
echo "Installed in $target"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$target/tavolette"
fi

# No display: a virtual one, reachable only from this machine through VNC.
tav_install_packages xvfb x11vnc openbox
display=":${TAV_DISPLAY_NUMBER:-57}"
port="${TAV_VNC_PORT:-5957}"
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wmconf="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null || true; for p in ${vnc:-} ${wm:-}; do kill "$p" 2>/dev/null || true; done; rm -rf "$wmconf"' EXIT
sleep 1
# A window manager, so the program's windows are maximised and take the focus.
# shellcheck source=virtual_desktop.sh
source "$root/scripts/virtual_desktop.sh"
tav_window_manager_setup "$wmconf"
DISPLAY="$display" XDG_DATA_HOME="$wmconf" openbox "${TAV_WM_ARGS[@]}" >/dev/null 2>&1 &
wm=$!
x11vnc -display "$display" -localhost -rfbport "$port" -forever -nopw -quiet >/dev/null 2>&1 &
vnc=$!
echo "No display found: Tavolette runs on a virtual display."
echo "Connect a VNC viewer on this machine to localhost:$port (only this machine can reach it;"
echo "from elsewhere, tunnel it: ssh -L $port:localhost:$port this-machine)."
DISPLAY="$display" "$target/tavolette"
