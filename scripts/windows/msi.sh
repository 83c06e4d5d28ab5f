#!/usr/bin/env bash
# Builds the Windows Installer package (package.wxs beside this script) of a
# folder laid out as the zip's "Morvane and Talisse", with wixl:
#   msi.sh FOLDER VERSION ICON OUTPUT
# The package holds exactly the folder's files. Its ProductCode is made from
# the version, so each version has its own and the same version always the
# same one; its package code from everything the package is built from, so
# the same sources make a package that Windows Installer takes for the same
# (deployed again, it finds the product installed and leaves it whole).
# Prints the ProductCode.
set -euo pipefail
if [ $# -ne 4 ] || [ ! -d "$1" ] || [ ! -f "$3" ]; then
  echo "usage: msi.sh FOLDER VERSION ICON OUTPUT" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
folder=$(cd "$1" && pwd)
version=$2
icon=$(readlink -f "$3")
output=$4
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "msi.sh: the version must be N.N.N, not '$version'" >&2; exit 2; }
for program in Morvane Talisse; do
  [ -f "$folder/$program.exe" ] || { echo "msi.sh: no $program.exe in $folder" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/msi.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Every file but the two programs, which package.wxs names itself (their
# shortcuts hang on them), as components under the install folder.
find "$folder" -type f ! -path "$folder/Morvane.exe" ! -path "$folder/Talisse.exe" | LC_ALL=C sort >"$work/files"
wixl-heat --win64 -p "$folder/" --directory-ref INSTALLDIR --component-group Payload --var var.Stage <"$work/files" \
  >"$work/payload.wxs"

upgrade_code=$(sed -nE 's/.*UpgradeCode="([0-9A-F-]{36})".*/\1/p' "$here/package.wxs")
[ -n "$upgrade_code" ] || { echo "msi.sh: no UpgradeCode in package.wxs" >&2; exit 1; }
# A name-based UUID: the same name in the same namespace, the same code.
code() { python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' "$@"; }
product_code=$(code "$upgrade_code" "product $version")
sources=$( {
  echo "$version"
  (cd "$folder" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)
  sha256sum <"$icon"
  sha256sum "$here/package.wxs" "$here/msi.sh" | cut -d' ' -f1
  wixl --version
} | sha256sum | cut -c1-64)
package_code=$(code "$upgrade_code" "package $sources")

# wixl takes the files by paths relative to where it runs. The cabinet keeps
# their times as DOS times, which start in 1980 (as the zip's do): the folder's
# fixed times (1970) would come out in 2098.
cp -r "$folder" "$work/stage"
find "$work/stage" -exec touch -h -d 1980-01-01T00:00:00Z {} +
cp "$icon" "$work/icon.ico"
(cd "$work" && wixl -a x64 -D Version="$version" -D ProductCode="$product_code" -D Stage=stage -D Icon=icon.ico \
  -D Win64=yes -o package.msi "$here/package.wxs" payload.wxs)
# wixl makes up a new package code every time: this one is the sources'.
msibuild "$work/package.msi" -s "Morvane and Talisse" "Morvane and Talisse" "x64;1033" "{$package_code}"
mv "$work/package.msi" "$output"
echo "{$product_code}"
