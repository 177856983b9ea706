# The browser programs. Each links to a .js plus .wasm (no generated page: web/index.html is
# ours, filled in per program) and reads its files from a package the .js preloads before main
# runs: the JSON assets under /assets and the UI font under /fonts. Everything lands in the
# build folder, ready to serve as it is.

set(PIPPATH_WEB_DIR "${CMAKE_SOURCE_DIR}/web")
set(PIPPATH_WEB_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Folder of DejaVuSans.ttf and DejaVuSans-Bold.ttf")

# The fonts are cut down to the characters the font atlas bakes (engine/render/Font.cpp: ASCII,
# Latin-1 and its few extra symbols; keep the list below in step with it), their kerning kept and
# their hinting (unused by the rasteriser) dropped: about 20 KiB each instead of 700. Without
# Debian's python3-fonttools the whole fonts are packaged.
set(PIPPATH_WEB_FONT_GLYPHS "U+0020-007E,U+00A0-00FF,U+2013,U+2014,U+2018,U+2019,U+201C,U+201D,U+2022,U+2026,U+20AC,U+2122")
find_program(PIPPATH_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
set(PIPPATH_WEB_FONTS "")
if(PIPPATH_SYSTEM_PYTHON)
  execute_process(COMMAND "${PIPPATH_SYSTEM_PYTHON}" -c "import fontTools.subset" RESULT_VARIABLE PIPPATH_NO_FONTTOOLS OUTPUT_QUIET ERROR_QUIET)
endif()
foreach(face DejaVuSans DejaVuSans-Bold)
  if(PIPPATH_SYSTEM_PYTHON AND PIPPATH_NO_FONTTOOLS EQUAL 0)
    set(font "${CMAKE_BINARY_DIR}/fonts/${face}.ttf")
    add_custom_command(OUTPUT "${font}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/fonts"
      COMMAND "${PIPPATH_SYSTEM_PYTHON}" -m fontTools.subset "${PIPPATH_WEB_FONT_DIR}/${face}.ttf"
              "--unicodes=${PIPPATH_WEB_FONT_GLYPHS}" --layout-features=kern --no-hinting "--output-file=${font}"
      DEPENDS "${PIPPATH_WEB_FONT_DIR}/${face}.ttf"
      COMMENT "Cutting ${face} down to the atlas's characters" VERBATIM)
  else()
    set(font "${PIPPATH_WEB_FONT_DIR}/${face}.ttf")
  endif()
  list(APPEND PIPPATH_WEB_FONTS "${font}")
endforeach()
if(NOT (PIPPATH_SYSTEM_PYTHON AND PIPPATH_NO_FONTTOOLS EQUAL 0))
  message(STATUS "python3-fonttools not found: the web build packages the whole fonts")
endif()
add_custom_target(pippath_web_fonts DEPENDS ${PIPPATH_WEB_FONTS})
list(GET PIPPATH_WEB_FONTS 0 PIPPATH_WEB_REGULAR_FONT)
list(GET PIPPATH_WEB_FONTS 1 PIPPATH_WEB_BOLD_FONT)

# C++ exceptions are part of the engine's contract (failures are exceptions), so catching them
# is switched on for every source of the browser build.
target_compile_options(pippath_engine PUBLIC -fexceptions)
target_link_options(pippath_engine PUBLIC -fexceptions)

# pippath_web_program(<name> PAGE <page.html> TITLE <text> [INSTALLABLE] [LIBRARY <target>]
#                     [OPTIONS <query names>...] SOURCES <files>...)
# LIBRARY is what the program links (default: the engine). OPTIONS are the page parameters
# (?name=value) handed to the program as --name=value. INSTALLABLE makes the page a web app: its
# manifest and icons beside it, and a service worker that keeps the page's files for offline
# play (one page per build can be).
function(pippath_web_program name)
  cmake_parse_arguments(WEB "INSTALLABLE" "PAGE;TITLE;LIBRARY" "OPTIONS;SOURCES" ${ARGN})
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
    "--preload-file=${PIPPATH_WEB_REGULAR_FONT}@${PIPPATH_FONT}"
    "--preload-file=${PIPPATH_WEB_BOLD_FONT}@/fonts/DejaVuSans-Bold.ttf")
  add_dependencies(${name} pippath_web_fonts)
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS "${PIPPATH_WEB_DIR}/pre.js" ${PIPPATH_WEB_FONTS})

  set(PAGE_TITLE "${WEB_TITLE}")
  set(PROGRAM "${name}")
  set(PAGE_OPTIONS "")
  foreach(option ${WEB_OPTIONS})
    if(PAGE_OPTIONS)
      string(APPEND PAGE_OPTIONS ", ")
    endif()
    string(APPEND PAGE_OPTIONS "'${option}'")
  endforeach()
  set(PAGE_HEAD "<link rel=\"icon\" href=\"data:,\">")
  set(SERVICE_WORKER "")
  if(WEB_INSTALLABLE)
    set(PAGE_HEAD "<link rel=\"manifest\" href=\"manifest.webmanifest\">
<link rel=\"icon\" type=\"image/png\" sizes=\"192x192\" href=\"icons/pippath-192.png\">
<link rel=\"apple-touch-icon\" href=\"icons/apple-touch-icon.png\">
<meta name=\"mobile-web-app-capable\" content=\"yes\">
<meta name=\"apple-mobile-web-app-capable\" content=\"yes\">
<meta name=\"apple-mobile-web-app-status-bar-style\" content=\"black-translucent\">
<meta name=\"apple-mobile-web-app-title\" content=\"${WEB_TITLE}\">")
    set(SERVICE_WORKER "sw.js")
    set(icons pippath-192.png pippath-512.png pippath-maskable-192.png pippath-maskable-512.png apple-touch-icon.png)
    foreach(icon ${icons})
      configure_file("${CMAKE_SOURCE_DIR}/dist/icons/${icon}" "${CMAKE_BINARY_DIR}/icons/${icon}" COPYONLY)
    endforeach()
    configure_file("${PIPPATH_WEB_DIR}/manifest.webmanifest" "${CMAKE_BINARY_DIR}/manifest.webmanifest" COPYONLY)
    # Everything the page needs, hashed into the worker after every build.
    set(files "${WEB_PAGE}" "${name}.js" "${name}.wasm" "${name}.data" manifest.webmanifest)
    foreach(icon ${icons})
      list(APPEND files "icons/${icon}")
    endforeach()
    string(REPLACE ";" "," files_argument "${files}")
    add_custom_target(${name}_service_worker ALL
      COMMAND "${CMAKE_COMMAND}" "-DWEB_DIR=${CMAKE_BINARY_DIR}" "-DTEMPLATE=${PIPPATH_WEB_DIR}/sw.js" "-DFILES=${files_argument}"
              -P "${CMAKE_SOURCE_DIR}/cmake/WebServiceWorker.cmake"
      DEPENDS ${name} "${PIPPATH_WEB_DIR}/sw.js" "${CMAKE_SOURCE_DIR}/cmake/WebServiceWorker.cmake"
      COMMENT "Service worker for this build of ${WEB_PAGE}" VERBATIM)
  endif()
  configure_file("${PIPPATH_WEB_DIR}/index.html" "${CMAKE_BINARY_DIR}/${WEB_PAGE}" @ONLY)
endfunction()

# What the engine draws, in the browser (the desktop's engine-demo scene).
pippath_web_program(engine-demo-web PAGE engine-demo.html TITLE "Pip Path engine demo"
  SOURCES "${PIPPATH_WEB_DIR}/engine-demo/main.cpp" "${CMAKE_SOURCE_DIR}/tools/engine-demo/DemoScene.cpp"
          "${CMAKE_SOURCE_DIR}/tools/engine-demo/DemoUi.cpp")
target_include_directories(engine-demo-web PRIVATE "${CMAKE_SOURCE_DIR}/tools/engine-demo")

# The game: the desktop's composition root on the web platform, installable and playable offline.
# ?bot turns the autoplay player on; ?log=debug (or ?verbose) shows the tracing in the console;
# ?dpr=full draws at the device's full pixel ratio.
pippath_web_program(pippath PAGE index.html TITLE "Pip Path" INSTALLABLE LIBRARY pippath_game OPTIONS bot log verbose dpr
  SOURCES "${PIPPATH_WEB_DIR}/game/main.cpp")
