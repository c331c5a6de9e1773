#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in their own build folder, and runs each for the
# given number of seconds (default 60) from its seed corpus in fuzz/corpus/.
# Exits non-zero when any target finds a crash, a failed check, a hang, a
# leak or a sanitizer report; the input that shows it is kept in
# <build>/findings/<target>/ and the target's output in <build>/findings/<target>.log.
#   scripts/fuzz.sh [seconds] [target ...]
# TAV_FUZZ_DIR sets the build folder (default build-fuzz), TAV_FUZZ_JOBS how
# many targets run at once (default: one per processor).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"

seconds="${1:-60}"
[ $# -gt 0 ] && shift
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: $0 [seconds] [target ...]" >&2
  exit 2
fi

# The build needs what the tests need, and clang with libFuzzer's run-time
# library, which Debian packages apart from the compiler.
tav_install_packages "${TAV_PACKAGES[@]}" clang
fuzzer_links() {
  local dir rc=0
  dir="$(mktemp -d)"
  printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
    'extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }' >"$dir/probe.cpp"
  clang++ -fsanitize=fuzzer,address,undefined "$dir/probe.cpp" -o "$dir/probe" >/dev/null 2>&1 || rc=1
  rm -rf "$dir"
  return "$rc"
}
if ! fuzzer_links; then
  tav_install_packages "libclang-rt-$(clang++ -dumpversion | cut -d. -f1)-dev"
  if ! fuzzer_links; then
    echo "clang cannot link a libFuzzer target with AddressSanitizer and UndefinedBehaviorSanitizer." >&2
    exit 1
  fi
fi

build="${TAV_FUZZ_DIR:-$root/build-fuzz}"
jobs="${TAV_FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}"
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAV_BUILD_FUZZ=ON -DTAV_BUILD_TESTS=OFF -DTAV_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target tav_fuzzers

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for src in "$root"/fuzz/*_fuzzer.cpp; do
    name="$(basename "$src" .cpp)"
    targets+=("${name%_fuzzer}")
  done
fi
for t in "${targets[@]}"; do
  if [ ! -x "$build/bin/${t}_fuzzer" ]; then
    echo "No fuzz target named $t." >&2
    exit 2
  fi
done

# The targets' scratch program folders, on a memory-backed file system where there is one.
shm=/dev/shm
[ -d "$shm" ] && [ -w "$shm" ] || shm="${TMPDIR:-/tmp}"
scratch="$(mktemp -d "$shm/tavolette-fuzz.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
export TAV_FUZZ_SCRATCH="$scratch"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:check_initialization_order=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

findings="$build/findings"
run_one() {
  local t="$1" max_len=4096 rc=0
  # The conversion needs room for a few records of the older layout.
  if [ "$t" = old_conversion ]; then max_len=8192; fi
  # A restore needs room for a recipe record or two beside its information files.
  if [ "$t" = backup_restore ]; then max_len=8192; fi
  mkdir -p "$build/fuzz-corpus/$t" "$findings/$t"
  # New inputs go to the build folder's corpus; the seeds stay as they are.
  "$build/bin/${t}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$findings/$t/" \
    "$build/fuzz-corpus/$t" "$root/fuzz/corpus/$t" >"$findings/$t.log" 2>&1 || rc=$?
  echo "$rc" >"$findings/$t.rc"
}

echo "Running ${#targets[@]} fuzz targets for $seconds s each, $jobs at a time."
for t in "${targets[@]}"; do
  rm -rf "${findings:?}/$t" "$findings/$t.rc"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_one "$t" &
done
wait

failed=0
for t in "${targets[@]}"; do
  rc="$(cat "$findings/$t.rc" 2>/dev/null || echo 1)"
  found="$(find "$findings/$t" -type f | head -n 1)"
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$findings/$t.log" | grep -o '[0-9]*$' || true)"
  if [ "$rc" != 0 ] || [ -n "$found" ]; then
    failed=1
    echo "FOUND  $t (exit $rc) ${found}"
    grep -E 'ERROR|check failed|runtime error|SUMMARY' "$findings/$t.log" | head -n 5 | sed 's/^/         /' || true
  else
    echo "ok     $t (${runs:-?} runs)"
  fi
done
exit "$failed"
