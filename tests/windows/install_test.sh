#!/usr/bin/env bash
# Installs the Windows package silently under wine, in a wine prefix of its
# own that sees nothing of this machine; checks the programs, the Start-menu
# shortcuts and the uninstall entry; starts the installed Morvane on a
# virtual X server of its own and, while it runs, has the installer and the
# uninstaller (in place, and as its QuietUninstallString says) change
# nothing and end with the status for a program in use; closes its window;
# installs again over the installation; uninstalls silently as the
# QuietUninstallString says and checks that none of it is left.
#   install_test.sh INSTALLER
# Needs wine (64-bit), Xvfb and xdotool.
#
# Every step waits for wine to have nothing left running in the prefix
# (`wineserver -w`, with a server that ends when its last program does): the
# uninstaller ends with its status and leaves its own file and folder to a
# copy of itself in %TEMP%, and only the end of that copy says the uninstall
# is over.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "usage: install_test.sh INSTALLER" >&2
  exit 2
fi
installer=$(readlink -f "$1")

readonly product="Morvane and Talisse"
readonly win_dir="C:\\Program Files\\$product"
readonly uninstall_root='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
readonly key="$uninstall_root\\$product"

work=$(mktemp -d "${TMPDIR:-/tmp}/install-test.XXXXXX")
xvfb_pid=""
cleanup() {
  set +e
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

# Wine's settings for a test (no prompts, no menu entries on this machine).
source "$(dirname "$(readlink -f "$0")")/wine.sh"
# HOME inside the work folder too: wine links the prefix's user folders to
# the home's.
export HOME=$work/home
unset WINEPREFIX DISPLAY WAYLAND_DISPLAY XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
mkdir -p "$HOME"
# Its C: drive, where the installation goes, and its Start menu: set once
# the prefix is made.
drive_c="" install_dir="" menu=""

passed=0
failed=0
# check NAME FUNCTION: one line for the outcome, counted. It returns the
# outcome for the checks that depend on it; elsewhere `|| true`, as a
# failed check is not the end of the run.
check() {
  local name=$1
  shift
  if "$@"; then
    echo "ok: $name"
    passed=$((passed + 1))
  else
    echo "FAILED: $name"
    failed=$((failed + 1))
    return 1
  fi
}
finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ] && exit 0
  exit 1
}

# Waits until every process of the prefix has ended and the server with
# them (which also writes the registry out); bounded, so a hang fails.
settle() {
  timeout 90 wineserver -w && return 0
  wineserver -k
  timeout 30 wineserver -w
  return 1
}

# Runs a Windows command line with its output in a file of the work folder
# (wine's background processes keep whatever they inherit open), bounded:
# a dialog that nobody sees would wait for ever.
wine_run() {
  local log=$1
  shift
  timeout 120 wine "$@" >"$work/$log" 2>&1
}

