# Cross-compiles the Windows build (x86_64) with MinGW-w64 from Debian's
# g++-mingw-w64-x86-64-posix:
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# The programs are linked statically (the C++ runtime and winpthreads
# included), so they need no DLL beside them but the system's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KORVEL_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KORVEL_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KORVEL_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KORVEL_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KORVEL_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Header-only libraries of this machine (Boost, Eigen) serve the Windows build
# as they are. Only their own folders are made visible, through links under a
# root that the package searches take: the machine's /usr/include as a whole
# holds the Linux C library's headers, which must not reach MinGW.
set(KORVEL_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
foreach(target /usr/include/boost /usr/include/eigen3 /usr/share/eigen3)
  set(link ${KORVEL_HOST_HEADERS}${target})
  if(EXISTS ${target} AND NOT EXISTS ${link})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${target} ${link} SYMBOLIC)
  endif()
endforeach()
list(APPEND CMAKE_FIND_ROOT_PATH ${KORVEL_HOST_HEADERS})
# Boost's own CMake files sit in the machine's library folder; its headers
# are found by CMake's search for them instead.
set(Boost_NO_BOOST_CMAKE ON)
set(BOOST_INCLUDEDIR ${KORVEL_HOST_HEADERS}/usr/include)
