#!/usr/bin/env bash
# The Windows build's replay tool under wine, in a prefix that sees nothing of
# this machine, beside the programs unzipped from the package, with their
# faces: it prints byte for byte what the expected files hold, and what the
# Linux build prints, and draws the same pages to the same PNG bytes, over
# the replay check's key scripts and over key scripts drawn at random.
#   replay_test.sh LINUX_REPLAY WINDOWS_REPLAY ZIP
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine.sh"
replay_test_arguments "$@"
work=$(mktemp -d)
trap 'wine_end; rm -rf "$work"' EXIT
# The tool draws to files only: no display.
unset DISPLAY
wine_prefix
unzip -q "$zip" -d "$WINEPREFIX/drive_c"
course="$WINEPREFIX/drive_c/Morvane and Talisse"
cp "$windows_replay" "$course/"

# The tool as the checks run it.
wine_replay_tool "$work/replay" 'C:\Morvane and Talisse\replay.exe'

failed=0
check() {  # name command...
  if "${@:2}" >"$work/out" 2>&1; then
    echo "passed: $1 ($(tail -1 "$work/out"))"
  else
    echo "FAILED: $1"
    cat "$work/out"
    failed=$((failed + 1))
  fi
}
check "the expected texts" bash "$here/../replay/check.sh" "$work/replay"
check "the Linux build's texts and pages" bash "$here/../replay/check.sh" "$work/replay" --same-as "$linux_replay"
# Walks through the menus and sections at random: menu numbers, Enter,
# spaces and a few digits more, from a fixed start so a failure comes again.
RANDOM=47
for n in $(seq 12); do
  program=$([ $((n % 2)) -eq 0 ] && echo morvane || echo talisse)
  keys="$((RANDOM % 7 + 1))\\r$((RANDOM % 6 + 1))\\r"
  for _ in $(seq $((RANDOM % 40 + 5))); do
    case $((RANDOM % 10)) in
      0) keys+="$((RANDOM % 9 + 1))\\r" ;;
      1) keys+="$((RANDOM % 10))" ;;
      *) keys+=" " ;;
    esac
  done
  echo "random$n $program $((RANDOM % 500 + 1)) $keys"
done >"$work/random-cases.txt"
check "random walks like the Linux build" env CASES="$work/random-cases.txt" \
  bash "$here/../replay/check.sh" "$work/replay" --same-as "$linux_replay"
if [ -s "$work/replay.failures" ]; then cat "$work/replay.failures"; fi
echo "$((3 - failed)) passed, $failed failed"
[ $failed -eq 0 ]
