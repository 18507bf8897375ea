# The Windows build's tests: GoogleTest built from Debian's sources (there is
# no MinGW package of it), and every test run under Wine through a small
# wrapper that keeps Wine's files in the build folder.
set(KORVEL_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for the Windows build")
if(NOT EXISTS ${KORVEL_GTEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "The Windows build's tests need GoogleTest's sources in ${KORVEL_GTEST_SOURCE} "
                      "(Debian package googletest), or -DKORVEL_TESTS=OFF")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${KORVEL_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# GoogleTest is built with its own flags, not the program's warnings-as-errors,
# and its headers count as system headers in the tests.
foreach(target gtest gtest_main)
  set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "")
  get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
  set_target_properties(${target} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${dirs}")
endforeach()
if(NOT TARGET GTest::gtest)
  add_library(GTest::gtest ALIAS gtest)
  add_library(GTest::gtest_main ALIAS gtest_main)
endif()

set(KORVEL_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
# The unit tests are listed when ctest runs, not at build time, so that the
# build needs no Wine.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
endif()

# The session and korvel-db scripts run the programs through the same wrapper
# (KORVEL_RUNNER); KORVEL_SYSTEM lets a session's setup skip what Windows
# cannot hold (links, FIFOs, unreadable files). Set on every test once all
# are defined.
function(korvel_windows_test_environment)
  get_property(tests DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY TESTS)
  if(tests)
    set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT "KORVEL_RUNNER=${CMAKE_CROSSCOMPILING_EMULATOR}"
                 "KORVEL_SYSTEM=windows" "WINEPREFIX=${KORVEL_WINEPREFIX}")
  endif()
  # Sessions marked drive-a point the prefix's drive A at their own folder:
  # one at a time.
  foreach(test IN LISTS tests)
    if(test MATCHES "^session(-cut)?\\.(.+)$" AND EXISTS ${CMAKE_SOURCE_DIR}/tests/sessions/${CMAKE_MATCH_2}/drive-a)
      set_property(TEST ${test} PROPERTY RESOURCE_LOCK wine-drive-a)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL korvel_windows_test_environment)
