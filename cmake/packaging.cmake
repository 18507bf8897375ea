# Release archives, made by `cmake --build BUILD --target package` (CPack):
#
#   Windows build  korvel-VERSION-windows-x86_64.zip  one folder with korvel.exe,
#                  korvel-db.exe, the sample database in sample\, README, licences
#   Linux build    korvel-VERSION-linux-x86_64.tar.gz  bin/, the manual pages,
#                  the sample database and the documents under share/
#
# The archives hold what the install rules install; the rules of the Windows
# build keep everything in one folder, so that a user who unpacks it starts the
# program on the sample with `..\korvel.exe` from the sample folder.
include(GNUInstallDirs)

set(KORVEL_DOCUMENTS ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/THIRD-PARTY.md)
file(GLOB KORVEL_SAMPLE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/sample/*)
file(GLOB KORVEL_MAN_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/man/*.1)
if(WIN32)
  install(TARGETS korvel korvel-db RUNTIME DESTINATION .)
  install(FILES ${KORVEL_SAMPLE_FILES} DESTINATION sample)
  install(FILES ${KORVEL_DOCUMENTS} DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(KORVEL_PACKAGE_SYSTEM windows-x86_64)
else()
  install(TARGETS korvel korvel-db RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${KORVEL_SAMPLE_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/korvel/sample)
  install(FILES ${KORVEL_DOCUMENTS} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  if(KORVEL_MAN_PAGES)
    install(FILES ${KORVEL_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
  set(CPACK_GENERATOR TGZ)
  string(TOLOWER "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" KORVEL_PACKAGE_SYSTEM)
endif()

set(CPACK_PACKAGE_NAME korvel)
set(CPACK_PACKAGE_VENDOR "the KORVEL developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Interactive console program for cross-cultural research databases")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_FILE_NAME korvel-${PROJECT_VERSION}-${KORVEL_PACKAGE_SYSTEM})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
