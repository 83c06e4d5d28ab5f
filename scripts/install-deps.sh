#!/usr/bin/env bash
# Installs every Debian package that the build, the fonts and the tests need
# (as root, or through sudo). Safe to run again: it does nothing when
# everything is there.
#   install-deps.sh            the Linux build, its fonts and tests
#   install-deps.sh windows    also what the Windows package is made with
#   install-deps.sh wine       also what the Windows programs are tested under
#   install-deps.sh bench      also what bench/against.sh measures with
set -euo pipefail
packages=(
  # build
  build-essential cmake pkg-config
  libcairo2-dev libfontconfig-dev libfreetype-dev libsdl2-dev libx11-dev libx11-xcb-dev libwayland-dev
  libgtest-dev libbenchmark-dev libpng-dev zlib1g-dev
  # a Wayland window's title bar and close button, where the compositor
  # leaves them to the program
  libdecor-0-plugin-1-cairo
  # the course's faces: the Gothic face, the serif italic, the script ell
  fonts-noto-cjk fonts-liberation2 fonts-dejavu-core
  # the window tests run the program under a virtual X server, and under
  # Wayland with weston as the compositor on that server
  xvfb xauth weston
)
for group in "$@"; do
  case "$group" in
    # the Windows package: its faces cut down to the characters the course
    # can show, zipped, and made a Windows Installer package (the cross
    # compiler and the libraries come with scripts/windows-deps.sh)
    windows) packages+=(fonttools zip wixl msitools) ;;
    # the Windows programs and their installer run under wine, on a virtual
    # X server with a window manager, as on a desktop, and in the locales
    # (made from the locales' sources) of a Japanese and an English system;
    # their resources (icon, version information, manifest) are read with
    # icoutils, and the Windows Installer package with msitools
    wine) packages+=(wine wine64 openbox libxtst-dev xdotool unzip icoutils locales msitools) ;;
    # a program's peak resident memory, as GNU time reads it
    bench) packages+=(time) ;;
    *) echo "install-deps.sh: unknown group $group" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Please run as root (or install sudo): apt-get install ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
