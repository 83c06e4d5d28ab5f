# Sourced by the Windows tests: runs Windows programs under wine in a prefix
# of the test's own, made fresh and removed when the test ends, whose Z:
# drive is taken away so that the programs see nothing of this machine but
# what the test copies into C:.
#   wine_prefix           makes the prefix (WINEPREFIX), wineserver kept up;
#                         its windows go to DISPLAY (none where it is unset)
#   wine_run PROGRAM ...  runs a Windows program, standard output as it is
#   wine_end              ends the prefix's processes and removes it
# Wine's own processes inherit standard output and error and outlive the
# program, so whoever reads them would wait for those too: the server and
# the first start run with theirs elsewhere.

export WINEDEBUG=-all
# No prompts to install Mono or Gecko, which would wait for a click, and no
# menu entries or file types of the prefix's written into this machine's home.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64

wine_prefix() {
  WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/wine-test.XXXXXX")
  export WINEPREFIX
  # The prefix's desktop process starts here and stays, on this display.
  (wineserver -p >/dev/null 2>&1 && wine cmd /c exit >/dev/null 2>&1) || {
    echo "wine could not make a prefix at $WINEPREFIX" >&2
    return 1
  }
  rm -f "$WINEPREFIX/dosdevices/z:"
}

wine_run() {
  wine "$@"
}

wine_end() {
  [ -n "${WINEPREFIX:-}" ] || return 0
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"
}
