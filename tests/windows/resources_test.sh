#!/usr/bin/env bash
# The programs of the zip present themselves as Windows programs: each
# carries an icon of its own at every size Windows asks for (its first icon,
# which Explorer, the shortcuts, the uninstall entry and the window show),
# version information naming the product, the program and the one version
# that the Windows Installer package carries too, and a well-formed manifest
# (run as the user, the Windows versions it was made for, per-monitor DPI
# awareness with its fallback, the common controls of the system's own
# look). The package carries each program as a file of that version.
#   resources_test.sh ZIP PACKAGE VERSION
# Reads the files' resources with icoutils and the package with msitools
# (scripts/install-deps.sh wine).
set -euo pipefail

if [ $# -ne 3 ] || [ ! -f "$1" ] || [ ! -f "$2" ]; then
  echo "usage: resources_test.sh ZIP PACKAGE VERSION" >&2
  exit 2
fi
zip=$(readlink -f "$1")
package=$(readlink -f "$2")
version=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/resources-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
source "$(dirname "$0")/tables.sh"
folder="$work/Morvane and Talisse"

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# The string values of a file's version information, one "Key=Value" a line
# (its keys and values are UTF-16 texts each ended by a zero).
version_strings() {
  wrestool -x --raw --type=16 "$1" | strings -el -n 1 |
    awk '/^(ProductName|ProductVersion|FileVersion|FileDescription|InternalName|OriginalFilename)$/ {
           key = $0; getline; print key "=" $0 }'
}

# The file version of the fixed part (after its signature 0xFEEF04BD), as
# four numbers a.b.c.d.
fixed_version() {
  local raw=$work/version.bin at
  wrestool -x --raw --type=16 "$1" >"$raw"
  at=$(LC_ALL=C grep -obUaP '\xbd\x04\xef\xfe' "$raw" | cut -d: -f1 | sed -n 1p)
  [ -n "$at" ] || return 1
  od -An -tu4 -j $((at + 8)) -N 8 "$raw" |
    awk '{ printf "%d.%d.%d.%d\n", int($1 / 65536), $1 % 65536, int($2 / 65536), $2 % 65536 }'
}

for program in Morvane Talisse; do
  exe="$folder/$program.exe"
  [ -f "$exe" ] || { fail "$program.exe is not in the zip"; continue; }

  # -- The icon: the file's first icon group, every size, 32-bit ------------
  first_group=$(wrestool -l --type=14 "$exe" | sed -nE '1s/.*--name=([^ ]+) .*/\1/p')
  if [ -z "$first_group" ]; then
    fail "$program.exe has no icon"
  elif ! wrestool -x --type=14 --name="$first_group" "$exe" -o "$work/$program.ico"; then
    fail "$program.exe's icon cannot be read"
  else
    sizes=$(icotool -l "$work/$program.ico" | sed -nE 's/.*--width=([0-9]+) --height=\1 --bit-depth=32 .*/\1/p' |
      sort -n | tr '\n' ' ')
    [ "$sizes" = "16 20 24 32 40 48 64 256 " ] ||
      fail "$program.exe's icon has the 32-bit sizes '$sizes', not 16 20 24 32 40 48 64 256"
  fi

  # -- The version information ----------------------------------------------
  strings=$(version_strings "$exe" || true)
  expected="ProductName=Morvane and Talisse
ProductVersion=$version
FileVersion=$version
InternalName=$program
OriginalFilename=$program.exe"
  diff <(grep -v '^FileDescription=' <<<"$strings" | sort) <(sort <<<"$expected") >"$work/diff" ||
    fail "$program.exe's version strings differ from the expected (< the file's, > expected):
$(cat "$work/diff")"
  grep -qE "^FileDescription=$program: .{10,}" <<<"$strings" ||
    fail "$program.exe has no description naming it: $(grep '^FileDescription=' <<<"$strings" || echo none)"
  fixed=$(fixed_version "$exe" || true)
  [ "$fixed" = "$version.0" ] || fail "$program.exe's file version is '$fixed', not $version.0"
  # Windows Installer compares a program already on disk with the package's
  # by this version, and takes a file the package gives none as older.
  in_package=$(table "$package" File | awk -F '\t' -v file="$program.exe" '$1 == file { print $5 }')
  [ -n "$fixed" ] && [ "$in_package" = "$fixed" ] ||
    fail "the package gives $program.exe the version '$in_package', not its file version '$fixed'"

  # -- The manifest: one, for the process, well formed ----------------------
  manifests=$(wrestool -l --type=24 "$exe")
  if [ "$(grep -c . <<<"$manifests")" -ne 1 ] || ! grep -q -- '--name=1 ' <<<"$manifests"; then
    fail "$program.exe has not one manifest for the process (resource 1): '$manifests'"
    continue
  fi
  manifest=$work/$program.manifest
  wrestool -x --raw --type=24 "$exe" >"$manifest"
  python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$manifest" 2>"$work/xml" ||
    fail "$program.exe's manifest is not well-formed XML: $(cat "$work/xml")"
  for wanted in \
    'level="asInvoker"' \
    '>true/pm</dpiAware>' \
    '>PerMonitorV2, PerMonitor</dpiAwareness>' \
    'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
    'supportedOS Id="{e2011457-1546-43c5-a5fe-008deee3d3f0}"' \
    'supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"' \
    'supportedOS Id="{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"' \
    'supportedOS Id="{1f676c76-80e1-4239-95bb-83d0f6d0da78}"' \
    'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"'; do
    tr -s ' \n' ' ' <"$manifest" | grep -qF -- "$wanted" || fail "$program.exe's manifest lacks $wanted"
  done
done

# Told apart at a glance: the two icons are not the same.
if [ -f "$work/Morvane.ico" ] && [ -f "$work/Talisse.ico" ] && cmp -s "$work/Morvane.ico" "$work/Talisse.ico"; then
  fail "Morvane and Talisse have the same icon"
fi

# One version: the package's is the programs'.
package_version=$(property "$package" ProductVersion)
[ "$package_version" = "$version" ] || fail "the package's version is '$package_version', not $version"

[ "$failures" -eq 0 ] && echo "ok: both programs carry their icon, version information and manifest"
exit $((failures > 0))
