#!/usr/bin/env bash
# Cross-builds the libraries the Windows build links against (zlib, libpng,
# FreeType, pixman, cairo, SDL2), static, for x86_64-w64-mingw32, from
# Debian's own source packages, into a prefix kept outside the clone:
#
#   ${COURSE_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/courseware-windows}/<key>/
#     include/ lib/ lib/pkgconfig/ (for pkg-config --static) licences/ BUILD-INFO
#
# <key> hashes the source packages' versions, the package versions of the
# cross compiler, its runtime and the build tools, this script and
# cmake/mingw-w64.cmake, so any change to them builds a new prefix; a finished prefix holds a .complete
# stamp, written last, and a later run only prints its path. The prefix path
# is the last line on stdout:  prefix=$(scripts/windows-deps.sh | tail -1)
# JOBS=N sets the build parallelism (default: nproc).
set -euo pipefail

readonly host=x86_64-w64-mingw32
readonly jobs=${JOBS:-$(nproc)}
script=$(readlink -f "${BASH_SOURCE[0]}")
repo=$(cd "$(dirname "$script")/.." && pwd)
toolchain_file=$repo/cmake/mingw-w64.cmake
cache_root=${COURSE_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/courseware-windows}

# Everything but the prefix path goes to stderr.
exec 3>&1 1>&2
trap 'printf "windows-deps: error: line %s failed: %s\n" "$LINENO" "$BASH_COMMAND" >&2' ERR

log() { printf 'windows-deps: %s\n' "$*" >&2; }
die() { printf 'windows-deps: error: %s\n' "$*" >&2; exit 1; }

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || die "run as root, or install sudo"
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
apt_updated=no
apt_update() {
  log "apt-get update"
  $sudo apt-get update -qq
  apt_updated=yes
}

