#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer, in their own
# build folder, what drives the windows and the accessibility bus hardest,
# and runs it: every accessibility bus test, the window walk, the program's
# end with its windows standing, and the start-up benchmark. Fails on any
# sanitizer report (a memory fault, a leak, undefined behaviour) and on any
# failed test.
#   scripts/sanitize.sh
# TAV_SANITIZE_DIR sets the build folder (default build-sanitize).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
tav_install_packages "${TAV_PACKAGES[@]}"

build="${TAV_SANITIZE_DIR:-$root/build-sanitize}"
jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTAV_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$jobs" --target tav_sanitized startup_bench

# A report ends the program that makes it, with a failure; leaks are told at
# its end. What libraries outside the program leave behind on purpose
# (caches kept for the run) is in the suppressions.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/sanitize_leaks.supp:print_suppressions=0}"
# No test may depend on the machine's display, locale or time zone.
export QT_QPA_PLATFORM=offscreen TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY

status=0
(cd "$build" &&
  ctest --output-on-failure -j"$jobs" --timeout 1800 \
    -L '^(accessibility_bus|accessibility_walk_tests|platform_controls_tests)$') || status=1

# The benchmark's start-up children end at their first paint; the parent
# ends as any program does. It must end cleanly and print its ratios.
bench_log="$build/startup_bench.log"
if "$build/bin/startup_bench" --benchmark_min_time=0.01 >"$bench_log" 2>&1 &&
  grep -q '^ratio' "$bench_log"; then
  echo "startup_bench: ended cleanly"
else
  status=1
  echo "startup_bench failed or printed no ratio; its output:"
  tail -n 40 "$bench_log"
fi
exit "$status"
