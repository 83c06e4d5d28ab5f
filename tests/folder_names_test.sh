#!/usr/bin/env bash
# The project in a folder whose name holds what a shell would read as its
# own: spaces, & ' ( ) % ! $ * and Japanese, as people name folders
# ("R&D", "授業 (2026)", "Teacher's files").
# - A copy of the sources there is configured, and the targets that run
#   commands of their own are built: the Windows programs' icons, their
#   resources and a library of theirs, the Windows test tools, the library
#   the window tests preload and the tests' own file of folders.
# - The tests that start programs (the programs, the replay tool, wine and
#   its scripts) run with such a folder as their build folder and source
#   folder: links there to this build and these sources.
#   folder_names_test.sh SOURCE_DIR BUILD_DIR [WINDOWS_BUILD_DIR]
# Without WINDOWS_BUILD_DIR (a build made by scripts/windows.sh) the Windows
# targets and tests are left out.
set -euo pipefail
if [ $# -lt 2 ] || [ $# -gt 3 ] || [ ! -d "$1" ] || [ ! -d "$2" ]; then
  echo "usage: folder_names_test.sh SOURCE_DIR BUILD_DIR [WINDOWS_BUILD_DIR]" >&2
  exit 2
fi
source_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
windows_build=${3:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/folder-names.XXXXXX")
trap 'rm -rf "$work"' EXIT
source "$source_dir/tests/windows/checks.sh"
folder="$work/R&D (2026) 'x' %!\$* 授業"
mkdir -p "$folder"
jobs=${JOBS:-$(nproc)}

# -- The build, in a copy of the sources -----------------------------------------
clone="$folder/clone"
mkdir "$clone"
(cd "$source_dir" && find . -mindepth 1 -maxdepth 1 ! -name 'build*' ! -name dist ! -name .git -print0 |
  xargs -0 cp -r -t "$clone")

windows_targets() {
  local prefix
  prefix=$(sed -n 's/^COURSE_WINDOWS_PREFIX:PATH=//p' "$windows_build/CMakeCache.txt")
  [ -n "$prefix" ] || { echo "no COURSE_WINDOWS_PREFIX in $windows_build/CMakeCache.txt"; return 1; }
  cmake -S "$clone" -B "$clone/build-windows" -DCMAKE_TOOLCHAIN_FILE="$clone/cmake/mingw-w64.cmake" \
    -DCOURSE_WINDOWS_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DCOURSE_TESTS=OFF -DCOURSE_BENCH=OFF \
    -DCOURSE_WERROR=ON >/dev/null &&
    cmake --build "$clone/build-windows" -j"$jobs" --target course_icons Morvane_resources Talisse_resources window_keys &&
    [ -s "$clone/build-windows/Morvane.ico" ] && [ -s "$clone/build-windows/Talisse.ico" ]
}
if [ -n "$windows_build" ]; then
  check "in $folder: the Windows programs' icons and resources" windows_targets || true
fi

linux_targets() {
  local tools=()
  [ -z "$windows_build" ] || tools=(end_session hold_file)
  cmake -S "$clone" -B "$clone/build-test" -DCMAKE_BUILD_TYPE=Debug -DCOURSE_WERROR=ON -DCOURSE_BENCH=OFF \
    -DCOURSE_WINDOWS_TESTS="$([ -n "$windows_build" ] && echo ON || echo OFF)" >/dev/null &&
    cmake --build "$clone/build-test" -j"$jobs" --target hold_polls "${tools[@]}" &&
    (cd "$clone/build-test" && make -j"$jobs" tests/common/processes.cpp.o >/dev/null)
}
check "in $folder: the test tools and the tests' file of folders" linux_targets || true

# -- The tests that start programs, through the folder ----------------------------
ln -s "$build_dir" "$folder/build"
ln -s "$source_dir" "$folder/source"
tests_through_folder() {  # test binary, gtest filter
  local binary="$folder/build/$1" status=0
  [ -x "$binary" ] || { echo "$1 is not built"; return 1; }
  COURSE_BINARY_DIR="$folder/build" COURSE_SOURCE_DIR="$folder/source" \
    "$binary" --gtest_filter="$2" --gtest_brief=1 >"$work/gtest.out" 2>&1 || status=$?
  tail -n 40 "$work/gtest.out"
  # A filter that no longer matches would pass with nothing run.
  grep -qE '^\[  PASSED  \] [1-9]' "$work/gtest.out" || { echo "no test ran"; return 1; }
  return "$status"
}
check "platform_tests with $folder as their build folder" \
  tests_through_folder platform_tests 'StartUp.*:WindowTest/DroppedStartTest.*' || true
check "the replay tool's tests with $folder as their build folder" tests_through_folder shell_tests 'Replay.*' || true
if [ -n "$windows_build" ]; then
  check "the wine tests with $folder as their build and source folder" \
    tests_through_folder windows_tests 'WineSessionTest*:Wine/*' || true
fi
finish
