#!/usr/bin/env bash
# Runs the replay tool on every key script of cases.txt and compares what it
# prints with expected/NAME.txt. With --update it writes the expected files.
# With --same-as OTHER it compares instead what REPLAY prints and the page it
# draws (as PNG, at scales 1 and 2) with OTHER's, byte for byte: two builds of
# the tool, one for each platform.
#   check.sh REPLAY [--update | --same-as OTHER]
set -euo pipefail
replay=$1
mode=${2:-}
other=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$here/expected"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
count=0
while read -r name program seed keys; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  # {N}: N spaces.
  while [[ "$keys" =~ \{([0-9]+)\} ]]; do
    spaces=$(printf "%${BASH_REMATCH[1]}s" "")
    keys=${keys/"${BASH_REMATCH[0]}"/$spaces}
  done
  count=$((count + 1))
  if [[ "$mode" == --same-as ]]; then
    scale=$((count % 2 + 1))
    "$replay" "$program" --keys "$keys" --seed "$seed" --png "$work/a.png" --scale "$scale" >"$work/a.txt" 2>&1 || true
    "$other" "$program" --keys "$keys" --seed "$seed" --png "$work/b.png" --scale "$scale" >"$work/b.txt" 2>&1 || true
    if ! diff -u "$work/b.txt" "$work/a.txt" || ! cmp "$work/b.png" "$work/a.png"; then
      echo "FAILED: $name"
      failed=$((failed + 1))
    fi
    continue
  fi
  actual=$("$replay" "$program" --keys "$keys" --seed "$seed" 2>&1 || true)
  if [[ "$mode" == --update ]]; then
    printf '%s\n' "$actual" >"$here/expected/$name.txt"
  elif ! diff -u "$here/expected/$name.txt" <(printf '%s\n' "$actual") >"$work/diff"; then
    echo "FAILED: $name"
    cat "$work/diff"
    failed=$((failed + 1))
  fi
done <"${CASES:-$here/cases.txt}"
[[ "$mode" == --update ]] && { echo "wrote $count expected outputs"; exit 0; }
echo "$((count - failed)) passed, $failed failed"
[[ $failed -eq 0 ]]
