#!/usr/bin/env bash
# The Windows Installer package deployed under wine as a school's IT would
# deploy it, silently, in a wine prefix of its own that sees nothing of this
# machine (package_test.sh reads what wine does not enforce from its tables):
# - installed: exactly the zip's files, the entry with its install folder,
#   the shortcuts, and the replay tool beside the installed programs draws
#   what Linux draws;
# - the same package again, an upgrade to a newer version (built here), a
#   downgrade refused, all by their statuses and what they leave;
# - an upgrade with a face held open by another program, and one while a
#   course program runs;
# - an installation put on another drive with INSTALLDIR, upgraded in place;
# - the entry's own uninstall command, which leaves nothing, and run again
#   finds nothing to remove.
#   install_test.sh PACKAGE ZIP LINUX_REPLAY WINDOWS_REPLAY HOLD_FILE VERSION LOCALE
# HOLD_FILE is the test's Windows tool that holds a file open. LOCALE is the
# system's: ja_JP (Japanese, code page 932) or en_US (English, 1252). Needs
# wine (64-bit), wixl and msitools, icoutils, Xvfb, xdotool and the
# locales' sources (`locales`).
#
# Windows Installer's statuses: 0 done, 3010 done and the rest at the next
# restart, 1603 failed (a downgrade among others), 1605 nothing to remove
# (/x of a product not installed). Wine's own Windows Installer differs from
# Windows' where this says so: it has no Restart Manager, and it never rolls
# back the removal of an older version.
set -euo pipefail

usage() {
  echo "usage: install_test.sh PACKAGE ZIP LINUX_REPLAY WINDOWS_REPLAY HOLD_FILE VERSION ja_JP|en_US" >&2
  exit 2
}
[ $# -eq 7 ] && [ -f "$1" ] && [ -f "$2" ] && [ -f "$5" ] || usage
case "$7" in
  ja_JP) code_page=932 ;;
  en_US) code_page=1252 ;;
  *) usage ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
package=$(readlink -f "$1")
hold_file=$(readlink -f "$5")
version=$6
locale=$7
source "$here/wine.sh"
replay_test_arguments "$3" "$4" "$2"
msi_sh=$here/../../scripts/windows/msi.sh

readonly product="Morvane and Talisse"
readonly win_dir="C:\\Program Files\\$product"
readonly uninstall_root='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
readonly own_key='HKLM\Software\Morvane and Talisse'

