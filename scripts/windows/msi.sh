#!/usr/bin/env bash
# Builds the Windows Installer package (package.wxs beside this script) of a
# folder laid out as the zip's "Morvane and Talisse", with wixl:
#   msi.sh FOLDER VERSION ICON OUTPUT
# The package holds exactly the folder's files. Its ProductCode is made from
# the version, so each version has its own and the same version always the
# same one. Its tables are made from the files and their paths in the folder,
# not from where the folder is, and its package code from everything the
# package is built from: the same sources make a package that Windows
# Installer takes for the same wherever it was built (deployed again, it
# finds the product installed and leaves it whole).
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

upgrade_code=$(sed -nE 's/.*define UpgradeCode = "([0-9A-F-]{36})".*/\1/p' "$here/package.wxs")
[ -n "$upgrade_code" ] || { echo "msi.sh: no UpgradeCode in package.wxs" >&2; exit 1; }
# A name-based UUID: the same name in the same namespace, the same code.
code() { python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' "$@"; }
product_code=$(code "$upgrade_code" "product $version")
# Everything the tables and the cabinet are made from, and nothing of where
# they are made: the same sources, the same package code, wherever built.
sources=$( {
  echo "$version"
  (cd "$folder" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)
  sha256sum <"$icon"
  sha256sum "$here/package.wxs" "$here/msi.sh" "$here/payload.py" | cut -d' ' -f1
  wixl --version
} | sha256sum | cut -c1-64)
package_code=$(code "$upgrade_code" "package $sources")

# wixl takes the files by paths relative to where it runs. The cabinet keeps
# their times as DOS times, which start in 1980 (as the zip's do): the folder's
# fixed times (1970) would come out in 2098.
cp -r "$folder" "$work/stage"
find "$work/stage" -exec touch -h -d 1980-01-01T00:00:00Z {} +
cp "$icon" "$work/icon.ico"
# Every file but the two programs, which package.wxs names itself (their
# shortcuts hang on them), as components under the install folder.
python3 "$here/payload.py" wxs "$work/stage" Morvane.exe Talisse.exe >"$work/payload.wxs"
(cd "$work" && wixl -a x64 -D Version="$version" -D ProductCode="$product_code" -D Stage=stage -D Icon=icon.ico \
  -o package.msi "$here/package.wxs" payload.wxs)

# What wixl cannot write, set in its tables with msibuild.
field() {  # table, key, column number: the value
  msiinfo export "$work/package.msi" "$1" | tr -d '\r' | awk -F '\t' -v key="$2" -v n="$3" 'NR > 3 && $1 == key { print $n }'
}
queries=()
# The database in code page 932 (wixl leaves it neutral), so that it holds
# the Japanese message; msibuild writes its strings in that code page.
printf '\r\n\r\n932\t_ForceCodepage\r\n' >"$work/_ForceCodepage.idt"
# The downgrade's message in Japanese, the English beneath, as the programs'
# own messages are.
english=$(field LaunchCondition "NOT WIX_DOWNGRADE_DETECTED" 2)
japanese="新しいバージョンの Morvane and Talisse がインストールされています。この古いバージョンをインストールするには、先に新しいバージョンをアンインストールしてください。"
[ -n "$english" ] && [[ "$english" != *"'"* ]] ||
  { echo "msi.sh: no downgrade message in the package, or one with a quote" >&2; exit 1; }
queries+=("UPDATE \`LaunchCondition\` SET \`Description\` = '$japanese

$english' WHERE \`Condition\` = 'NOT WIX_DOWNGRADE_DETECTED'")
# INSTALLDIR passed to an install that runs elevated for a user who is no
# administrator (AlwaysInstallElevated, an advertised install) is kept only
# if the property is secure.
# (wixl lists the upgrade's properties there.)
secure=$(field Property SecureCustomProperties 2)
[ -n "$secure" ] || { echo "msi.sh: no SecureCustomProperties in the package" >&2; exit 1; }
queries+=("UPDATE \`Property\` SET \`Value\` = 'INSTALLDIR;$secure' WHERE \`Property\` = 'SecureCustomProperties'")
# The programs as versioned files, with the versions and languages their own
# version information gives: Windows Installer compares a program already on
# disk (an unzipped copy, say) by version, and never takes an unversioned one
# for newer; one of the same version it takes for another language where the
# table gives none, and copies it again (in a repair, say).
for program in Morvane Talisse; do
  file_version=$(python3 "$here/payload.py" file-version "$work/stage/$program.exe")
  file_language=$(python3 "$here/payload.py" file-language "$work/stage/$program.exe")
  queries+=("UPDATE \`File\` SET \`Version\` = '$file_version', \`Language\` = '$file_language' WHERE \`File\` = '$program.exe'")
done
# No file keeps a hash (wixl gives every unversioned one its own). Windows
# Installer does not write an unversioned file whose bytes on disk match its
# hash. In an upgrade, a face that another program holds open cannot be
# deleted by the older version's removal, which leaves it to be deleted at
# the next restart: the new version then finds the same bytes there, does
# not write the face, and the restart takes it away. Without a hash, it
# takes a file whose modification date is not later than its creation date
# for unmodified, and writes it: the faces and licences that it installs
# keep the cabinet's time (1980) as their modification date, so a held face
# is written again at the restart, after its deletion. (REINSTALLMODE with
# "a" would write them too, but also a program over a newer one.)
tables=$(msiinfo tables "$work/package.msi")
if grep -qx MsiFileHash <<<"$tables"; then queries+=("DROP TABLE \`MsiFileHash\`"); fi
msibuild "$work/package.msi" -i "$work/_ForceCodepage.idt"
for query in "${queries[@]}"; do msibuild "$work/package.msi" -q "$query"; done
# wixl makes up a new package code every time: this one is the sources'.
# Japanese (1041) is the package's language.
msibuild "$work/package.msi" -s "Morvane and Talisse" "Morvane and Talisse" "x64;1041" "{$package_code}"
mv "$work/package.msi" "$output"
echo "{$product_code}"