# Runs a Windows command line as written, as a deployment tool would: a
# quoted program, then its arguments as they stand (wine quotes an argument
# that holds a space, so each word goes on its own).
run_command_line() {
  local log=$1 line=$2 program rest status=0
  program=${line#\"}
  program=${program%%\"*}
  rest=${line#\"$program\"}
  set -f
  # shellcheck disable=SC2086
  wine_run "$log" "$program" $rest || status=$?
  set +f
  return "$status"
}

# The status the installer and the uninstaller end with while a course
# program runs (README.md).
readonly status_in_use=3

# Windows paths resolve from C:\, not from a Unix folder it cannot see
# (from the work folder until C: is made).
cd "$work"

# -- A prefix of its own ---------------------------------------------------
# Its server ends with its last program, so that settle can wait for that.
made_prefix() {
  TMPDIR=$work wine_prefix transient || return 1
  drive_c=$WINEPREFIX/drive_c
  install_dir="$drive_c/Program Files/$product"
  menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
  [ -d "$drive_c" ] && cp "$installer" "$drive_c/setup.exe"
}
check "a wine prefix is made" made_prefix || finish
cd "$drive_c"

# -- Silent install --------------------------------------------------------
installed() {
  wine_run install.log 'C:\setup.exe' /S || { echo "  installer exit status $?"; return 1; }
  settle
}
check "the installer runs silently and exits 0" installed || true

files_in_place() {
  local f ok=0
  for f in Morvane.exe Talisse.exe uninstall.exe; do
    [ -f "$install_dir/$f" ] || { echo "  missing: $f"; ok=1; }
  done
  [ -n "$(find "$install_dir/fonts" -type f 2>/dev/null)" ] || { echo "  no fonts"; ok=1; }
  [ -n "$(find "$install_dir/licences" -type f -name '*.txt' 2>/dev/null)" ] || { echo "  no licences"; ok=1; }
  return "$ok"
}
check "programs, fonts and licences are in $win_dir" files_in_place || true

# Each shortcut names its program by its window's title and starts it from
# the install folder.
shortcuts_in_place() {
  local p ok=0
  for p in Morvane Talisse; do
    if [ ! -f "$menu/$p.lnk" ]; then
      echo "  missing: $p.lnk"
      ok=1
    elif ! grep -qaF "$win_dir\\$p.exe" "$menu/$p.lnk"; then
      echo "  $p.lnk does not point to $win_dir\\$p.exe"
      ok=1
    fi
  done
  return "$ok"
}
check "Morvane.lnk and Talisse.lnk are in the all-users Start menu" shortcuts_in_place || true

# One value of the uninstall key, from `reg query` output.
reg_value() {
  tr -d '\r' <"$work/key.txt" | awk -F '    ' -v name="$1" '$2 == name { print $4 }'
}
uninstall_entry() {
  wine_run key.txt reg query "$key" /reg:64 || { echo "  no key $key"; return 1; }
  local want got ok=0 name
  while IFS='=' read -r name want; do
    got=$(reg_value "$name")
    if [ "$got" != "$want" ]; then
      echo "  $name: '$got', expected '$want'"
      ok=1
    fi
  done <<EOF
DisplayName=$product
InstallLocation=$win_dir
UninstallString="$win_dir\\uninstall.exe"
QuietUninstallString="$win_dir\\uninstall.exe" /S
EOF
  [ -n "$(reg_value DisplayVersion)" ] || { echo "  no DisplayVersion"; ok=1; }
  return "$ok"
}
check "the uninstall entry is in the 64-bit registry" uninstall_entry || true
settle || true

# -- The installed Morvane starts ------------------------------------------
start_xvfb() { xvfb_start "$work" && display=$xvfb_display; }

window=""
morvane_pid=""
morvane_shows() {
  DISPLAY=$display wine "$win_dir\\Morvane.exe" >"$work/morvane.log" 2>&1 &
  morvane_pid=$!
  local deadline=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$deadline" ]; do
    window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Morvane$' 2>/dev/null | head -n1) || true
    [ -n "$window" ] && return 0
    kill -0 "$morvane_pid" 2>/dev/null || { echo "  Morvane ended without a window"; return 1; }
    sleep 0.2
  done
  echo "  no window titled Morvane within 60 s"
  return 1
}

# Alt+F4 as a user presses it; with no window manager wine takes it itself
# and asks the window to close, as its close button would.
morvane_closes() {
  DISPLAY=$display timeout 10 xdotool windowfocus --sync "$window" || true
  DISPLAY=$display xdotool key --clearmodifiers alt+F4
  local deadline=$((SECONDS + 30))
  while kill -0 "$morvane_pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.2
  done
  if kill -0 "$morvane_pid" 2>/dev/null; then
    echo "  still running 30 s after Alt+F4"
    return 1
  fi
  local status=0
  wait "$morvane_pid" || status=$?
  morvane_pid=""
  [ "$status" -eq 0 ] || { echo "  exit status $status"; return 1; }
}

# -- Nothing changes while Morvane runs --------------------------------------
# Every file and folder of the installation and the Start menu with their
# checksums, and the uninstall entry.
installation_state() {
  (
    cd "$drive_c"
    find "${install_dir#"$drive_c"/}" "${menu#"$drive_c"/}" | LC_ALL=C sort
    find "${install_dir#"$drive_c"/}" "${menu#"$drive_c"/}" -type f -print0 | LC_ALL=C sort -z | xargs -0 -r sha256sum
  )
  wine_run key-now.txt reg query "$key" /reg:64 || echo "no key $key"
  tr -d '\r' <"$work/key-now.txt"
}
# A command line run while Morvane runs ends with the status for a program in
# use and leaves the installation as it was.
changes_nothing() {
  local before after status=0 ok=0
  before=$(installation_state)
  run_command_line in-use.log "$1" || status=$?
  after=$(installation_state)
  [ "$status" -eq "$status_in_use" ] || { echo "  exit status $status, expected $status_in_use"; ok=1; }
  if [ "$before" != "$after" ]; then
    echo "  changed:"
    diff <(echo "$before") <(echo "$after") | sed 's/^/    /' | head -n 20
    ok=1
  fi
  return "$ok"
}
quiet_uninstall=""
quiet_uninstall_string() {
  wine_run key.txt reg query "$key" /reg:64 || { echo "  no key $key"; return 1; }
  quiet_uninstall=$(reg_value QuietUninstallString)
  [ -n "$quiet_uninstall" ]
}

# -- Japanese on a Japanese system ------------------------------------------
# Wine takes the user's language from LANG, which needs the locale itself:
# made into the work folder.
japanese_locale() { wine_locales "$work/locale" ja_JP; }
# Started by hand, the program shows its window (titled after the product)
# with TITLE in its title; Escape cancels it with status 1, changing nothing.
speaks_japanese() {
  local program=$1 title=$2 before after pid w="" name="" status=0
  before=$(installation_state)
  LC_ALL=ja_JP.UTF-8 LANG=ja_JP.UTF-8 LOCPATH=$work/locale DISPLAY=$display \
    timeout 120 wine "$program" >"$work/japanese.log" 2>&1 &
  pid=$!
  local deadline=$((SECONDS + 60))
  while [ -z "$w" ] && [ "$SECONDS" -lt "$deadline" ] && kill -0 "$pid" 2>/dev/null; do
    w=$(DISPLAY=$display xdotool search --onlyvisible --name "^$product" 2>/dev/null | head -n1) || true
    [ -n "$w" ] || sleep 0.2
  done
  if [ -z "$w" ]; then
    echo "  no window titled $product... within 60 s"
    kill "$pid" 2>/dev/null
  else
    name=$(DISPLAY=$display xdotool getwindowname "$w") || true
    DISPLAY=$display timeout 10 xdotool windowfocus --sync "$w" || true
    DISPLAY=$display xdotool key --clearmodifiers Escape
  fi
  wait "$pid" || status=$?
  after=$(installation_state)
  [ -n "$w" ] || return 1
  [[ "$name" == *"$title"* ]] || { echo "  its window is titled '$name'"; return 1; }
  [ "$status" -eq 1 ] || { echo "  exit status $status, expected 1"; return 1; }
  [ "$before" = "$after" ] || { echo "  the installation changed"; return 1; }
}

if check "a virtual X server starts" start_xvfb; then
  if check "the installed Morvane shows a window titled Morvane" morvane_shows; then
    while IFS='|' read -r what line; do
      check "with Morvane running, $what changes nothing and ends with $status_in_use" changes_nothing "$line" || true
    done <<EOF
setup.exe /S|"C:\setup.exe" /S
uninstall.exe /S in place|"$win_dir\uninstall.exe" /S _?=$win_dir
EOF
    if check "the uninstall entry has a QuietUninstallString" quiet_uninstall_string; then
      check "with Morvane running, the QuietUninstallString changes nothing and ends with $status_in_use" \
        changes_nothing "$quiet_uninstall" || true
    fi
    check "Morvane ends when its window is closed" morvane_closes || true
  fi
  # A Morvane that did not close is ended with the rest.
  [ -z "$morvane_pid" ] || wineserver -k
  settle || true
  if check "a Japanese locale is made" japanese_locale; then
    while IFS='|' read -r what program title; do
      check "under a Japanese locale, $what shows its window in Japanese and cancels with 1" \
        speaks_japanese "$program" "$title" || true
    done <<EOF
setup.exe|C:\setup.exe|セットアップ
uninstall.exe|$win_dir\uninstall.exe|のアンインストール
EOF
    settle || true
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
fi

# -- Over the installation, then away ---------------------------------------
check "with Morvane closed, the installer runs silently over the installation and exits 0" installed || true
check "programs, fonts and licences are still in $win_dir" files_in_place || true

uninstalled() {
  [ -n "$quiet_uninstall" ] || quiet_uninstall_string || return 1
  run_command_line uninstall.log "$quiet_uninstall" || { echo "  uninstaller exit status $?"; return 1; }
  settle || { echo "  still running after 90 s"; return 1; }
}
check "the QuietUninstallString runs silently to its end and exits 0" uninstalled || true

folder_gone() {
  [ ! -e "$install_dir" ] && return 0
  echo "  left behind:"
  find "$install_dir" | sed "s|^$drive_c/|    C:/|"
  return 1
}
check "$win_dir is gone" folder_gone || true

shortcuts_gone() {
  local left
  left=$(find "$menu" -iname 'Morvane*' -o -iname 'Talisse*')
  [ -z "$left" ] && return 0
  printf '  left behind: %s\n' "$left"
  return 1
}
check "the Start-menu shortcuts are gone" shortcuts_gone || true

# Read from the parent key, so a failing `reg` cannot pass for a gone key.
uninstall_entry_gone() {
  wine_run uninstall-keys.txt reg query "$uninstall_root" /reg:64 || { echo "  cannot read $uninstall_root"; return 1; }
  if tr -d '\r' <"$work/uninstall-keys.txt" | grep -qxF "${key/#HKLM/HKEY_LOCAL_MACHINE}"; then
    echo "  still there: $key"
    return 1
  fi
}
check "the uninstall entry is gone" uninstall_entry_gone || true

finish
