#!/usr/bin/env bash
# Writes the NSIS lines that remove what the installer put in $INSTDIR from
# STAGE: a ${RemoveFile} (uninstaller.nsi) for every file, then an RMDir
# (never /r) for every folder, deepest first, so the uninstaller takes away
# exactly what was installed and leaves anything else a user put there, and
# the folder that holds it.
# uninstaller.nsi runs it while it compiles:
#   uninstall-list.sh STAGE OUT
set -euo pipefail
stage=$1
out=$2
[ -d "$stage" ] || { echo "uninstall-list: no stage folder: $stage" >&2; exit 1; }
cd "$stage"
if [ -e uninstall.exe ]; then
  echo "uninstall-list: the stage holds an uninstall.exe of its own" >&2
  exit 1
fi

# One path a line, relative, with backslashes; $ doubled for NSIS.
nsis_path() {
  local p=${1#./}
  case $p in
    *[$'\n'\"\<\>:\|?*\\]*)
      echo "uninstall-list: not a Windows file name: $p" >&2
      return 1 ;;
  esac
  p=${p//\$/\$\$}
  printf '%s' "${p//\//\\}"
}

{
  while IFS= read -r -d '' f; do
    f=$(nsis_path "$f")
    printf '${RemoveFile} "$INSTDIR\\%s"\n' "$f"
  done < <(find . -mindepth 1 ! -type d -print0 | LC_ALL=C sort -z)
  # A folder's own path is a prefix of its children's, so reverse order puts
  # the children first.
  while IFS= read -r -d '' d; do
    d=$(nsis_path "$d")
    printf 'RMDir "$INSTDIR\\%s"\n' "$d"
  done < <(find . -mindepth 1 -type d -print0 | LC_ALL=C sort -rz)
} >"$out"
