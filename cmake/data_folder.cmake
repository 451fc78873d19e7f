# The build tree's data folder (shell/assets beside the game), run at every
# build: each file of the repository's assets/ linked into it, so that an
# edit there shows at once, beside what the build makes (the songs' samples,
# removed here when SAMPLES is off). An older build tree's link to the whole
# folder is replaced; links to files no longer there are removed.
#   cmake -DSOURCE=assets -DDEST=build/shell/assets -DSAMPLES=ON|OFF -DSTAMP=file -P data_folder.cmake
if(IS_SYMLINK "${DEST}")
  file(REMOVE "${DEST}")
endif()
file(MAKE_DIRECTORY "${DEST}")
file(GLOB have LIST_DIRECTORIES false "${DEST}/*")
foreach(f ${have})
  get_filename_component(n "${f}" NAME)
  if(IS_SYMLINK "${f}" AND NOT EXISTS "${f}")
    file(REMOVE "${f}")
  elseif(NOT SAMPLES AND n MATCHES "^song-.*\\.samples$")
    file(REMOVE "${f}" "${STAMP}")
  endif()
endforeach()
file(GLOB files LIST_DIRECTORIES false "${SOURCE}/*")
foreach(f ${files})
  get_filename_component(n "${f}" NAME)
  if(NOT EXISTS "${DEST}/${n}")
    file(CREATE_LINK "${f}" "${DEST}/${n}" SYMBOLIC)
  endif()
endforeach()
