# Writes the service worker (sw.js) of a web build: the template with the build's file list and
# a build id made from their contents, so any change to a file gives a new worker and cache.
# Rewrites sw.js only when it changes.
#   cmake -DWEB_DIR=<build> -DTEMPLATE=<web/sw.js> -DFILES=index.html,pippath.js,... -P WebServiceWorker.cmake
string(REPLACE "," ";" FILES "${FILES}")
set(digests "")
set(list "")
foreach(file IN LISTS FILES)
  if(NOT EXISTS "${WEB_DIR}/${file}")
    message(FATAL_ERROR "service worker: ${WEB_DIR}/${file} is missing")
  endif()
  file(SHA256 "${WEB_DIR}/${file}" digest)
  string(APPEND digests "${file}:${digest}\n")
  if(list)
    string(APPEND list ", ")
  endif()
  string(APPEND list "'${file}'")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING "${build}" 0 16 PIPPATH_BUILD_ID)
set(PIPPATH_BUILD_FILES "${list}")
configure_file("${TEMPLATE}" "${WEB_DIR}/sw.js" @ONLY)
