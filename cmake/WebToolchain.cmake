# Toolchain for the browser build: the system's emscripten (Debian package `emscripten`).
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/WebToolchain.cmake
# web/build.sh does this (and checks the packages first). EMSCRIPTEN_ROOT may point elsewhere.
if(NOT EMSCRIPTEN_ROOT)
  if(DEFINED ENV{EMSCRIPTEN_ROOT})
    set(EMSCRIPTEN_ROOT "$ENV{EMSCRIPTEN_ROOT}")
  else()
    set(EMSCRIPTEN_ROOT "/usr/share/emscripten")
  endif()
endif()
set(_pippath_em_platform "${EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
if(NOT EXISTS "${_pippath_em_platform}")
  message(FATAL_ERROR "emscripten not found at ${EMSCRIPTEN_ROOT} (install the Debian package emscripten, or set EMSCRIPTEN_ROOT)")
endif()
# emscripten's tools are node programs that need the system's node modules.
if(NOT DEFINED ENV{NODE_PATH} AND EXISTS "/usr/share/nodejs")
  set(ENV{NODE_PATH} "/usr/share/nodejs")
endif()
include("${_pippath_em_platform}")