# --- host tools --------------------------------------------------------------
# The configure scripts and Makefile.in files in the tarballs are used as they
# are, so no autotools are needed.
host_packages=(
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  mingw-w64-x86-64-dev libz-mingw-w64-dev
  dpkg-dev make cmake meson ninja-build pkg-config
)
missing=()
for p in "${host_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  log "installing: ${missing[*]}"
  apt_update
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# --- Debian's source packages -----------------------------------------------
# A deb-src entry for each Debian archive the machine installs from, same
# suites and components. Other vendors' repositories are left out: many
# publish no sources, and apt-get update would fail on them.
src_list_dir=/etc/apt/sources.list.d
shopt -s nullglob
one_line_files=("$src_list_dir"/*.list)
deb822_files=("$src_list_dir"/*.sources)
shopt -u nullglob
[ -f /etc/apt/sources.list ] && one_line_files+=(/etc/apt/sources.list)
if ! grep -sqE '^[[:space:]]*(deb-src[[:space:]]|Types:.*[[:space:]]deb-src([[:space:]]|$))' \
       "${one_line_files[@]}" "${deb822_files[@]}"; then
  debian_uri='[a-z]+://[^ ]*/debian(-security)?/?'
  deb822=$(cat /dev/null "${deb822_files[@]}" | awk -v uri="^URIs:[[:space:]]*$debian_uri\$" '
    BEGIN { RS = ""; ORS = "" }
    {
      n = split($0, line, "\n"); out = ""; is_deb = 0; is_debian = 0; enabled = 1
      for (i = 1; i <= n; i++) {
        if (line[i] ~ /^[[:space:]]*#/) continue
        if (line[i] ~ /^Types:/) { is_deb = (line[i] ~ /[[:space:]]deb([[:space:]]|$)/); line[i] = "Types: deb-src" }
        if (line[i] ~ uri) is_debian = 1
        if (line[i] ~ /^Enabled:[[:space:]]*no/) enabled = 0
        out = out line[i] "\n"
      }
      if (is_deb && is_debian && enabled) print out "\n"
    }')
  one_line=$(cat /dev/null "${one_line_files[@]}" |
    sed -nE "s|^[[:space:]]*deb[[:space:]]+((\[[^]]*\][[:space:]]+)?$debian_uri[[:space:]].*)|deb-src \1|p")
  if [ -n "$deb822" ]; then
    printf '%s' "$deb822" | $sudo tee "$src_list_dir/courseware-deb-src.sources" >/dev/null
  elif [ -n "$one_line" ]; then
    printf '%s\n' "$one_line" | $sudo tee "$src_list_dir/courseware-deb-src.list" >/dev/null
  else
    die "found no Debian archive in the apt sources to add a deb-src entry for"
  fi
  log "added a deb-src entry in $src_list_dir"
  apt_update
fi

source_packages=(libpng1.6 freetype pixman cairo libsdl2)
src_dir=$cache_root/sources
mkdir -p "$src_dir"

# Two runs at once would build into the same directories.
exec 9>"$cache_root/.lock"
flock 9

versions_of() {
  apt-cache showsrc --only-source "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -u
}
# Newest first, in Debian's version order.
sort_versions_desc() {
  local -a left=("$@")
  local best v
  while [ ${#left[@]} -gt 0 ]; do
    best=${left[0]}
    for v in "${left[@]}"; do dpkg --compare-versions "$v" gt "$best" && best=$v; done
    printf '%s\n' "$best"
    local -a rest=()
    for v in "${left[@]}"; do [ "$v" = "$best" ] || rest+=("$v"); done
    left=("${rest[@]}")
  done
}

apt_source_opts=(-q)
[ -z "$sudo" ] && apt_source_opts+=(-o APT::Sandbox::User=root)

# Downloads one version's files into $src_dir/<pkg>_<version>/. It counts as
# fetched when the .dsc and all its upstream tarballs arrived: a mirror may
# lack the Debian part (pixman's .diff.gz is such a case), and the upstream
# source is then built as it is, which BUILD-INFO records.
fetch() {
  local pkg=$1 ver=$2 dir=$src_dir/${1}_$2 dsc f
  rm -rf "$dir" "$dir.part"
  mkdir -p "$dir.part"
  (cd "$dir.part" && apt-get source --download-only "${apt_source_opts[@]}" "$pkg=$ver") >"$dir.part/apt.log" 2>&1 || true
  dsc=$(find "$dir.part" -maxdepth 1 -name '*.dsc' -print -quit)
  [ -n "$dsc" ] || return 1
  local status=complete
  while read -r f; do
    [ -f "$dir.part/$f" ] && continue
    case $f in
      *.asc) ;;
      *.debian.tar.* | *.diff.gz) status="debian changes missing ($f)" ;;
      *) return 1 ;;
    esac
  done < <(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]* \(.*\)$/\1/p' "$dsc")
  printf '%s\n' "$status" >"$dir.part/.fetched"
  mv "$dir.part" "$dir"
}

# The newest version whose sources can be had. A version the mirror did not
# serve is skipped until apt's source lists change.
apt_lists_state() {
  find /var/lib/apt/lists -maxdepth 1 -name '*_Sources*' -printf '%f %s %T@\n' | sort | sha256sum
}
lists_state=$(apt_lists_state)
resolve() {
  local pkg=$1 v dir
  local -a vs
  mapfile -t vs < <(versions_of "$pkg")
  [ ${#vs[@]} -gt 0 ] || return 2
  for v in $(sort_versions_desc "${vs[@]}"); do
    dir=$src_dir/${pkg}_$v
    if [ -f "$dir/.fetched" ]; then printf '%s\n' "$v"; return 0; fi
    if [ -f "$dir.unavailable" ] && [ "$(cat "$dir.unavailable")" = "$lists_state" ]; then continue; fi
    log "fetching $pkg $v"
    if fetch "$pkg" "$v"; then printf '%s\n' "$v"; return 0; fi
    log "the mirror did not serve $pkg $v; trying an older version"
    rm -rf "$dir.part"
    printf '%s\n' "$lists_state" >"$dir.unavailable"
  done
  return 1
}

declare -A version
for pkg in "${source_packages[@]}"; do
  rc=0; v=$(resolve "$pkg") || rc=$?
  if [ $rc -eq 2 ] && [ $apt_updated = no ]; then
    apt_update
    lists_state=$(apt_lists_state)
    rc=0; v=$(resolve "$pkg") || rc=$?
  fi
  [ $rc -eq 0 ] || die "no version of the source package $pkg could be fetched"
  version[$pkg]=$v
done

pkg_version() { dpkg-query -W -f='${Version}' "$1"; }
build_info=$(
  printf 'target %s\n' "$host"
  for pkg in "${source_packages[@]}"; do
    printf 'source %s %s: %s\n' "$pkg" "${version[$pkg]}" "$(cat "$src_dir/${pkg}_${version[$pkg]}/.fetched")"
  done
  for p in libz-mingw-w64-dev gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix \
           binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev cmake meson ninja-build; do
    printf 'host %s %s\n' "$p" "$(pkg_version "$p")"
  done
  printf 'script %s\n' "$(sha256sum <"$script" | cut -d' ' -f1)"
  printf 'toolchain-file %s\n' "$(sha256sum <"$toolchain_file" | cut -d' ' -f1)"
)
key=$(printf '%s\n' "$build_info" | sha256sum | cut -c1-16)
prefix=$cache_root/$key

if [ -f "$prefix/.complete" ]; then
  echo "$prefix" >&3
  exit 0
fi

# --- build ---------------------------------------------------------------------
build=$cache_root/build
log "building into $prefix (logs in $build/logs)"
start=$SECONDS
rm -rf "$prefix" "$build"
mkdir -p "$prefix"/{include,lib/pkgconfig,licences} "$build/logs"
trap 'status=$?; if [ $status -ne 0 ]; then rm -rf "$prefix"; log "failed; build tree kept in $build"; fi' EXIT

# Steps log to a file; on failure its tail is shown.
step() {
  local name=$1; shift
  if ! "$@" >"$build/logs/$name.log" 2>&1; then
    tail -n 40 "$build/logs/$name.log"
    die "$name failed (log: $build/logs/$name.log)"
  fi
}

# The same flags every run, none of Debian's hardening ones (mingw-w64's
# _FORTIFY_SOURCE needs libssp). Build paths are mapped away so the objects
# do not depend on where the cache is.
cflags="-O2 -ffile-prefix-map=$build=."
unset CC CXX CPP AR RANLIB STRIP WINDRES RC CFLAGS CXXFLAGS CPPFLAGS LDFLAGS LIBS \
      PKG_CONFIG_PATH PKG_CONFIG_SYSROOT_DIR CONFIG_SITE
export PKG_CONFIG=pkg-config PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
autotools_vars=(CC=$host-gcc-posix AR=$host-ar RANLIB=$host-ranlib STRIP=$host-strip
                CFLAGS="$cflags" CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib")
build_triplet=$(dpkg-architecture -qDEB_BUILD_GNU_TYPE)

announce() {
  local state
  state=$(cat "$src_dir/${1}_${version[$1]}/.fetched")
  log "$1 ${version[$1]}"
  [ "$state" = complete ] || log "$1: $state; building the upstream source as it is"
}

# Unpacks into $build/<pkg>, with Debian's patches applied when the Debian
# part was fetched.
unpack() {
  local pkg=$1 dir=$src_dir/${1}_${version[$1]} out=$build/$1 dsc orig
  dsc=$(find "$dir" -maxdepth 1 -name '*.dsc' -print -quit)
  if [ "$(cat "$dir/.fetched")" = complete ]; then
    dpkg-source -x "$dsc" "$out"
  else
    orig=$(find "$dir" -maxdepth 1 -name '*.orig.tar.*' ! -name '*.asc' -print -quit)
    mkdir -p "$out"
    tar -xf "$orig" -C "$out" --strip-components=1
  fi
}

# Debian's patches touch configure.ac and Makefile.am, which would make make
# ask for the exact automake that generated the tarball. The changes they
# make there do not matter for this build (test and perf programs, shared
# library exports), so the generated files are made newer than their inputs.
settle_autotools_times() {
  find "$1" -exec touch -h -d @1000000000 {} +
  find "$1" -name aclocal.m4 -exec touch -d @1000000001 {} +
  find "$1" \( -name configure -o -name config.h.in \) -exec touch -d @1000000002 {} +
  find "$1" -name Makefile.in -exec touch -d @1000000003 {} +
}

meson_cross=$build/cross.ini
cat >"$meson_cross" <<EOF
[binaries]
c = '$host-gcc-posix'
cpp = '$host-g++-posix'
ar = '$host-ar'
strip = '$host-strip'
windres = '$host-windres'
pkgconfig = 'pkg-config'

[properties]
pkg_config_libdir = '$prefix/lib/pkgconfig'

[built-in options]
c_args = ['-O2', '-ffile-prefix-map=$build=.']

[host_machine]
system = 'windows'
cpu_family = 'x86_64'
cpu = 'x86_64'
endian = 'little'
EOF
meson_build() {
  local pkg=$1; shift
  step "$pkg-setup" meson setup "$build/$pkg/_build" "$build/$pkg" --cross-file "$meson_cross" \
    --prefix "$prefix" --libdir lib --buildtype plain --default-library static --wrap-mode nofallback "$@"
  step "$pkg-build" ninja -C "$build/$pkg/_build" -j "$jobs"
  step "$pkg-install" ninja -C "$build/$pkg/_build" install
}

licence() {
  local name=$1 from=$2; shift 2
  mkdir -p "$prefix/licences/$name"
  local f
  for f in "$@"; do
    cp "$from/$f" "$prefix/licences/$name/$(basename "$f")"
  done
  if [ -f "$from/debian/copyright" ]; then cp "$from/debian/copyright" "$prefix/licences/$name/debian-copyright"; fi
}

# zlib: Debian's own mingw-w64 build. Copied in without its import library,
# so -lz can only mean the static one.
zlib_root=/usr/$host
cp "$zlib_root/include/zlib.h" "$zlib_root/include/zconf.h" "$prefix/include/"
cp "$zlib_root/lib/libz.a" "$prefix/lib/"
cat >"$prefix/lib/pkgconfig/zlib.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: zlib
Description: zlib compression library
Version: $(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' "$zlib_root/include/zlib.h")
Libs: -L\${libdir} -lz
Cflags: -I\${includedir}
EOF
mkdir -p "$prefix/licences/zlib"
cp /usr/share/doc/libz-mingw-w64-dev/copyright "$prefix/licences/zlib/debian-copyright"

# libpng
announce libpng1.6
step libpng-unpack unpack libpng1.6
settle_autotools_times "$build/libpng1.6"
(
  cd "$build/libpng1.6"
  step libpng-configure ./configure --host=$host --build="$build_triplet" --prefix="$prefix" \
    --disable-shared --enable-static "${autotools_vars[@]}"
  step libpng-build make -j "$jobs"
  step libpng-install make install
)
licence libpng "$build/libpng1.6" LICENSE

# FreeType, without the optional libraries it could use but the fonts in
# use here do not need (brotli for WOFF2, bzip2, HarfBuzz).
announce freetype
step freetype-unpack unpack freetype
meson_build freetype -Dzlib=system -Dpng=enabled -Dbrotli=disabled -Dbzip2=disabled \
  -Dharfbuzz=disabled -Dtests=disabled
licence freetype "$build/freetype" docs/FTL.TXT LICENSE.TXT

# pixman
announce pixman
step pixman-unpack unpack pixman
meson_build pixman -Dgtk=disabled -Dlibpng=disabled -Dtests=disabled -Dopenmp=disabled \
  -Dtimers=false -Dgnuplot=false
licence pixman "$build/pixman" COPYING

# cairo 1.16: image surfaces, PNG and FreeType fonts; its library only.
announce cairo
step cairo-unpack unpack cairo
cairo_src=$build/cairo
# Its warning flags switch on _FORTIFY_SOURCE, which mingw-w64 implements
# through libssp.
grep -q -- '-Wp,-D_FORTIFY_SOURCE=2' "$cairo_src/configure" || die "cairo: the _FORTIFY_SOURCE flag moved"
sed -i '/MAYBE_WARN="$MAYBE_WARN -Wp,-D_FORTIFY_SOURCE=2"/d' "$cairo_src/configure"
# Without the win32 surface (whose DllMain would do it in a DLL) cairo's
# Windows mutexes are set up lazily, only by some entry points: a program
# whose first cairo call makes a FreeType font face would lock one that was
# never initialised. Initialise them when the program starts instead.
cat >>"$cairo_src/src/cairo-mutex.c" <<'EOF'

#if CAIRO_MUTEX_IMPL_WIN32 && _CAIRO_MUTEX_IMPL_USE_STATIC_INITIALIZER
static void __attribute__((constructor))
_cairo_mutex_initialize_at_start (void)
{
    CAIRO_MUTEX_INITIALIZE ();
}
#endif
EOF
# On Windows cairo opens files by their UTF-8 names through a UTF-16
# conversion that 1.16 compiles only along with the win32 font backend or
# PDF.
sed -i 's/^#if CAIRO_HAS_WIN32_FONT || CAIRO_HAS_QUARTZ_FONT || CAIRO_HAS_PDF_OPERATORS$/& || defined (_WIN32)/' \
  "$cairo_src/src/cairoint.h"
grep -q '|| defined (_WIN32)$' "$cairo_src/src/cairoint.h" || die "cairo: the UTF-16 conversion's condition moved"
settle_autotools_times "$cairo_src"
(
  cd "$cairo_src"
  disabled=(xlib xlib-xrender xcb xlib-xcb xcb-shm qt quartz quartz-font quartz-image win32 win32-font
            os2 beos drm gallium gl glesv2 glesv3 cogl directfb vg egl glx wgl script fc ps pdf svg
            test-surfaces tee xml pthread gobject trace interpreter symbol-lookup)
  step cairo-configure ./configure --host=$host --build="$build_triplet" --prefix="$prefix" \
    --disable-shared --enable-static --disable-gtk-doc --disable-valgrind --disable-gcov \
    --enable-png=yes --enable-ft=yes "${disabled[@]/#/--disable-}" "${autotools_vars[@]}"
  step cairo-build make -C src -j "$jobs"
  step cairo-install make -C src install
)
licence cairo "$cairo_src" COPYING COPYING-LGPL-2.1 COPYING-MPL-1.1

# SDL2: the Windows video driver with its keyboard, events and IME; window
# surfaces are drawn through GDI, so no renderer, OpenGL or Vulkan. Audio and
# input devices other than keyboard and mouse are left out.
announce libsdl2
step sdl2-unpack unpack libsdl2
sdl_off=()
for o in SHARED TEST TESTS AUDIO JOYSTICK HAPTIC HIDAPI SENSOR RENDER OPENGL OPENGLES VULKAN \
         DIRECTX XINPUT WASAPI RENDER_D3D CCACHE; do
  sdl_off+=("-DSDL_$o=OFF")
done
step sdl2-configure cmake -S "$build/libsdl2" -B "$build/libsdl2/_build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" -DCOURSE_WINDOWS_PREFIX="$prefix" \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE= -DCMAKE_C_FLAGS="$cflags" \
  -DSDL_STATIC=ON -DSDL_ASSERTIONS=release -DSDL2_DISABLE_UNINSTALL=ON \
  "${sdl_off[@]}"
step sdl2-build cmake --build "$build/libsdl2/_build" -j "$jobs"
step sdl2-install cmake --install "$build/libsdl2/_build"
licence sdl2 "$build/libsdl2" LICENSE.txt

# --- finish --------------------------------------------------------------------
# Programs (sdl2-config, libpng-config) and docs have no use in a cross
# prefix; libtool archives only pin absolute paths.
rm -rf "$prefix/bin" "$prefix/share"
find "$prefix/lib" -name '*.la' -delete
# cairo.h marks its API dllimport for MSVC unless told the library is static.
sed -i 's/^Cflags: /Cflags: -DCAIRO_WIN32_STATIC_BUILD /' "$prefix/lib/pkgconfig/cairo.pc"
for m in zlib libpng freetype2 pixman-1 cairo cairo-ft cairo-png sdl2; do
  pkg-config --exists --static "$m" || die "pkg-config cannot resolve $m"
done
printf '%s\n' "$build_info" >"$prefix/BUILD-INFO"
rm -rf "$build"
touch "$prefix/.complete"
log "done in $((SECONDS - start)) s"
echo "$prefix" >&3
