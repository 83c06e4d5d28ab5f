# Sourced by the Windows tests that run a list of checks: each check is one
# line of outcome, and the test ends with the count.
#   check NAME COMMAND...  runs COMMAND, what it says kept for a failure;
#                          prints "ok: NAME" or "FAILED: NAME" with what it
#                          said, and returns the outcome (for checks that
#                          depend on it; elsewhere `|| true`, as one failed
#                          check is not the end of the run)
#   finish [LOG...]        prints the LOGs that are not empty (what was
#                          retried on the way) and the count, and ends the
#                          test: 0 if every check passed
# A check's words go to check.out in the test's work folder, $work.
passed=0
failed=0
check() {
  local name=$1
  shift
  if "$@" >"$work/check.out" 2>&1; then
    echo "ok: $name"
    passed=$((passed + 1))
  else
    echo "FAILED: $name"
    sed 's/^/  /' "$work/check.out"
    failed=$((failed + 1))
    return 1
  fi
}
finish() {
  local log
  for log in "$@"; do
    if [ -s "$log" ]; then cat "$log"; fi
  done
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ] && exit 0
  exit 1
}
