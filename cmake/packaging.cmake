# Release archives, made by `cmake --build BUILD --target package` (CPack):
#
#   Windows build  korvel-VERSION-windows-x86_64.zip  one folder with korvel.exe,
#                  korvel-db.exe, the sample database in sample\, README.txt
#                  (what the build needs and lacks), README.md with docs\ and
#                  database\FORMAT.md, licences
#   Linux build    korvel-VERSION-linux-x86_64.tar.gz  README.txt (what the
#                  build needs and lacks), bin/, the manual pages, the sample
#                  database and the documents under share/
#                  korvel_VERSION_ARCH.deb (where dpkg-dev is installed): the
#                  same files under /usr, the manual pages compressed, the
#                  licence in /usr/share/doc/korvel/copyright, and the
#                  dependencies that dpkg-shlibdeps finds in the programs
#
# The archives hold what the install rules install; the rules of the Windows
# build keep everything in one folder, so that a user who unpacks it starts the
# program on the sample with `..\korvel.exe` from the sample folder.
include(GNUInstallDirs)

set(KORVEL_DOCUMENTS ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/THIRD-PARTY.md)
file(GLOB KORVEL_SAMPLE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/sample/*)
file(GLOB KORVEL_MAN_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/man/*.1)
# The pages the README leads to, installed beside it in the same folders as in
# the source tree, so that its links work where it is read.
file(GLOB KORVEL_DOC_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/*.md ${CMAKE_SOURCE_DIR}/docs/*.png)
set(KORVEL_FORMAT_PAGE ${CMAKE_SOURCE_DIR}/database/FORMAT.md)
if(WIN32)
  install(TARGETS korvel korvel-db RUNTIME DESTINATION .)
  install(FILES ${KORVEL_SAMPLE_FILES} DESTINATION sample)
  install(FILES ${KORVEL_DOCUMENTS} DESTINATION .)
  install(FILES ${KORVEL_DOC_PAGES} DESTINATION docs)
  install(FILES ${KORVEL_FORMAT_PAGE} DESTINATION database)
  # README.txt with CR LF line ends, as Windows editors expect.
  configure_file(${CMAKE_SOURCE_DIR}/cmake/release/README-windows.txt.in ${CMAKE_BINARY_DIR}/release/README.txt
                 @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_BINARY_DIR}/release/README.txt DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(KORVEL_PACKAGE_SYSTEM windows-x86_64)
else()
  install(TARGETS korvel korvel-db RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${KORVEL_SAMPLE_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/korvel/sample)
  install(FILES ${KORVEL_DOCUMENTS} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${KORVEL_DOC_PAGES} DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
  install(FILES ${KORVEL_FORMAT_PAGE} DESTINATION ${CMAKE_INSTALL_DOCDIR}/database)
  if(KORVEL_MAN_PAGES)
    install(FILES ${KORVEL_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
  install(FILES ${CMAKE_SOURCE_DIR}/cmake/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
  set(CPACK_GENERATOR TGZ)
  string(TOLOWER "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" KORVEL_PACKAGE_SYSTEM)

  # The README at the top of the archive: the shared libraries this build
  # was linked with, and what it was built without.
  set(KORVEL_DEB_ARCHITECTURE amd64)
  find_program(KORVEL_DPKG dpkg)
  if(KORVEL_DPKG)
    execute_process(COMMAND ${KORVEL_DPKG} --print-architecture OUTPUT_VARIABLE KORVEL_DEB_ARCHITECTURE
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  set(needs "")
  set(packages "")
  set(lacks "")
  if(KORVEL_HAVE_LIBEDIT)
    string(APPEND needs "\n    libedit (Debian package libedit2): line editing of answers")
    list(APPEND packages libedit2)
  else()
    string(APPEND lacks "  - No line editing: this build was made without libedit; answers are read\n    as plain lines.\n")
  endif()
  if(READSTAT_INCLUDE_DIR AND READSTAT_LIBRARY)
    string(APPEND needs "\n    ReadStat (Debian package libreadstat1): SPSS, Stata and SAS files")
    list(APPEND packages libreadstat1)
  else()
    string(APPEND lacks "  - No SPSS, Stata and SAS files: this build was made without ReadStat.\n")
  endif()
  if(packages)
    list(JOIN packages " " packages)
    set(KORVEL_RELEASE_NEEDS ", and these shared libraries:${needs}
  Without them the programs do not start (\"error while loading shared
  libraries\"). On Debian and Ubuntu:

    sudo apt-get install ${packages}

  The Debian package of this release installs them itself:

    sudo apt-get install ./korvel_${PROJECT_VERSION}_${KORVEL_DEB_ARCHITECTURE}.deb")
  else()
    set(KORVEL_RELEASE_NEEDS ". It needs no other library.")
  endif()
  if(NOT lacks)
    set(lacks "  Nothing that the other builds have: this build has line editing and SPSS,\n  Stata and SAS files. (The Windows build has neither.)\n")
  endif()
  set(KORVEL_RELEASE_LACKS "${lacks}")
  configure_file(${CMAKE_SOURCE_DIR}/cmake/release/README-linux.txt.in ${CMAKE_BINARY_DIR}/release/README.txt @ONLY)
  # The README stands at the top of the archive only; the Debian package has
  # no top (CPACK_PRE_BUILD_SCRIPTS put it there for the archive).
  set(CPACK_KORVEL_RELEASE_README ${CMAKE_BINARY_DIR}/release/README.txt)

  # The Debian package, where dpkg-deb and dpkg-shlibdeps are there to make it.
  find_program(KORVEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
  find_program(KORVEL_DPKG_DEB dpkg-deb)
  if(KORVEL_DPKG_SHLIBDEPS AND KORVEL_DPKG_DEB)
    list(APPEND CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_SECTION science)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "the KORVEL developers <korvel@localhost>")
    # Under the summary line (CPACK_PACKAGE_DESCRIPTION_SUMMARY); the files go
    # under /usr, CPack's default for a Debian package.
    set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
        "KORVEL works on coded data about a sample of societies and their coded
characteristics: it maps, tabulates, recodes and lists codebooks and
bibliographies. korvel-db imports CLDF datasets and SPSS, Stata and SAS
files, checks, exports and searches databases. A sample database is in
/usr/share/korvel/sample (korvel --sample DIR copies it).")
  else()
    message(STATUS "dpkg-shlibdeps not found (Debian package dpkg-dev): the package target writes no .deb")
  endif()
  set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/debian/pre_build.cmake)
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
