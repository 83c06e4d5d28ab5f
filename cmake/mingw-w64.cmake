# Cross-compiles for 64-bit Windows with Debian's mingw-w64, against the
# static libraries that scripts/windows-deps.sh builds:
#
#   cmake -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DCOURSE_WINDOWS_PREFIX="$(scripts/windows-deps.sh | tail -1)"
#
# (or COURSE_WINDOWS_PREFIX in the environment). Executables link libgcc,
# libstdc++ and winpthread statically, so they import only Windows' own DLLs.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The -posix compilers: with the -win32 ones std::thread and std::mutex do
# not exist.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT COURSE_WINDOWS_PREFIX AND DEFINED ENV{COURSE_WINDOWS_PREFIX})
  set(COURSE_WINDOWS_PREFIX "$ENV{COURSE_WINDOWS_PREFIX}")
endif()
set(COURSE_WINDOWS_PREFIX "${COURSE_WINDOWS_PREFIX}" CACHE PATH
    "Prefix of the cross-built libraries (printed by scripts/windows-deps.sh)")
if(NOT COURSE_WINDOWS_PREFIX)
  message(FATAL_ERROR "Set COURSE_WINDOWS_PREFIX (cache or environment) to the prefix "
                      "that scripts/windows-deps.sh prints")
endif()
# try_compile projects read this file again without the cache.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES COURSE_WINDOWS_PREFIX)

# Libraries, headers and packages come from the prefix first (its zlib has no
# import library beside it, unlike the one in the compiler's directory), then
# from the compiler's own directory (Windows' import libraries); programs are
# always the build machine's.
set(CMAKE_FIND_ROOT_PATH "${COURSE_WINDOWS_PREFIX}" /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config sees only the prefix's modules, and as all of them are static
# libraries, their private dependencies are always wanted.
set(ENV{PKG_CONFIG_LIBDIR} "${COURSE_WINDOWS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
set(PKG_CONFIG_ARGN --static CACHE STRING "Arguments given to pkg-config")

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
