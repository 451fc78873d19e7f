# trotamapa_layer(<name> [FOLDERS <sub-folders>...] DEPS <libs...>): a static
# library of every .cpp in the current folder and in the sub-folders named
# (tests and tools live elsewhere), with the project's warnings and include
# root.
function(trotamapa_layer name)
  cmake_parse_arguments(L "" "" "FOLDERS;DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(folder ${L_FOLDERS})
    file(GLOB more CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND srcs ${more})
  endforeach()
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  add_library(trotamapa_${name} STATIC ${srcs})
  target_link_libraries(trotamapa_${name} PUBLIC trotamapa_flags ${L_DEPS})
endfunction()
