# What the browser build uses in place of the desktop's find_package results. The header-only
# libraries come from the system's include folder through a folder of links, so the
# cross-compiler never sees the host's C library headers. SDL2, SDL2_mixer, desktop OpenGL,
# libcurl, zlib and threads have no place here: the browser platform stands in for them.
set(PIPPATH_WEB_INCLUDE "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${PIPPATH_WEB_INCLUDE}")
foreach(entry glm nlohmann fmt stb)
  if(NOT EXISTS "/usr/include/${entry}")
    message(FATAL_ERROR "/usr/include/${entry} is missing: the browser build needs the host's header-only ${entry} (scripts/setup installs it)")
  endif()
  file(CREATE_LINK "/usr/include/${entry}" "${PIPPATH_WEB_INCLUDE}/${entry}" SYMBOLIC)
endforeach()

add_library(pippath_web_headers INTERFACE)
target_include_directories(pippath_web_headers SYSTEM INTERFACE "${PIPPATH_WEB_INCLUDE}" "${PIPPATH_WEB_INCLUDE}/stb")
# fmt is compiled into each source that formats (no prebuilt library for this target).
target_compile_definitions(pippath_web_headers INTERFACE FMT_HEADER_ONLY)
add_library(glm::glm ALIAS pippath_web_headers)
add_library(fmt::fmt ALIAS pippath_web_headers)
add_library(nlohmann_json::nlohmann_json ALIAS pippath_web_headers)

# Where the program finds its files inside the browser's virtual file system (the preloaded
# package built by web/build.sh).
set(PIPPATH_ASSETS_DIR "/assets")
set(PIPPATH_FONT "/fonts/DejaVuSans.ttf")
