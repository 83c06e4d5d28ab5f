#!/usr/bin/env bash
# The Windows Installer package as built, read with msitools, for what
# Windows Installer does with it and wine does not show:
# - the product: per machine, 64-bit, Japanese (language 1041, the database
#   in code page 932), no restart of its own, the properties that an
#   elevated install keeps;
# - its tables: the shortcuts, the entry's icon and install folder, no
#   action of ours but the one that sets a property, at most 20 MB;
# - an upgrade removes the older version inside its own transaction, so that
#   its rollback keeps the older version; a downgrade is refused, saying so
#   in Japanese with the English beneath;
# - the programs are versioned files, of their own file versions and
#   languages; no file has a hash, so that a face held open through an
#   upgrade that leaves it unchanged is written again at the restart;
# - built again from the zip's files in other folders, the same tables and
#   streams and the same package code; with a file changed, another code.
#   package_test.sh PACKAGE ZIP
# Needs msitools and wixl, icoutils, unzip and python3.
set -euo pipefail

if [ $# -ne 2 ] || [ ! -f "$1" ] || [ ! -f "$2" ]; then
  echo "usage: package_test.sh PACKAGE ZIP" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
package=$(readlink -f "$1")
zip=$(readlink -f "$2")
msi_sh=$here/../../scripts/windows/msi.sh
readonly product="Morvane and Talisse"
work=$(mktemp -d "${TMPDIR:-/tmp}/package-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
source "$here/checks.sh"
source "$here/tables.sh"

# -- The product ---------------------------------------------------------------
properties() {
  local ok=0 name want got
  while IFS='=' read -r name want; do
    got=$(property "$package" "$name")
    [ "$got" = "$want" ] || { echo "$name is '$got', not '$want'"; ok=1; }
  done <<EOF
ProductName=$product
Manufacturer=$product
ProductLanguage=1041
ALLUSERS=1
ARPNOMODIFY=1
ARPPRODUCTICON=Morvane.ico
REBOOT=ReallySuppress
EOF
  [[ "$(property "$package" UpgradeCode)" =~ ^\{[0-9A-F-]{36}\}$ ]] || { echo "no UpgradeCode"; ok=1; }
  msiinfo suminfo "$package" | grep -qx 'Template: x64;1041' || { echo "not a 64-bit Japanese package"; ok=1; }
  return "$ok"
}
check "the product: for all users, 64-bit, Japanese, no Modify, Morvane's icon, no restart of its own" properties ||
  true

# The properties that an install running elevated for a user who is no
# administrator keeps from its command line: INSTALLDIR, and the ones the
# upgrade sets as it finds the other versions.
secure_properties() {
  local secure wanted ok=0
  secure=";$(property "$package" SecureCustomProperties);"
  for wanted in INSTALLDIR $(table "$package" Upgrade | cut -f7); do
    [[ "$secure" == *";$wanted;"* ]] || { echo "$wanted is not in SecureCustomProperties ($secure)"; ok=1; }
  done
  return "$ok"
}
check "INSTALLDIR and the upgrade's properties are secure" secure_properties || true

# -- The tables ----------------------------------------------------------------
tables() {
  local ok=0 size files
  # In the 64-bit Program Files, every component 64-bit.
  table "$package" Directory | grep -qxP 'INSTALLDIR\tProgramFiles64Folder\t[^\t]*Morvane and Talisse' ||
    { echo "INSTALLDIR is not Program Files\\$product"; ok=1; }
  table "$package" Component | awk -F '\t' 'int($4 / 256) % 2 == 0 { print "a 32-bit component: " $1; bad = 1 } END { exit bad }' ||
    ok=1
  # The shortcuts in the Start menu, each starting its program (not
  # advertised: a feature as target would be) in the install folder.
  diff <(table "$package" Shortcut | awk -F '\t' '{ print $2, $3, $5, $12 }' | sort) - <<EOF || ok=1
ProgramMenuFolder Morvane [#Morvane.exe] INSTALLDIR
ProgramMenuFolder Talisse [#Talisse.exe] INSTALLDIR
EOF
  # As many files as the zip, each its own component.
  files=$(unzip -Z1 "$zip" | grep -vc '/$')
  [ "$(table "$package" File | wc -l)" -eq "$files" ] || { echo "not the zip's $files files"; ok=1; }
  # The entry's icon is Morvane's own.
  msiinfo extract "$package" Icon.Morvane.ico >"$work/entry.ico"
  unzip -q -o "$zip" "$product/Morvane.exe" -d "$work/zip-exe"
  wrestool -x --type=14 "$work/zip-exe/$product/Morvane.exe" -o "$work/exe.ico"
  icotool -x --width=32 --bit-depth=32 "$work/entry.ico" -o "$work/entry-32.png"
  icotool -x --width=32 --bit-depth=32 "$work/exe.ico" -o "$work/exe-32.png"
  cmp -s "$work/entry-32.png" "$work/exe-32.png" || { echo "the entry's icon is not Morvane.exe's"; ok=1; }
  size=$(stat -c %s "$package")
  [ "$size" -le $((20 * 1024 * 1024)) ] || { echo "$size bytes, over 20 MB"; ok=1; }
  return "$ok"
}
check "the tables: 64-bit in Program Files, the shortcuts, the zip's files, the icon, at most 20 MB" tables || true

# Windows Installer's standard actions do the work; the one action of ours
# (type 51) sets the entry's InstallLocation from the install folder, once
# the folders are resolved and before the entry is written.
sequence_of() {  # action: its place in the InstallExecuteSequence
  table "$package" InstallExecuteSequence | awk -F '\t' -v action="$1" '$1 == action { print $3 }'
}
install_location() {
  local ok=0 at
  diff <(table "$package" CustomAction | cut -f1-4) <(printf 'SetARPINSTALLLOCATION\t51\tARPINSTALLLOCATION\t[INSTALLDIR]\n') ||
    { echo "(the custom actions, < the package's)"; ok=1; }
  at=$(sequence_of SetARPINSTALLLOCATION)
  [ -n "$at" ] && [ "$at" -gt "$(sequence_of CostFinalize)" ] && [ "$at" -lt "$(sequence_of RegisterProduct)" ] ||
    { echo "SetARPINSTALLLOCATION is at '$at', not between CostFinalize and RegisterProduct"; ok=1; }
  [ -z "$(table "$package" InstallUISequence | awk -F '\t' '$1 == "SetARPINSTALLLOCATION"')" ] ||
    { echo "SetARPINSTALLLOCATION runs in the UI sequence too"; ok=1; }
  return "$ok"
}
check "one action of ours: the entry's InstallLocation set from INSTALLDIR, after CostFinalize" install_location ||
  true

# -- Upgrades and downgrades ---------------------------------------------------
# Windows Installer removes the older version where RemoveExistingProducts
# stands. Between InstallValidate and InstallInitialize (where wixl's
# MajorUpgrade puts it) the removal is a transaction of its own, done before
# the new version's begins: a new version that then fails or is cancelled is
# rolled back to nothing. Right after InstallInitialize the removal is part
# of the new version's transaction, and the rollback restores the older
# version. Wine never rolls a nested removal back, so the deployment test
# cannot show it: the order is read here.
removal_in_the_transaction() {
  local initialize removal next
  initialize=$(sequence_of InstallInitialize)
  removal=$(sequence_of RemoveExistingProducts)
  [ -n "$removal" ] || { echo "no RemoveExistingProducts"; return 1; }
  next=$(table "$package" InstallExecuteSequence | awk -F '\t' -v after="$initialize" '$3 > after { print $3, $1 }' |
    sort -n | head -n1 | cut -d' ' -f2)
  [ "$next" = RemoveExistingProducts ] && return 0
  echo "RemoveExistingProducts is at $removal; InstallInitialize at $initialize, and the action after it is $next"
  return 1
}
check "an older version is removed inside the upgrade's transaction, right after InstallInitialize" \
  removal_in_the_transaction || true

# Every older version (of any version below this one) is found to be
# removed; a newer one is only detected, and refused by the launch
# condition, with the message in Japanese above the English.
upgrade_rows() {
  local version code ok=0
  version=$(property "$package" ProductVersion)
  code=$(property "$package" UpgradeCode)
  # UpgradeCode, VersionMin, VersionMax, Language, Attributes (256: the
  # minimum included; 2: only detected), Remove, ActionProperty.
  diff <(table "$package" Upgrade | sort) <(sort <<EOF
$code	0.0.0	$version		256		WIX_UPGRADE_DETECTED
$code	$version			2		WIX_DOWNGRADE_DETECTED
EOF
  ) || { echo "(the Upgrade table, < the package's)"; ok=1; }
  [ -n "$(sequence_of FindRelatedProducts)" ] && [ "$(sequence_of FindRelatedProducts)" -lt "$(sequence_of LaunchConditions)" ] ||
    { echo "FindRelatedProducts does not run before LaunchConditions"; ok=1; }
  return "$ok"
}
check "older versions found and removed, a newer one only detected" upgrade_rows || true

readonly downgrade_message="NOT WIX_DOWNGRADE_DETECTED	新しいバージョンの Morvane and Talisse がインストールされています。この古いバージョンをインストールするには、先に新しいバージョンをアンインストールしてください。

A newer version of Morvane and Talisse is installed. To install this older one, uninstall the newer version first."
japanese() {
  local ok=0
  msiinfo export "$package" _ForceCodepage | tr -d '\r' | grep -qx $'932\t_ForceCodepage' ||
    { echo "the database is not in code page 932"; ok=1; }
  diff <(table "$package" LaunchCondition) <(echo "$downgrade_message") || { echo "(< the package's)"; ok=1; }
  return "$ok"
}
check "a downgrade is refused in Japanese with the English beneath, from a database in code page 932" japanese ||
  true

# -- The programs, versioned -------------------------------------------------
# Windows Installer replaces a file on disk that has a version only by a
# newer version, or by the same version where their languages differ (and a
# language the table leaves out differs from any): the programs must carry
# their versions and languages, as their own version information gives them
# (resources_test.sh compares the versions), the faces and licences none.
# The languages of a program's version information (its Translation: a
# language and a code page, 16 bits each, for every language it has texts
# in), each once, as 1033,1041.
own_languages() {  # exe
  local raw=$work/version.bin at size
  wrestool -x --raw --type=16 "$1" >"$raw"
  at=$(LC_ALL=C grep -obUaP 'T\x00r\x00a\x00n\x00s\x00l\x00a\x00t\x00i\x00o\x00n\x00\x00\x00' "$raw" | cut -d: -f1)
  [[ "$at" =~ ^[0-9]+$ ]] || { echo "not one Translation in $1: '$at'" >&2; return 1; }
  # Its value's size two bytes into the block, 6 before the key; the value
  # after the key, on a 32-bit boundary.
  size=$(od -An -tu2 -j $((at - 4)) -N 2 "$raw" | tr -d ' ')
  od -An -tu2 -v -j $(((at + 24 + 3) / 4 * 4)) -N "$size" "$raw" | tr -s ' ' '\n' | grep . |
    awk 'NR % 2 == 1 && !seen[$0]++' | paste -sd, -
}
versions() {
  local ok=0 program own in_package
  table "$package" File | awk -F '\t' '
    $1 ~ /^(Morvane|Talisse)\.exe$/ { if ($5 !~ /^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$/) { print $1 " has no version"; bad = 1 }; next }
    $5 != "" || $6 != "" { print $3 " has the version " $5 " and language " $6; bad = 1 }
    END { exit bad }' || ok=1
  unzip -q -o "$zip" "$product/Morvane.exe" "$product/Talisse.exe" -d "$work/programs"
  for program in Morvane Talisse; do
    own=$(own_languages "$work/programs/$product/$program.exe") || { ok=1; continue; }
    in_package=$(table "$package" File | awk -F '\t' -v file="$program.exe" '$1 == file { print $6 }')
    if [ -z "$own" ] || [ "$in_package" != "$own" ]; then
      echo "the package gives $program.exe the language '$in_package', not its own '$own'"
      ok=1
    fi
  done
  return "$ok"
}
check "the programs versioned, of their own languages; the faces and licences unversioned" versions || true

# Windows Installer does not write an unversioned file whose bytes on disk
# match the hash that the package gives it. In an upgrade, the older
# version's removal cannot delete a face held open by another program and
# leaves it to be deleted at the next restart; with a hash, the new version
# finds the face unchanged and does not write it, and after the restart the
# programs have no face. Without one, the face installed is taken for
# unmodified (its modification date, the cabinet's, is before its creation)
# and written again, at the restart, after the deletion. Wine leaves such a
# face in place, so the deployment test cannot show it: the tables are read.
no_hashes() {
  local tables
  tables=$(msiinfo tables "$package" | tr -d '\r')
  grep -qx MsiFileHash <<<"$tables" || return 0
  [ -z "$(table "$package" MsiFileHash)" ] && return 0
  echo "hashed:"
  table "$package" MsiFileHash | cut -f1
  return 1
}
check "no file has a hash, so a held face unchanged by an upgrade is written again at the restart" no_hashes || true

# -- Built again elsewhere -----------------------------------------------------
# The zip's files built into a package in two other folders, of other names
# and depths, with the package's version and icon: every table and stream
# is the package's, and so is the package code (the summary's times are
# when each was built). One file changed makes another package code.
everything() {  # msi, folder: a file a table, one a stream
  local name
  mkdir -p "$2"
  # (msiinfo writes a table's binary fields into a folder of the table's
  # name where it runs.)
  (cd "$2" && for name in $(msiinfo tables "$1"); do msiinfo export "$1" "$name" >"$name"; done)
  sed -i -E '/^1[23]\t/d' "$2/_SummaryInformation"
  # (The summary's stream holds the times: it is read as the table above.)
  for name in $(msiinfo streams "$1" | grep -vx $'\005SummaryInformation'); do
    msiinfo extract "$1" "$name" >"$2/$name.stream"
  done
}
package_code() { msiinfo suminfo "$1" | sed -n 's/^Revision number (UUID): //p'; }
# The zip's files, with a line added to FILE where given, built into
# FOLDER.msi as the package was, with its version and icon.
rebuilt() {  # folder [file]
  mkdir -p "$1"
  unzip -q "$zip" -d "$1"
  [ -z "${2:-}" ] || printf '\n' >>"$1/$product/$2"
  msiinfo extract "$package" Icon.Morvane.ico >"$work/package.ico"
  "$msi_sh" "$1/$product" "$(property "$package" ProductVersion)" "$work/package.ico" "$1.msi" >/dev/null
}
the_same_elsewhere() {
  local ok=0 built
  rebuilt "$work/a" && rebuilt "$work/b/Another place & name" || return 1
  everything "$package" "$work/package.tables"
  for built in "$work/a" "$work/b/Another place & name"; do
    everything "$built.msi" "$built.tables"
    diff -r "$work/package.tables" "$built.tables" || { echo "(< the package's, > built in $built)"; ok=1; }
    [ "$(package_code "$built.msi")" = "$(package_code "$package")" ] ||
      { echo "built in $built, the package code is $(package_code "$built.msi")"; ok=1; }
  done
  return "$ok"
}
check "built again in two other folders: every table and stream the same, and the package code" the_same_elsewhere ||
  true
another_code_for_other_files() {
  rebuilt "$work/changed" licences/zlib/debian-copyright || return 1
  [ "$(package_code "$work/changed.msi")" != "$(package_code "$package")" ] && return 0
  echo "a package with a file changed has the package's code"
  return 1
}
check "with a file changed, another package code" another_code_for_other_files || true

finish
