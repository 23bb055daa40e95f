# What the build knows about the program, kept in one place: its version from
# project(VERSION) and its desktop id. A generated header hands both to the
# About box, the --version of both programs and the desktop integration; the
# install metadata and the Debian package take them from these variables.
set(ZAVO_DESKTOP_ID "com.tolvan.ZavoCalculator")
configure_file(${CMAKE_CURRENT_LIST_DIR}/zavo_build.h.in ${CMAKE_BINARY_DIR}/generated/zavo_build.h @ONLY)
add_library(zavo_build_info INTERFACE)
target_include_directories(zavo_build_info INTERFACE ${CMAKE_BINARY_DIR}/generated)
