# Warnings and sanitizers shared by every target of the project.
add_library(trotamapa_flags INTERFACE)
target_compile_options(trotamapa_flags INTERFACE -Wall -Wextra -Wpedantic)
target_include_directories(trotamapa_flags INTERFACE ${PROJECT_SOURCE_DIR})
if(TROTAMAPA_SANITIZE)
  target_compile_options(trotamapa_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(trotamapa_flags INTERFACE -fsanitize=address,undefined)
endif()

# trotamapa_layer(<name> DEPS <libs...>): a static library of every .cpp in
# the current folder (tests and tools live elsewhere).
function(trotamapa_layer name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(trotamapa_${name} STATIC ${srcs})
  target_link_libraries(trotamapa_${name} PUBLIC trotamapa_flags ${L_DEPS})
endfunction()
