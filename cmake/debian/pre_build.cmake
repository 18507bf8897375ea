# Run by CPack after it installed the files into its staging folder and
# before it packs them: the archive gets README.txt at its top; the Debian
# package has the manual pages compressed, as Debian keeps them (man reads
# them either way).
if(CPACK_GENERATOR STREQUAL "TGZ" AND CPACK_KORVEL_RELEASE_README)
  file(COPY "${CPACK_KORVEL_RELEASE_README}" DESTINATION "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
elseif(CPACK_GENERATOR STREQUAL "DEB")
  file(GLOB_RECURSE pages "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/man1/*.1")
  foreach(page IN LISTS pages)
    execute_process(COMMAND gzip -9 -n -f "${page}" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "gzip ${page} failed")
    endif()
  endforeach()
endif()
