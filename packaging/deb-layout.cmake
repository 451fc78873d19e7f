# Run by cpack on the staged package before it is packed: Debian keeps
# games in /usr/games. The game finds its data relative to its own
# directory, which is the same from bin/ and from games/.
file(GLOB stage LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr" "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr")
foreach(usr ${stage})
  if(EXISTS "${usr}/bin/trotamapa")
    file(MAKE_DIRECTORY "${usr}/games")
    file(RENAME "${usr}/bin/trotamapa" "${usr}/games/trotamapa")
    file(GLOB left "${usr}/bin/*")
    if(NOT left)
      file(REMOVE_RECURSE "${usr}/bin")
    endif()
  endif()
endforeach()
