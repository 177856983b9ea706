# The browser programs. Each links to a .js plus .wasm (no generated page: web/index.html is
# ours, filled in per program) and reads its files from a package the .js preloads before main
# runs: the JSON assets under /assets and the UI font under /fonts. Everything lands in the
# build folder, ready to serve as it is.

set(PIPPATH_WEB_DIR "${CMAKE_SOURCE_DIR}/web")
set(PIPPATH_WEB_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Folder of DejaVuSans.ttf and DejaVuSans-Bold.ttf")

# C++ exceptions are part of the engine's contract (failures are exceptions), so catching them
# is switched on for every source of the browser build.
target_compile_options(pippath_engine PUBLIC -fexceptions)
target_link_options(pippath_engine PUBLIC -fexceptions)

# The layers above the engine do not build for the browser yet (zlib, a Linux-only rename, a
# floating-point from_chars and threads): the library is built only when a program asks for it.
set_target_properties(pippath_game PROPERTIES EXCLUDE_FROM_ALL TRUE)

# pippath_web_program(<name> PAGE <page.html> TITLE <text> [LIBRARY <target>] [OPTIONS <query names>...]
#                     SOURCES <files>...)
# LIBRARY is what the program links (default: the engine). OPTIONS are the page parameters
# (?name=value) handed to the program as --name=value.
function(pippath_web_program name)
  cmake_parse_arguments(WEB "" "PAGE;TITLE;LIBRARY" "OPTIONS;SOURCES" ${ARGN})
  if(NOT WEB_LIBRARY)
    set(WEB_LIBRARY pippath_engine)
  endif()
  add_executable(${name} ${WEB_SOURCES})
  target_link_libraries(${name} PRIVATE ${WEB_LIBRARY})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}" SUFFIX ".js")
  target_link_options(${name} PRIVATE
    -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
    -sEXPORTED_RUNTIME_METHODS=ccall
    -lidbfs.js
    "--pre-js=${PIPPATH_WEB_DIR}/pre.js"
    "--preload-file=${CMAKE_SOURCE_DIR}/assets@${PIPPATH_ASSETS_DIR}"
    "--preload-file=${PIPPATH_WEB_FONT_DIR}/DejaVuSans.ttf@${PIPPATH_FONT}"
    "--preload-file=${PIPPATH_WEB_FONT_DIR}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS "${PIPPATH_WEB_DIR}/pre.js")

  set(PAGE_TITLE "${WEB_TITLE}")
  set(PROGRAM "${name}")
  set(PAGE_OPTIONS "")
  foreach(option ${WEB_OPTIONS})
    if(PAGE_OPTIONS)
      string(APPEND PAGE_OPTIONS ", ")
    endif()
    string(APPEND PAGE_OPTIONS "'${option}'")
  endforeach()
  configure_file("${PIPPATH_WEB_DIR}/index.html" "${CMAKE_BINARY_DIR}/${WEB_PAGE}" @ONLY)
endfunction()

# What the engine draws, in the browser (the desktop's engine-demo scene).
pippath_web_program(engine-demo-web PAGE engine-demo.html TITLE "Pip Path engine demo"
  SOURCES "${PIPPATH_WEB_DIR}/engine-demo/main.cpp" "${CMAKE_SOURCE_DIR}/tools/engine-demo/DemoScene.cpp"
          "${CMAKE_SOURCE_DIR}/tools/engine-demo/DemoUi.cpp")
target_include_directories(engine-demo-web PRIVATE "${CMAKE_SOURCE_DIR}/tools/engine-demo")
