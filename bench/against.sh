#!/usr/bin/env bash
# Peak memory and wall time of the replay tool drawing to PNG, this tree's
# against earlier revisions', side by side in one run: each revision is built
# optimised in a temporary worktree (this tree in build-bench), then the
# tools run in turn, their order turned round each round, N times each (11
# unless told) on the start-up (the face check and the main menu to PNG) and
# on a formula page to PNG. Prints the median peak resident memory and wall
# time of each, and whether its pages are this tree's byte for byte.
#   bench/against.sh [-n N] REV...
# e.g. bench/against.sh e36145f HEAD~1. JOBS=N limits the parallel build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=11
if [ "${1:-}" = "-n" ]; then
  runs=$2
  shift 2
fi
[ $# -gt 0 ] || { echo "usage: bench/against.sh [-n N] REV..." >&2; exit 2; }
./scripts/install-deps.sh bench
jobs="${JOBS:-$(nproc)}"
work=$(mktemp -d "${TMPDIR:-/tmp}/against.XXXXXX")
cleanup() {
  for tree in "$work"/tree-*; do
    [ -d "$tree" ] && git worktree remove --force "$tree"
  done
  rm -rf "$work"
}
trap cleanup EXIT

names=(this)
tools=("$PWD/build-bench/replay")
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCOURSE_TESTS=OFF -DCOURSE_BENCH=ON >/dev/null
cmake --build build-bench -j"$jobs" --target replay >/dev/null
for rev in "$@"; do
  commit=$(git rev-parse --verify "$rev^{commit}")
  tree="$work/tree-${#names[@]}"
  git worktree add -q --detach "$tree" "$commit"
  cmake -S "$tree" -B "$tree/build" -DCMAKE_BUILD_TYPE=Release -DCOURSE_TESTS=OFF -DCOURSE_BENCH=OFF >/dev/null
  cmake --build "$tree/build" -j"$jobs" --target replay >/dev/null
  names+=("$rev")
  tools+=("$tree/build/replay")
done

pages=(start-up page)
declare -A keys=([start-up]='' [page]='6\r1\rkkkkkk')
for ((round = 0; round < runs; round++)); do
  for ((k = 0; k < ${#tools[@]}; k++)); do
    t=$(((round % 2) ? ${#tools[@]} - 1 - k : k))
    for page in "${pages[@]}"; do
      out="$work/$t-$page"
      start=$(date +%s%N)
      /usr/bin/time -f %M -o "$out.kib" "${tools[$t]}" morvane --keys "${keys[$page]}" --png "$out.png" >/dev/null
      echo $((($(date +%s%N) - start) / 1000)) >>"$out.us"
      cat "$out.kib" >>"$out.peaks"
    done
  done
done

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
printf '%-12s %-9s %14s %10s  %s\n' revision run "peak (MiB)" "wall (ms)" pages
for ((t = 0; t < ${#tools[@]}; t++)); do
  for page in "${pages[@]}"; do
    out="$work/$t-$page"
    same=same
    cmp -s "$out.png" "$work/0-$page.png" || same=differ
    printf '%-12s %-9s %14.1f %10.1f  %s\n' "${names[$t]}" "$page" \
      "$(median "$out.peaks" | awk '{ print $1 / 1024 }')" "$(median "$out.us" | awk '{ print $1 / 1000 }')" "$same"
  done
done
