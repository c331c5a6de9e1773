#!/usr/bin/env bash
# scripts/run.sh configures a fresh build folder as a release without tests
# or benchmarks, and leaves the settings of a build that is there already
# (TAV_RELEASE_DIR) as they are; either way it installs and starts the
# program. cmake, dpkg-query and the program are stand-ins that record
# what they were asked.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
cat >"$work/bin/cmake" <<'STUB'
#!/usr/bin/env bash
echo "$*" >>"$TAV_TEST_LOG"
STUB
cat >"$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
echo "install ok installed"
STUB
chmod +x "$work/bin/cmake" "$work/bin/dpkg-query"

failed=0
fail() {
  echo "FAILED ($1): $2" >&2
  failed=1
}

# $1: what the case is; $2: yes when the build folder is configured already.
runCase() {
  local what="$1" existing="$2" dir="$work/$1"
  local build="$dir/build" target="$dir/Tavolette"
  mkdir -p "$build/program"
  if [ "$existing" = yes ]; then
    printf 'CMAKE_BUILD_TYPE:STRING=Release\nTAV_BUILD_TESTS:BOOL=ON\nTAV_BUILD_BENCH:BOOL=ON\n' \
      >"$build/CMakeCache.txt"
  fi
  printf '#!/bin/sh\ntouch "%s/started"\n' "$dir" >"$build/program/tavolette"
  chmod +x "$build/program/tavolette"
  : >"$dir/cmake.log"
  PATH="$work/bin:$PATH" TAV_TEST_LOG="$dir/cmake.log" TAV_RELEASE_DIR="$build" DISPLAY=:99 \
    bash "$root/scripts/run.sh" "$target" >"$dir/out" 2>&1 || fail "$what" "run.sh ended with $?"
  local configure
  configure="$(grep -- "-B $build" "$dir/cmake.log" | grep -v -- '--build' || true)"
  [ -n "$configure" ] || fail "$what" "the build folder was not configured"
  if [ "$existing" = yes ]; then
    if grep -q -- '-DTAV_BUILD_TESTS=OFF\|-DTAV_BUILD_BENCH=OFF\|-DCMAKE_BUILD_TYPE' <<<"$configure"; then
      fail "$what" "the build's own settings were changed: $configure"
    fi
  else
    for option in -DCMAKE_BUILD_TYPE=Release -DTAV_BUILD_TESTS=OFF -DTAV_BUILD_BENCH=OFF; do
      grep -q -- "$option" <<<"$configure" || fail "$what" "$option missing: $configure"
    done
  fi
  grep -q -- "--build $build .*--target tavolette" "$dir/cmake.log" || fail "$what" "the program was not built"
  [ -x "$target/tavolette" ] || fail "$what" "the program was not installed"
  [ -e "$dir/started" ] || fail "$what" "the program was not started"
}

runCase fresh no
runCase existing yes
exit "$failed"
