# Sourced by the Windows tests: runs Windows programs under wine in a prefix
# of the test's own, made fresh and removed when the test ends, whose Z:
# drive is taken away so that the programs see nothing of this machine but
# what the test copies into C:.
#   wine_prefix [transient]
#                         makes the prefix (WINEPREFIX), wineserver kept up
#                         (transient: ending with the prefix's last program,
#                         for a test that waits for that); its windows go to
#                         DISPLAY (none where it is unset)
#   wine_end              ends the prefix's processes and removes it
#   wine_replay_tool SCRIPT EXE
#                         writes SCRIPT, which runs the prefix's replay tool
#                         EXE (its Windows path) as the checks run the Linux
#                         one
#   replay_test_arguments LINUX_REPLAY WINDOWS_REPLAY ZIP
#                         sets linux_replay, windows_replay and zip
#   xvfb_start FOLDER     starts a virtual X server of the test's own, its
#                         files in FOLDER: xvfb_display, xvfb_pid
#   wine_locales FOLDER LOCALE...
#                         makes the Unix locales (ja_JP, en_US) that wine
#                         takes a system's code page and language from, in
#                         FOLDER (for LOCPATH)
#   window_shown TITLE PID SECONDS
#                         waits for a window titled TITLE (a regular
#                         expression) to be shown on DISPLAY, while the
#                         process PID runs, for up to SECONDS: its id in
#                         shown_window
#   wine_code_page_is CODE_PAGE
#                         whether the prefix's system runs in that ANSI code
#                         page (932 Japanese, 1252 English), as it must for
#                         a test of that system not to pass by chance
# Wine's own processes inherit standard output and error and outlive the
# program, so whoever reads them would wait for those too: the server and
# the first start run with theirs elsewhere.

export WINEDEBUG=-all
# No prompts to install Mono or Gecko, which would wait for a click, and no
# menu entries or file types of the prefix's written into this machine's home.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64

wine_prefix() {
  # Seldom, on a busy machine, wine fails at once to start a new prefix's
  # server or first program (seen as a test's prefix made beside others
  # being made and removed). The attempt is told with what wine said and
  # made again in a new folder; the failed one is kept until then, so that
  # the new one cannot take its place on the disk, which the server is
  # found by.
  local try made=1 old failed=()
  for try in 1 2 3; do
    WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/wine-test.XXXXXX")
    export WINEPREFIX
    # The prefix's desktop process starts here, on this display.
    if wine_boot "${1:-kept}" >"$WINEPREFIX.log" 2>&1; then
      rm -f "$WINEPREFIX/dosdevices/z:"
      made=0
      break
    fi
    echo "wine could not make a prefix at $WINEPREFIX (try $try):" >&2
    cat "$WINEPREFIX.log" >&2
    failed+=("$WINEPREFIX")
  done
  rm -f "$WINEPREFIX.log"
  for old in "${failed[@]}"; do
    WINEPREFIX=$old wineserver -k >/dev/null 2>&1 || true
    rm -rf "$old" "$old.log"
  done
  return $made
}

wine_boot() {  # kept|transient
  if [ "$1" = transient ]; then
    wine cmd /c exit && timeout 90 wineserver -w
  else
    wineserver -p && wine cmd /c exit
  fi
}

wine_end() {
  [ -n "${WINEPREFIX:-}" ] || return 0
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"
}

# The replay tool as the checks run it: a page it is to draw goes to C: and
# is brought out to where it was asked for. Wine itself may fail to start a
# program on a machine under heavy load, before the program's first line
# runs: such a start, which printed nothing, is told in SCRIPT.failures (with
# what wine says when asked) and made once more.
wine_replay_tool() {
  local exe out err failures page
  printf -v exe '%q' "$2"
  printf -v out '%q' "$1.out"
  printf -v err '%q' "$1.err"
  printf -v failures '%q' "$1.failures"
  printf -v page '%q' "$WINEPREFIX/drive_c/page.png"
  cat >"$1" <<EOS
#!/usr/bin/env bash
set -euo pipefail
exe=$exe out=$out err=$err failures=$failures page=$page
args=() png=
while [ \$# -gt 0 ]; do
  if [ "\$1" = --png ]; then png=\$2; args+=(--png 'C:\\page.png'); shift 2; else args+=("\$1"); shift; fi
done
run() { rm -f "\$page"; wine "\$exe" "\${args[@]}" >"\$out" 2>"\$err"; }
status=0
run || status=\$?
if [ ! -s "\$out" ] && [ ! -s "\$err" ]; then
  echo "wine started nothing (status \$status) for: \${args[*]}; once more, with wine's errors:" >>"\$failures"
  status=0
  WINEDEBUG=err+all run || status=\$?
  cat "\$err" >>"\$failures"
  status=0
  run || status=\$?
fi
cat "\$out" "\$err"
if [ -n "\$png" ] && [ -f "\$page" ]; then mv "\$page" "\$png"; fi
exit \$status
EOS
  chmod +x "$1"
}

# The arguments of the tests that hold the Windows replay tool up to the
# Linux one, as absolute paths.
replay_test_arguments() {
  [ $# -eq 3 ] || { echo "usage: $0 LINUX_REPLAY WINDOWS_REPLAY ZIP" >&2; exit 2; }
  linux_replay=$(readlink -f "$1")
  windows_replay=$(readlink -f "$2")
  zip=$(readlink -f "$3")
}

# Xvfb picks a display that is free and tells it on -displayfd once it is
# ready for clients.
xvfb_start() {  # FOLDER
  : >"$1/display"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$1/display" >"$1/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local deadline=$((SECONDS + 20))
  while [ ! -s "$1/display" ] && kill -0 "$xvfb_pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.1
  done
  if [ ! -s "$1/display" ]; then
    echo "Xvfb did not start:"
    cat "$1/xvfb.log"
    return 1
  fi
  xvfb_display=":$(head -n1 "$1/display")"
}

# Made from Debian's definitions (the locales package), nothing of the
# machine's touched.
wine_locales() {  # FOLDER LOCALE...
  local folder=$1 locale
  shift
  mkdir -p "$folder"
  for locale in "$@"; do
    localedef -i "$locale" -f UTF-8 "$folder/$locale.UTF-8" >"$folder/localedef.log" 2>&1 ||
      { cat "$folder/localedef.log"; return 1; }
  done
}

# A window is taken once it is viewable: a window of its title exists
# before, and until then it can take neither the focus nor a key.
window_shown() {  # TITLE PID SECONDS
  local deadline=$((SECONDS + $3))
  shown_window=""
  while [ "$SECONDS" -lt "$deadline" ]; do
    shown_window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) || true
    [ -n "$shown_window" ] && return 0
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

wine_code_page_is() {  # CODE_PAGE
  local said
  said=$(wine reg query 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' /v ACP 2>&1 | tr -d '\r')
  grep -qE "ACP +REG_SZ +$1\$" <<<"$said" || { echo "not code page $1: $said"; return 1; }
}
