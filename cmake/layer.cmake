# trotamapa_layer(<name> DEPS <libs...>): a static library of every .cpp in
# the current folder (tests and tools live elsewhere), with the project's
# warnings and include root.
function(trotamapa_layer name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  add_library(trotamapa_${name} STATIC ${srcs})
  target_link_libraries(trotamapa_${name} PUBLIC trotamapa_flags ${L_DEPS})
endfunction()
