# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix: the
# thread model that std::thread and std::jthread need); the tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TALVEK_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TALVEK_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TALVEK_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TALVEK_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TALVEK_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs of the build (the tests, and the discovery of the tests in each) run under Wine,
# in a prefix of the build folder's own, made once when the build is configured (cmake/wine.cmake).
find_program(TALVEK_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(TALVEK_WINE)
  set(TALVEK_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  # No debugging chatter, no offer to install .NET or HTML support into the prefix, and Linux
  # file names in UTF-8 whatever the environment's locale (in the C locale Wine finds no file
  # whose name is outside ASCII).
  set(CMAKE_CROSSCOMPILING_EMULATOR
      env WINEPREFIX=${TALVEK_WINE_PREFIX} WINEDEBUG=-all
      WINEDLLOVERRIDES=mscoree,mshtml= LC_ALL=C.UTF-8 ${TALVEK_WINE})
endif()
