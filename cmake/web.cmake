# The browser edition, built with emcmake (tools/web/build): the libraries
# come from TROTAMAPA_WEB_DEPS (tools/web/build-deps, from Debian's source
# packages) and are linked by path; the program is the page, its script, its
# WebAssembly and its data package in site/.
set(TROTAMAPA_WEB_DEPS "${PROJECT_BINARY_DIR}/deps" CACHE PATH "Libraries built by tools/web/build-deps")
set(TROTAMAPA_BACKENDS "web;headless" CACHE STRING "Back ends built into the program" FORCE)
set(TROTAMAPA_TESTS OFF CACHE BOOL "" FORCE)
set(TROTAMAPA_BENCH OFF CACHE BOOL "" FORCE)
# Exceptions end the program's sessions (QuitRequested, FatalError).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

function(trotamapa_web_library name lib)
  add_library(${name} STATIC IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${TROTAMAPA_WEB_DEPS}/lib/${lib}
    INTERFACE_INCLUDE_DIRECTORIES "${TROTAMAPA_WEB_DEPS}/include;${TROTAMAPA_WEB_DEPS}/include/libbinio"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
trotamapa_web_library(web_z libz.a)
trotamapa_web_library(web_binio libbinio.a)
trotamapa_web_library(PkgConfig::ADPLUG libadplug.a web_binio)
trotamapa_web_library(GIF::GIF libgif.a)
trotamapa_web_library(PNG::PNG libpng.a web_z)

# The executable as the site: index.html from tools/web/shell.html with
# tools/web/page.js, the data files packed beside it, and the screenshots
# the software centre's entry names.
function(trotamapa_web_site target)
  set(site ${PROJECT_BINARY_DIR}/site)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX .html RUNTIME_OUTPUT_DIRECTORY ${site})
  set(web ${PROJECT_SOURCE_DIR}/tools/web)
  target_link_options(${target} PRIVATE
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=131072 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
    -sEXIT_RUNTIME=1 -sENVIRONMENT=web -sMINIFY_HTML=0 -lidbfs.js
    --shell-file ${web}/shell.html --pre-js ${web}/page.js
    --preload-file ${PROJECT_SOURCE_DIR}/assets@/assets --exclude-file "*.md")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/shell.html ${web}/page.js
    ${web}/sw.js ${web}/manifest.webmanifest)
  file(GLOB assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${assets})
  set(golden ${PROJECT_SOURCE_DIR}/tests/golden)
  set(icons ${PROJECT_SOURCE_DIR}/packaging/icons/hicolor)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/capturas
    COMMAND ${CMAKE_COMMAND} -E copy ${golden}/shell/menu.png ${site}/capturas/menu.png
    COMMAND ${CMAKE_COMMAND} -E copy ${golden}/game/question.png ${site}/capturas/pregunta.png
    COMMAND ${CMAKE_COMMAND} -E copy ${golden}/travel/flight_map.png ${site}/capturas/vuelo.png
    # The sources' notices and licences, linked from the page.
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/licencias.txt ${site}/licencias.txt
    # Installable and offline: the manifest, its icons, the service worker.
    COMMAND ${CMAKE_COMMAND} -E copy ${web}/manifest.webmanifest ${web}/sw.js ${site}
    COMMAND ${CMAKE_COMMAND} -E copy ${icons}/192x192/apps/trotamapa.png ${site}/icono-192.png
    COMMAND ${CMAKE_COMMAND} -E copy ${icons}/512x512/apps/trotamapa.png ${site}/icono-512.png
    # Compressed twins, which tools/web/serve.js (and many web servers) send
    # to a browser that takes gzip.
    COMMAND gzip -9 -k -f -n ${site}/index.html ${site}/index.js ${site}/index.wasm ${site}/index.data)
endfunction()
