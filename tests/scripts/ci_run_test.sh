#!/usr/bin/env bash
# .ci/run runs the test script and then a short run of every fuzz target
# through the fuzz script, so that the fuzz command cannot break unseen; a
# failing test run still goes on to the fuzz run, and either failing fails
# the whole. The two scripts are stand-ins that record how they were run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

failed=0
fail() {
  echo "FAILED ($1): $2" >&2
  failed=1
}

# $1: what the case is; $2, $3: the stand-ins' exit codes (tests, fuzz);
# $4: pass when .ci/run must end with 0, fail when with any other code.
runCase() {
  local work log rc=0
  work="$(mktemp -d)"
  mkdir -p "$work/.ci" "$work/scripts"
  cp "$root/.ci/run" "$work/.ci/run"
  log="$work/calls.log"
  printf '#!/usr/bin/env bash\necho "test.sh $*" >>"%s"\nexit %s\n' "$log" "$2" >"$work/scripts/test.sh"
  printf '#!/usr/bin/env bash\necho "fuzz.sh $*" >>"%s"\nexit %s\n' "$log" "$3" >"$work/scripts/fuzz.sh"
  bash "$work/.ci/run" >/dev/null 2>&1 || rc=$?
  local calls
  calls="$(cat "$log" 2>/dev/null || true)"
  [ "$(head -n 1 <<<"$calls")" = "test.sh " ] || fail "$1" "the test script does not run first: $calls"
  local fuzz
  fuzz="$(grep '^fuzz.sh' <<<"$calls" || true)"
  if [ -z "$fuzz" ]; then
    fail "$1" "the fuzz script is not run"
  else
    local seconds
    seconds="$(awk '{print $2}' <<<"$fuzz")"
    { [[ "$seconds" =~ ^[0-9]+$ ]] && [ "$seconds" -le 10 ]; } ||
      fail "$1" "the fuzz run is not a short one: $fuzz"
  fi
  if [ "$4" = pass ]; then
    [ "$rc" = 0 ] || fail "$1" "ended with $rc"
  else
    [ "$rc" != 0 ] || fail "$1" "ended with 0"
  fi
  rm -rf "$work"
}

runCase "both pass" 0 0 pass
runCase "a test fails" 1 0 fail
runCase "a fuzz target finds something" 0 1 fail
exit "$failed"
