#!/usr/bin/env bash
# The Windows build's replay tool under wine, in a prefix that sees nothing of
# this machine, beside the faces the programs ship with: it prints byte for
# byte what the expected files hold, and what the Linux build prints, and
# draws the same pages to the same PNG bytes, over the replay check's key
# scripts and over key scripts drawn at random.
#   replay_test.sh LINUX_REPLAY WINDOWS_BUILD_DIR
set -euo pipefail
linux_replay=$(readlink -f "$1")
build=$(readlink -f "$2")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine.sh"
work=$(mktemp -d)
trap 'wine_end; rm -rf "$work"' EXIT
# The tool draws to files only: no display.
unset DISPLAY
wine_prefix
course=$WINEPREFIX/drive_c/course
mkdir -p "$course"
cp "$build/replay.exe" "$course/"
cp -r "$build/fonts" "$course/"

# The tool as the checks run it: a page it is to draw goes to C: and is
# brought out to where it was asked for.
cat >"$work/replay" <<EOS
#!/usr/bin/env bash
set -euo pipefail
args=() png=
while [ \$# -gt 0 ]; do
  if [ "\$1" = --png ]; then png=\$2; args+=(--png 'C:\\course\\page.png'); shift 2; else args+=("\$1"); shift; fi
done
status=0
wine 'C:\\course\\replay.exe' "\${args[@]}" || status=\$?
if [ -n "\$png" ]; then mv "$course/page.png" "\$png"; fi
exit \$status
EOS
chmod +x "$work/replay"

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
echo "$((3 - failed)) passed, $failed failed"
[ $failed -eq 0 ]
