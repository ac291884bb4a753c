# The Wine prefix that the cross build's tests run in (TALVEK_WINE_PREFIX, named by the toolchain
# file): made here, once per build folder, so that no test pays for (or races on) the first start,
# which takes some seconds.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  message(WARNING "No Wine found: the Windows programs build, but their tests can't run here "
                  "(scripts/install-deps --windows installs it)")
  return()
endif()
if(NOT EXISTS ${TALVEK_WINE_PREFIX}/system.reg)
  message(STATUS "Making the Wine prefix ${TALVEK_WINE_PREFIX}")
  execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init
                  RESULT_VARIABLE wine_result OUTPUT_QUIET ERROR_QUIET TIMEOUT 300)
  # wineboot returns before the prefix is written whole; the server's end waits for it.
  get_filename_component(wine_dir ${TALVEK_WINE} DIRECTORY)
  find_program(TALVEK_WINESERVER NAMES wineserver64 wineserver PATHS ${wine_dir}
               NO_CMAKE_FIND_ROOT_PATH)
  if(TALVEK_WINESERVER)
    execute_process(COMMAND env WINEPREFIX=${TALVEK_WINE_PREFIX} ${TALVEK_WINESERVER} --wait
                    TIMEOUT 300)
  endif()
  if(NOT wine_result EQUAL 0 OR NOT EXISTS ${TALVEK_WINE_PREFIX}/system.reg)
    message(FATAL_ERROR "Wine could not make its prefix ${TALVEK_WINE_PREFIX}")
  endif()
endif()