work=$(mktemp -d "${TMPDIR:-/tmp}/install-test.XXXXXX")
xvfb_pid=""
hold_pid=""
cleanup() {
  set +e
  [ -z "$hold_pid" ] || kill "$hold_pid" 2>/dev/null
  if [ -n "${WINEPREFIX:-}" ]; then
    wineserver -k >/dev/null 2>&1
    timeout 30 wineserver -w >/dev/null 2>&1
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# HOME inside the work folder too: wine links the prefix's user folders to
# the home's.
export HOME=$work/home
unset WINEPREFIX DISPLAY WAYLAND_DISPLAY XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
mkdir -p "$HOME"
# The system's language and code page, which wine takes from the Unix
# locale: made here, in the test's own folder.
export LOCPATH=$work/locales
wine_locales "$LOCPATH" "$locale"
export LC_ALL=$locale.UTF-8

source "$here/checks.sh"
source "$here/tables.sh"

# Newer versions for the upgrades, built here as the package is, of the zip's
# folder with a licence file changed (so that a file left as it was tells)
# and, where asked, a face with bytes after its tables (which leaves how it
# draws as it was).
next_version() {  # version, step
  local major minor patch
  IFS=. read -r major minor patch <<<"$1"
  echo "$major.$minor.$((patch + $2))"
}
readonly v1=$version v2=$(next_version "$version" 1) v3=$(next_version "$version" 2) v4=$(next_version "$version" 3)
payload() { echo "$work/payload-$1/$product"; }
unzip -q "$zip" -d "$work/payload-$v1"
property "$package" ProductCode >"$work/$v1.msi.code"
wrestool -x --type=14 "$(payload "$v1")/Morvane.exe" -o "$work/morvane.ico"
build() {  # version, folder, package
  "$msi_sh" "$2" "$1" "$work/morvane.ico" "$3" >"$3.code"
}
build_version() {  # version, face to change or ""
  unzip -q "$zip" -d "$work/payload-$1"
  printf 'Version %s.\n' "$1" >>"$(payload "$1")/licences/zlib/debian-copyright"
  [ -z "$2" ] || printf 'version %s' "$1" >>"$(payload "$1")/fonts/$2"
  build "$1" "$(payload "$1")" "$work/$1.msi"
}
built_versions() {
  build_version "$v2" "" && build_version "$v3" NotoSansMonoCJKjp-Regular.otf && build_version "$v4" ""
}
check "versions $v2, $v3 and $v4 are built" built_versions || finish "$work/wine.failures"

# The same version built again has the same ProductCode, a newer one
# another, and all the same UpgradeCode.
codes() {
  local ok=0 upgrade_code
  upgrade_code=$(property "$package" UpgradeCode)
  for v in "$v2" "$v3" "$v4"; do
    [ "$(property "$work/$v.msi" UpgradeCode)" = "$upgrade_code" ] || { echo "$v has another UpgradeCode"; ok=1; }
    [ "$(cat "$work/$v.msi.code")" != "$(cat "$work/$v1.msi.code")" ] ||
      { echo "$v has $v1's ProductCode"; ok=1; }
  done
  build "$v1" "$(payload "$v1")" "$work/again.msi"
  [ "$(cat "$work/again.msi.code")" = "$(cat "$work/$v1.msi.code")" ] ||
    { echo "$v1 built again has another ProductCode"; ok=1; }
  return "$ok"
}
check "one UpgradeCode; each version its own ProductCode, the same when built again" codes || true

# -- Under wine ---------------------------------------------------------------
# Windows paths resolve from C:\, not from a Unix folder it cannot see
# (from the work folder until C: is made).
cd "$work"
drive_c=""
# A prefix of its own whose server ends with its last program, so that
# settle can wait for that, and a second drive, D:.
made_prefix() {
  TMPDIR=$work wine_prefix transient || return 1
  drive_c=$WINEPREFIX/drive_c
  mkdir -p "$work/d"
  ln -s "$work/d" "$WINEPREFIX/dosdevices/d:"
  cp "$package" "$drive_c/package.msi"
  for v in "$v2" "$v3" "$v4"; do cp "$work/$v.msi" "$drive_c/$v.msi"; done
  cp "$hold_file" "$drive_c/hold_file.exe"
}
check "a wine prefix is made" made_prefix || finish "$work/wine.failures"
check "the prefix's system runs in code page $code_page" wine_code_page_is "$code_page" || true
cd "$drive_c"

# Waits until every process of the prefix has ended and the server with
# them (which also writes the registry out); bounded, so a hang fails.
settle() {
  timeout 90 wineserver -w && return 0
  wineserver -k
  timeout 30 wineserver -w
  return 1
}

# On a busy machine wine may fail to reach the prefix's server as a program
# starts, when the server of the last program is ending just then ("wine
# client error: ... Connection reset by peer"): nothing of the program has
# run. An attempt that failed so is told in wine.failures, and made once
# more.
retried() {  # log of what wine said, attempt...
  local log=$1
  shift
  "$@" && return 0
  grep -q '^wine client error' "$log" 2>/dev/null || return 1
  { echo "wine did not start a program; once more:"; cat "$log"; } >>"$work/wine.failures"
  settle || true
  "$@"
}
# Runs one of wine's own programs (reg, wineboot), what it says in LOG.
wine_tool() {  # log, wine arguments...
  retried "$1" wine_logged "$@"
}
wine_logged() {  # log, wine arguments...
  wine "${@:2}" >"$1" 2>&1
}

# A Windows path's place on this machine.
unix_path() {  # Windows path
  local path=${1//\\//}
  case "$path" in
    C:/*) echo "$drive_c/${path#C:/}" ;;
    D:/*) echo "$work/d/${path#D:/}" ;;
  esac
}

# Runs a Windows command line as written, as a deployment tool would, and
# reads its status whole (wine's own exit status is cut to its low 8 bits):
# in last_status. Bounded: a window that nobody sees would wait for ever.
last_status=""
windows_command() {  # line
  [[ "$1" != *%* ]] || { echo "a % in '$1'"; return 1; }
  printf '@%s\r\n@>C:\\status.txt echo %%ERRORLEVEL%%\r\n' "$1" >"$drive_c/command.bat"
  retried "$work/command.log" batch_ran || true
  last_status=$(tr -dc '0-9' <"$drive_c/status.txt" 2>/dev/null || true)
  [ -n "$last_status" ] || { echo "no status for: $1; wine said:"; cat "$work/command.log"; return 1; }
}
# One run of command.bat: done once it has written the status.
batch_ran() {
  rm -f "$drive_c/status.txt"
  timeout 300 wine cmd /c 'C:\command.bat' >"$work/command.log" 2>&1 || true
  [ -f "$drive_c/status.txt" ]
}
# Runs LINE and expects one of STATUSES ("0" or "0|3010").
ends_with() {  # statuses, line
  windows_command "$2" || return 1
  [[ "|$1|" == *"|$last_status|"* ]] && return 0
  echo "status $last_status, not $1: $2"
  grep -a -i -E 'error|return value 3' "$drive_c/msi.log" 2>/dev/null | head -n 20
  return 1
}
msiexec() {  # statuses, arguments as written
  ends_with "$1" "msiexec ${*:2} /l*v C:\\msi.log"
}

# The installed programs' entries of the product: "version|publisher|
# uninstall command|install folder" a line.
entries() {
  wine_tool "$work/entries.txt" reg query "$uninstall_root" /s /reg:64 || return 1
  tr -d '\r' <"$work/entries.txt" | awk -F '    ' -v product="$product" '
    function flush() { if (name == product) print version "|" publisher "|" uninstall "|" location }
    /^HKEY_/ { flush(); name = version = publisher = uninstall = location = ""; next }
    $2 == "DisplayName" { name = $4 }
    $2 == "DisplayVersion" { version = $4 }
    $2 == "Publisher" { publisher = $4 }
    $2 == "UninstallString" { uninstall = $4 }
    $2 == "InstallLocation" { location = $4 }
    END { flush() }'
}
# The folder that the package keeps for upgrades; nothing where the key is
# not there. Fails where the registry cannot be read.
kept_folder() {
  wine_tool "$work/software.txt" reg query 'HKLM\Software' /reg:64 || { cat "$work/software.txt"; return 1; }
  tr -d '\r' <"$work/software.txt" | grep -qixF "HKEY_LOCAL_MACHINE\\Software\\$product" || return 0
  wine_tool "$work/kept.txt" reg query "$own_key" /v InstallDir /reg:64 || { cat "$work/kept.txt"; return 1; }
  tr -d '\r' <"$work/kept.txt" | awk -F '    ' '$2 == "InstallDir" { print $4 }'
}

# Windows puts a per-machine package's shortcuts in the all-users Start
# menu; wine puts them in the user's. Both are looked in.
start_menus() {
  printf '%s\n' "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" \
    "$drive_c"/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs
}

# Everything an installation is: its files with their checksums, the
# shortcuts, the entries and the kept folder. Fails where the registry
# cannot be read, rather than leave them out.
installation_state() {  # Windows folder
  local folder
  folder=$(unix_path "$1")
  if [ -d "$folder" ]; then (cd "$folder" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r sha256sum); fi
  # The shortcuts by where they are and what they start (wine writes them
  # anew as it deploys a package again).
  start_menus | while read -r menu; do
    find "$menu" \( -iname 'Morvane*' -o -iname 'Talisse*' \) -print0 2>/dev/null |
      while IFS= read -r -d '' link; do echo "$link: $(grep -aoE '[A-Z]:\\[^"*?<>|]*\.exe' "$link" | head -n1)"; done
  done
  entries && kept_folder
}

# Installed whole at a version in a Windows folder: exactly its files, byte
# for byte; one entry, of that version and that folder; both shortcuts, to
# the programs there; and the folder kept for upgrades.
installed_whole() {  # Windows folder, version
  local folder ok=0 menu p found
  folder=$(unix_path "$1")
  diff -r "$(payload "$2")" "$folder" || ok=1
  [ "$(entries)" = "$2|$product|MsiExec.exe /X$(cat "$work/$2.msi.code")|$1\\" ] ||
    { echo "the entries are not one of $2:"; entries; ok=1; }
  for p in Morvane Talisse; do
    found=""
    while read -r menu; do
      [ -f "$menu/$p.lnk" ] && grep -qaF "$1\\$p.exe" "$menu/$p.lnk" && found=$menu
    done < <(start_menus)
    [ -n "$found" ] || { echo "no $p.lnk to $1\\$p.exe in a Start menu"; ok=1; }
  done
  [ "$(kept_folder)" = "$1\\" ] || { echo "the folder kept for upgrades is '$(kept_folder)'"; ok=1; }
  return "$ok"
}

# The replay tool, put beside the installed programs for the while, prints
# and draws what the Linux one does, over a few key scripts: both menus, a
# lesson page with the serif italic letters among the Gothic, a drill.
grep -E '^(morvane_menu|talisse_menu|morvane_unit1_s1|talisse_unit3_drill_whole) ' "$here/../replay/cases.txt" \
  >"$work/cases.txt"
draws_as_linux() {  # Windows folder
  local folder status=0
  folder=$(unix_path "$1")
  cp "$windows_replay" "$folder/replay.exe"
  wine_replay_tool "$work/replay" "$1\\replay.exe"
  CASES="$work/cases.txt" bash "$here/../replay/check.sh" "$work/replay" --same-as "$linux_replay" || status=$?
  rm -f "$folder/replay.exe"
  return "$status"
}

deployed() {  # statuses, msiexec arguments
  msiexec "$@" && settle
}
unchanged_by() {  # statuses, msiexec arguments
  local before after
  before=$(installation_state "$win_dir") || { echo "$before"; return 1; }
  msiexec "$@" || return 1
  settle || return 1
  after=$(installation_state "$win_dir") || { echo "$after"; return 1; }
  [ "$before" = "$after" ] && return 0
  echo "the installation changed:"
  diff <(echo "$before") <(echo "$after") | head -n 20
  return 1
}

# -- Installed, deployed again, upgraded, not downgraded ---------------------
check "msiexec /i /qn installs and ends with 0" deployed 0 /i 'C:\package.msi' /qn || true
check "installed whole in $win_dir: the zip's files, the entry of $v1, the shortcuts" installed_whole "$win_dir" "$v1" ||
  true
check "the replay tool beside the installed programs draws as on Linux" draws_as_linux "$win_dir" || true
check "the same package deployed again ends with 0 and changes nothing" unchanged_by 0 /i 'C:\package.msi' /qn || true
check "the upgrade to $v2 ends with 0" deployed 0 /i "C:\\$v2.msi" /qn || true
check "installed whole at $v2, one entry" installed_whole "$win_dir" "$v2" || true
check "the downgrade to $v1 ends with 1603 and changes nothing" unchanged_by 1603 /i 'C:\package.msi' /qn || true

# -- An upgrade with a face held open ------------------------------------------
# By another program, for reading with read sharing only (a scanner, a
# viewer): Windows Installer cannot replace the face, so it puts the new one
# in place at the next restart and ends with 3010 (on Windows too, where no
# Restart Manager closes the program that holds it); until then the old
# face, and the installation draws as it did. The held face is one that the
# new version changes.
readonly held_face=NotoSansMonoCJKjp-Regular.otf
hold() {  # Windows path
  retried "$work/hold.out" held "$1" && return 0
  echo "the file is not held:"
  cat "$work/hold.out"
  return 1
}
# One start of the tool that holds it, until it says so (or has ended).
held() {  # Windows path
  rm -f "$work/hold.in"
  mkfifo "$work/hold.in"
  wine 'C:\hold_file.exe' "$1" <"$work/hold.in" >"$work/hold.out" 2>&1 &
  hold_pid=$!
  exec 7>"$work/hold.in"
  local deadline=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$deadline" ] && kill -0 "$hold_pid" 2>/dev/null; do
    grep -q held "$work/hold.out" && return 0
    sleep 0.1
  done
  grep -q held "$work/hold.out" && return 0
  let_go
  return 1
}
let_go() {
  exec 7>&-
  wait "$hold_pid" || true
  hold_pid=""
}
held_face_waits() {  # Windows folder
  local folder
  folder=$(unix_path "$1")
  # (The new face waits beside it under a name of Windows Installer's.)
  diff -r -x "$held_face" -x 'msi*.tmp' "$(payload "$v3")" "$folder" &&
    cmp "$(payload "$v2")/fonts/$held_face" "$folder/fonts/$held_face"
}
# Windows restarted, as wine does it: what waited for the restart is done.
restarted() { wine_tool "$work/wineboot.log" wineboot -r && settle; }
whole_after_restart() {  # Windows folder, version
  restarted && installed_whole "$@"
}
if check "a face of the installation is held open by another program" hold "$win_dir\\fonts\\$held_face"; then
  check "the upgrade to $v3 with the face held ends with 3010" msiexec 3010 /i "C:\\$v3.msi" /qn || true
  check "until the restart, the held face is $v2's and the rest $v3's" held_face_waits "$win_dir" || true
  check "with the face held, the installation draws as on Linux" draws_as_linux "$win_dir" || true
  let_go
  settle || true
  check "after a restart, installed whole at $v3" whole_after_restart "$win_dir" "$v3" || true
  check "after a restart, the installation draws as on Linux" draws_as_linux "$win_dir" || true
fi

# -- An upgrade while a course program runs ----------------------------------
# Windows would have the Restart Manager close Morvane first (a silent run
# with the default MSIRESTARTMANAGERCONTROL) and end with 0, or, with it
# disabled, replace the faces that Morvane has mapped at the next restart
# and end with 3010. Wine has no Restart Manager and leaves Morvane running;
# it lets a mapped file be written over, as Windows does not, so it writes
# the new faces in place and ends with 0 (and, at its restart, deletes the
# ones that the removal of the older version could not: see below). Either
# way the installation draws as it did until then.
display=""
start_xvfb() { xvfb_start "$work" && display=$xvfb_display; }
window=""
morvane_pid=""
morvane_shows() {
  retried "$work/morvane.log" morvane_window && return 0
  if [ -n "$morvane_pid" ]; then
    echo "no window titled Morvane within 60 s"
  else
    echo "Morvane ended without a window:"
    cat "$work/morvane.log"
  fi
  return 1
}
# One start of Morvane, until its window shows (or it has ended).
morvane_window() {
  DISPLAY=$display wine "$win_dir\\Morvane.exe" >"$work/morvane.log" 2>&1 &
  morvane_pid=$!
  if DISPLAY=$display window_shown '^Morvane$' "$morvane_pid" 60; then
    window=$shown_window
    return 0
  fi
  kill -0 "$morvane_pid" 2>/dev/null && return 1
  wait "$morvane_pid" || true
  morvane_pid=""
  return 1
}
# Alt+F4 as a user presses it; with no window manager wine takes it itself
# and asks the window to close, as its close button would.
morvane_closes() {
  DISPLAY=$display timeout 10 xdotool windowfocus --sync "$window" || true
  DISPLAY=$display xdotool key --clearmodifiers alt+F4
  local deadline=$((SECONDS + 30)) status=0
  while kill -0 "$morvane_pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.2
  done
  kill -0 "$morvane_pid" 2>/dev/null && { echo "still running 30 s after Alt+F4"; return 1; }
  wait "$morvane_pid" || status=$?
  morvane_pid=""
  [ "$status" -eq 0 ] || { echo "exit status $status"; return 1; }
}
still_runs() { kill -0 "$morvane_pid" 2>/dev/null || { echo "Morvane has ended"; return 1; }; }
if check "a virtual X server starts" start_xvfb &&
  check "the installed Morvane shows its window" morvane_shows; then
  check "the upgrade to $v4 while Morvane runs ends with 0 (wine writes over mapped faces)" msiexec 0 /i "C:\\$v4.msi" /qn ||
    true
  check "Morvane runs on through the upgrade" still_runs || true
  check "with Morvane running, the installation draws as on Linux" draws_as_linux "$win_dir" || true
  check "Morvane ends when its window is closed" morvane_closes || true
fi
[ -z "$morvane_pid" ] || wineserver -k
settle || true
# After a restart, Windows would have the installation whole at the new
# version. Wine's gap: the removal of the older version could not delete the
# faces that Morvane had mapped and left them to be deleted at the restart,
# and the restart then deletes the new version's faces written in their
# place. What holds is checked: every file there is the new version's, and
# all but those faces are there; the faces wine deleted are named.
every_file_new_after_restart() {  # Windows folder, version
  local folder ok=0 file deleted=()
  folder=$(unix_path "$1")
  restarted || return 1
  while IFS= read -r -d '' file; do
    file=${file#"$(payload "$2")/"}
    if [ ! -e "$folder/$file" ]; then
      [[ "$file" == fonts/* ]] && deleted+=("${file#fonts/}") || { echo "$file is missing"; ok=1; }
    else
      cmp "$(payload "$2")/$file" "$folder/$file" || ok=1
    fi
  done < <(find "$(payload "$2")" -type f -print0)
  diff <(cd "$(payload "$2")" && find . -type f | sort) <(cd "$folder" && find . -type f | sort) | grep '^>' &&
    { echo "(files that $2 does not have)"; ok=1; }
  [ "${#deleted[@]}" -eq 0 ] || echo "wine's gap: at the restart it deleted ${deleted[*]}" >>"$work/wine.gaps"
  return "$ok"
}
check "after a restart, every file there is $v4's (wine deletes the faces Morvane had mapped)" \
  every_file_new_after_restart "$win_dir" "$v4" || true

# -- Away, by the entry's own command -----------------------------------------
uninstall_command=""
uninstalled() {
  uninstall_command=$(entries | cut -d'|' -f3) || return 1
  [[ "$uninstall_command" == "MsiExec.exe /X{"* ]] ||
    { echo "the entry's UninstallString is '$uninstall_command'"; return 1; }
  ends_with 0 "$uninstall_command /qn" && settle
}
# The same command again ends as for a product never installed: Windows
# Installer's own record of it is gone too, not only the files and the entry
# (a deployment tool reads 1605 so).
nothing_to_remove() {
  [ -n "$uninstall_command" ] || { echo "no uninstall command was run"; return 1; }
  ends_with 1605 "$uninstall_command /qn" && settle
}
absent() {  # Windows folder
  [ ! -e "$(unix_path "$1")" ] && return 0
  echo "there:"
  find "$(unix_path "$1")"
  return 1
}
nothing_left() {  # Windows folder
  local left
  left=$(installation_state "$1") || { echo "$left"; return 1; }
  [ -z "$left" ] && [ ! -e "$(unix_path "$1")" ] && return 0
  echo "left behind:"
  echo "$left"
  find "$(unix_path "$1")" 2>/dev/null
  return 1
}
check "the entry's UninstallString with /qn ends with 0" uninstalled || true
check "nothing is left: files, folder, shortcuts, entry" nothing_left "$win_dir" || true
check "the same command again ends with 1605: nothing to remove" nothing_to_remove || true

# -- Elsewhere, and upgraded where it is ----------------------------------------
# Another drive and a folder with spaces and an ampersand; the upgrade is
# given no INSTALLDIR, and goes where the installed version is.
readonly elsewhere='D:\Courses & Classes\Morvane and Talisse'
check "msiexec /i /qn INSTALLDIR=\"$elsewhere\" ends with 0" \
  deployed 0 /i 'C:\package.msi' /qn "INSTALLDIR=\"$elsewhere\"" || true
check "installed whole at $v1 in $elsewhere" installed_whole "$elsewhere" "$v1" || true
check "the upgrade to $v2 ends with 0" deployed 0 /i "C:\\$v2.msi" /qn || true
check "installed whole at $v2 in $elsewhere" installed_whole "$elsewhere" "$v2" || true
check "nothing in $win_dir" absent "$win_dir" || true
check "the entry's UninstallString with /qn ends with 0" uninstalled || true
check "nothing is left in $elsewhere" nothing_left "$elsewhere" || true

finish "$work/replay.failures" "$work/wine.failures" "$work/wine.gaps"
