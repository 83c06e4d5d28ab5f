#!/usr/bin/env bash
# Builds the Windows package on Debian 12 (as root, or through sudo):
# installs what is missing, cross-builds the libraries from Debian's own
# source packages (once: scripts/windows-deps.sh keeps them outside the
# clone), builds both programs and the replay tool for 64-bit Windows, and
# leaves in dist/:
#   morvane-talisse-windows.zip   both programs, their faces and the licences
#   morvane-talisse-windows.msi   the same files as a Windows Installer
#                                 package (scripts/windows/msi.sh)
# The replay tool stays in build-windows/, for the tests: put beside the
# unzipped or installed programs, it draws with their faces.
# JOBS=N limits the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
jobs=${JOBS:-$(nproc)}
# The version is the project's (CMakeLists.txt), as the programs carry it.
version=$(sed -nE 's/^project\(Courseware VERSION ([0-9]+\.[0-9]+\.[0-9]+).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "windows.sh: no version in CMakeLists.txt's project()" >&2; exit 1; }
readonly product="Morvane and Talisse" version
./scripts/install-deps.sh windows
prefix=$(JOBS=$jobs scripts/windows-deps.sh | tail -1)
cache_root=$(dirname "$prefix")

# --- the faces ---------------------------------------------------------------
# The very faces the Linux build draws with, as fontconfig finds them there.
# The Gothic face is cut down to the characters a CP932 text can hold (the
# only ones the course can show): its outlines and advances stay as they
# are, so the pixels do too, at a quarter of the size. The others are small
# and shipped whole. Kept beside the libraries, keyed by what makes them.
face_file() {  # family weight slant -> "path index" of the first face fontconfig lists
  fc-list "$1:weight=$2:slant=$3" file index | head -1 | sed -E 's/^(.*): :index=([0-9]+)$/\1 \2/'
}
faces_key=$( {
  dpkg-query -W -f='${Package} ${Version}\n' fonts-noto-cjk fonts-liberation2 fonts-dejavu-core fonttools
  sha256sum engine/platform/cp932_table.inc engine/platform/windows/font_files.cpp
  sed -n '/^# --- the faces/,/^# --- end of the faces/p' scripts/windows.sh
} | sha256sum | cut -c1-16)
faces=$cache_root/faces-$faces_key
# Another run (from another clone) may be cutting the same faces: one at a
# time, as with the libraries.
exec 9>"$cache_root/.lock"
flock 9
if [ ! -f "$faces/.complete" ]; then
  echo "windows.sh: cutting the faces down into $faces" >&2
  rm -rf "$faces"
  mkdir -p "$faces"
  # Every character a CP932 text can hold, and the mark of one it cannot.
  python3 - "$faces/unicodes.txt" <<'EOF'
import re, sys
table = open("engine/platform/cp932_table.inc").read()
double = table[table.index("kCp932DoubleByte"):table.index("kCp932Preferred")]
points = {int(x, 16) for x in re.findall(r"0x([0-9A-F]{4})", double)} - {0}
points |= set(range(0x20, 0x7F)) | set(range(0xFF61, 0xFFA0)) | {0xFFFD}
open(sys.argv[1], "w").write("".join("U+%04X\n" % p for p in sorted(points)))
EOF
  # Each file as the Windows build names it (font_files.cpp): family, weight
  # (80 regular, 200 bold), slant (0 roman, 100 italic).
  while IFS='|' read -r name family weight slant; do
    read -r path index < <(face_file "$family" "$weight" "$slant")
    [ -n "$path" ] || { echo "windows.sh: $family ($weight, $slant) is not installed" >&2; exit 1; }
    case "$name" in
      *.otf) pyftsubset "$path" --font-number="$index" --unicodes-file="$faces/unicodes.txt" \
               --notdef-outline --name-IDs='*' --name-languages='*' --layout-features='*' \
               --output-file="$faces/$name" ;;
      *) cp "$path" "$faces/$name" ;;
    esac
  done <<'EOF'
NotoSansMonoCJKjp-Regular.otf|Noto Sans Mono CJK JP|80|0
NotoSansMonoCJKjp-Bold.otf|Noto Sans Mono CJK JP|200|0
LiberationSerif-Regular.ttf|Liberation Serif|80|0
LiberationSerif-Bold.ttf|Liberation Serif|200|0
LiberationSerif-Italic.ttf|Liberation Serif|80|100
LiberationSerif-BoldItalic.ttf|Liberation Serif|200|100
DejaVuSans.ttf|DejaVu Sans|80|0
DejaVuSans-Bold.ttf|DejaVu Sans|200|0
EOF
  rm "$faces/unicodes.txt"
  touch "$faces/.complete"
fi
exec 9>&-
# --- end of the faces --------------------------------------------------------

cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCOURSE_WINDOWS_PREFIX="$prefix" \
  -DCMAKE_BUILD_TYPE=Release -DCOURSE_TESTS=OFF -DCOURSE_BENCH=OFF -DCOURSE_WERROR=ON >/dev/null
cmake --build build-windows -j"$jobs" --target Morvane Talisse replay

# --- the package ---------------------------------------------------------------
stage=build-windows/stage/$product
rm -rf build-windows/stage
mkdir -p "$stage/fonts" "$stage/licences"
# Stripped with a fixed time in their headers: the same bytes from the same
# sources (binutils writes the time of the strip there otherwise).
for program in Morvane Talisse; do
  SOURCE_DATE_EPOCH=0 x86_64-w64-mingw32-strip -o "$stage/$program.exe" "build-windows/$program.exe"
done
cp "$faces"/*.otf "$faces"/*.ttf "$stage/fonts/"
# The licences of the faces, of the libraries linked in and of the
# compiler's runtime linked in with them.
cp -r "$prefix/licences/." "$stage/licences/"
for package in fonts-noto-cjk fonts-liberation2 fonts-dejavu-core mingw-w64-common gcc-mingw-w64-base; do
  mkdir -p "$stage/licences/$package"
  cp "/usr/share/doc/$package/copyright" "$stage/licences/$package/debian-copyright"
done
# The same bytes from the same sources: fixed file times, sorted entries.
find build-windows/stage -exec touch -h -d @0 {} +
mkdir -p dist
rm -f dist/morvane-talisse-windows.zip dist/morvane-talisse-windows.msi dist/morvane-talisse-setup.exe
(cd build-windows/stage && find "$product" | LC_ALL=C sort | TZ=UTC zip -X -q -D "$repo/dist/morvane-talisse-windows.zip" -@)
# The package of the same folder; the installed programs' entry shows
# Morvane's icon.
product_code=$(scripts/windows/msi.sh "$stage" "$version" build-windows/Morvane.ico dist/morvane-talisse-windows.msi)
echo "windows.sh: built dist/morvane-talisse-windows.zip and dist/morvane-talisse-windows.msi" \
  "(version $version, ProductCode $product_code)" >&2
