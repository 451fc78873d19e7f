# Warnings and sanitizers shared by every target of the project.
add_library(trotamapa_flags INTERFACE)
target_compile_options(trotamapa_flags INTERFACE -Wall -Wextra -Wpedantic)
target_include_directories(trotamapa_flags INTERFACE ${PROJECT_SOURCE_DIR})
if(TROTAMAPA_SANITIZE)
  target_compile_options(trotamapa_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(trotamapa_flags INTERFACE -fsanitize=address,undefined)
endif()
