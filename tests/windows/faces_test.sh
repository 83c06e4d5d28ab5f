#!/usr/bin/env bash
# The Windows build's faces under wine. Unzipped into a folder whose name the
# system's ANSI code page cannot hold (Korean, a kanji beyond the BMP,
# Ukrainian or an emoji on a Japanese system, code page 932; Japanese on an
# English one, 1252), the replay tool prints and draws byte for byte what the
# Linux build does. With a face damaged (cut short, or emptied as by an
# interrupted unzip) the replay tool says which and ends with 1 without
# drawing a page, and Morvane says so in a message box and on standard error
# and ends with 1 once the box is closed.
#   faces_test.sh LINUX_REPLAY WINDOWS_REPLAY ZIP
# Needs wine, Xvfb, xdotool, unzip and the locales' sources (`locales`).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine.sh"
replay_test_arguments "$@"
work=$(mktemp -d "${TMPDIR:-/tmp}/faces-test.XXXXXX")
xvfb_pid=""
morvane_pid=""
cleanup() {
  set +e
  [ -z "$morvane_pid" ] || kill "$morvane_pid" 2>/dev/null
  wine_end
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
unset DISPLAY WAYLAND_DISPLAY

source "$here/checks.sh"

# Wine takes the system's code page from the Unix locale, which must exist:
# made here, in the test's own folder, nothing of the machine's touched.
export LOCPATH=$work/locales
wine_locales "$LOCPATH" ja_JP en_US

# A virtual X server of the test's own for Morvane's message box. Every
# prefix is made on it.
xvfb_start "$work"
export DISPLAY=$xvfb_display

# A few key scripts: both menus, a lesson page with the serif italic letters
# among the Gothic, a drill with its working.
grep -E '^(morvane_menu|talisse_menu|morvane_unit1_s1|talisse_unit3_drill_whole) ' "$here/../replay/cases.txt" \
  >"$work/cases.txt"

# The package unzipped into C:\FOLDER, with the replay tool beside the
# programs.
unpack() {  # folder
  mkdir -p "$work/unzip" "$WINEPREFIX/drive_c/$1"
  unzip -q "$zip" -d "$work/unzip"
  mv "$work/unzip/Morvane and Talisse" "$WINEPREFIX/drive_c/$1/"
  cp "$windows_replay" "$WINEPREFIX/drive_c/$1/Morvane and Talisse/"
}
course() { printf 'C:\\%s\\Morvane and Talisse' "$1"; }

same_as_linux() {  # code page, folder
  printf '%s' "$2" | iconv -f UTF-8 -t "CP$1" >/dev/null 2>&1 && { echo "code page $1 holds $2"; return 1; }
  unpack "$2"
  wine_replay_tool "$work/replay" "$(course "$2")\\replay.exe"
  CASES="$work/cases.txt" bash "$here/../replay/check.sh" "$work/replay" --same-as "$linux_replay"
}

# Cuts a face of the package in C:\FOLDER down to PERCENT of it.
damage() {  # folder, face file, percent kept
  local file="$WINEPREFIX/drive_c/$1/Morvane and Talisse/fonts/$2"
  truncate -s $(($(stat -c %s "$file") * $3 / 100)) "$file"
}

# The replay tool with a damaged face: it says which, and why, ends with 1
# and draws no page.
damaged_replay() {  # folder, face file, what it says...
  local folder=$1 face=$2 status=0 said
  shift 2
  wine_replay_tool "$work/replay" "$(course "$folder")\\replay.exe"
  rm -f "$work/page.png"
  "$work/replay" morvane --keys '' --png "$work/page.png" >"$work/said" 2>&1 || status=$?
  said=$(cat "$work/said")
  [ "$status" -eq 1 ] || { echo "status $status: $said"; return 1; }
  [ ! -e "$work/page.png" ] || { echo "it drew a page"; return 1; }
  says "$said" "$(course "$folder")\\fonts\\$face" "$@"
}
says() {  # text, what it must say...
  local text=$1 what
  shift
  for what in "$@"; do
    grep -qF -- "$what" <<<"$text" || { echo "it does not say \"$what\":"; echo "$text"; return 1; }
  done
}

# Morvane with a damaged face: its message box shows while it waits, Enter
# closes it, and it ends with 1, having said why on standard error. A start
# that wine itself failed (nothing said, no box) is made once more.
damaged_morvane() {  # folder, face file, what it says...
  local folder=$1 face=$2 try box status deadline
  shift 2
  for try in 1 2; do
    wine "$(course "$folder")\\Morvane.exe" >"$work/morvane.out" 2>"$work/morvane.err" &
    morvane_pid=$!
    if window_shown '^Morvane / Talisse$' "$morvane_pid" 60; then
      box=$shown_window
      break
    fi
    if kill -0 "$morvane_pid" 2>/dev/null; then
      echo "no message box within 60 s, and it runs on: $(cat "$work/morvane.err")"
      return 1
    fi
    status=0
    wait "$morvane_pid" || status=$?
    morvane_pid=""
    if [ -s "$work/morvane.err" ] || [ "$try" -eq 2 ]; then
      echo "no message box; status $status:"
      cat "$work/morvane.err"
      return 1
    fi
    echo "wine started nothing (status $status); once more" >>"$work/wine-failures"
  done
  kill -0 "$morvane_pid" 2>/dev/null || { echo "it did not wait for its message box"; return 1; }
  # Enter goes to the box itself, which is given the focus first: with no
  # window manager nothing else gives it, and a key sent to the focus would
  # go to whatever window the pointer is over. Should wine take a key before
  # the box is ready for it, the key is lost: Enter is pressed again every
  # 2 s while Morvane runs on. Once the box is gone, focusing it fails and
  # nothing is sent. What xdotool says is kept for a failure.
  : >"$work/enter.log"
  deadline=$((SECONDS + 30))
  while kill -0 "$morvane_pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
    timeout 10 xdotool windowfocus --sync "$box" >>"$work/enter.log" 2>&1 &&
      xdotool key --window "$box" Return >>"$work/enter.log" 2>&1 || true
    for _ in $(seq 20); do
      kill -0 "$morvane_pid" 2>/dev/null || break
      sleep 0.1
    done
  done
  if kill -0 "$morvane_pid" 2>/dev/null; then
    echo "still running 30 s after Enter in its message box; xdotool said:"
    cat "$work/enter.log"
    return 1
  fi
  status=0
  wait "$morvane_pid" || status=$?
  morvane_pid=""
  [ "$status" -eq 1 ] || { echo "status $status"; return 1; }
  says "$(cat "$work/morvane.err")" "$(course "$folder")\\fonts\\$face" "$@"
}

# -- A Japanese system: code page 932 ---------------------------------------
export LC_ALL=ja_JP.UTF-8
wine_prefix
check "the Japanese prefix runs in code page 932" wine_code_page_is 932 || true
for folder in "한국어 교재" "𠮷田学級" "Підручник" "📚 教材"; do
  check "code page 932, in C:\\$folder: texts and pages as on Linux" same_as_linux 932 "$folder" || true
done
# A damaged face, in a folder the code page cannot hold: its message names
# the file by its own name.
damage "한국어 교재" NotoSansMonoCJKjp-Bold.otf 50
check "replay.exe with the Gothic bold cut in half" damaged_replay "한국어 교재" NotoSansMonoCJKjp-Bold.otf \
  "Noto Sans Mono CJK JP Bold" "cannot be loaded" "install the course again" || true
check "Morvane.exe with the Gothic bold cut in half" damaged_morvane "한국어 교재" NotoSansMonoCJKjp-Bold.otf \
  "Noto Sans Mono CJK JP Bold" "cannot be loaded" "install the course again" || true
damage "📚 教材" LiberationSerif-Italic.ttf 0
check "replay.exe with the serif italic emptied" damaged_replay "📚 教材" LiberationSerif-Italic.ttf \
  "Liberation Serif Italic" "it is empty" || true
wine_end

# -- An English system: code page 1252 --------------------------------------
export LC_ALL=en_US.UTF-8
wine_prefix
check "the English prefix runs in code page 1252" wine_code_page_is 1252 || true
check "code page 1252, in C:\\算数の教材: texts and pages as on Linux" same_as_linux 1252 "算数の教材" || true
wine_end

finish "$work/replay.failures" "$work/wine-failures"
