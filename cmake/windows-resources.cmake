# The Windows programs' own resources: an icon of each program's own, drawn
# by scripts/windows/icons.py into the build folder (Morvane.ico,
# Talisse.ico, also for the package's entry to show), the version
# information of the file, with the project's version (the one the package
# carries too), and the application manifest. Compiled with windres.
#
#   course_windows_resources(TARGET DESCRIPTION)

enable_language(RC)
# Without a temporary file, windres hands the .rc file to its preprocessor
# through a shell, which would read a `$` or a quote in the name of the
# clone's folder as its own.
string(APPEND CMAKE_RC_FLAGS " --use-temp-file")
# Debian's own Python (fonttools brings it), the same on every machine.
find_program(COURSE_PYTHON3 python3 HINTS /usr/bin REQUIRED)

set(COURSE_ICON_SCRIPT ${CMAKE_SOURCE_DIR}/scripts/windows/icons.py)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/Morvane.ico ${CMAKE_BINARY_DIR}/Talisse.ico
  COMMAND ${COURSE_PYTHON3} ${COURSE_ICON_SCRIPT} ${CMAKE_BINARY_DIR}
  DEPENDS ${COURSE_ICON_SCRIPT}
  COMMENT "Drawing the programs' icons"
  VERBATIM)
add_custom_target(course_icons DEPENDS ${CMAKE_BINARY_DIR}/Morvane.ico ${CMAKE_BINARY_DIR}/Talisse.ico)

function(course_windows_resources target description)
  set(COURSE_PROGRAM ${target})
  set(COURSE_DESCRIPTION ${description})
  set(COURSE_PRODUCT "Morvane and Talisse")
  set(COURSE_ICON ${CMAKE_BINARY_DIR}/${target}.ico)
  set(COURSE_MANIFEST ${CMAKE_BINARY_DIR}/${target}.manifest)
  # Windows' versions have four numbers.
  set(COURSE_VERSION_DOTS ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
  string(REPLACE "." "," COURSE_VERSION_COMMAS ${COURSE_VERSION_DOTS})
  configure_file(${CMAKE_SOURCE_DIR}/scripts/windows/program.manifest.in ${COURSE_MANIFEST} @ONLY)
  set(rc ${CMAKE_BINARY_DIR}/${target}.rc)
  configure_file(${CMAKE_SOURCE_DIR}/scripts/windows/program.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${COURSE_ICON};${COURSE_MANIFEST}")
  # Resources only: the C++ compiler's options (warnings, floating point)
  # are none of windres's.
  add_library(${target}_resources OBJECT ${rc})
  set_target_properties(${target}_resources PROPERTIES COMPILE_OPTIONS "")
  add_dependencies(${target}_resources course_icons)
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:${target}_resources>)
endfunction()
