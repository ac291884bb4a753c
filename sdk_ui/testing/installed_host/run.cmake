# Installs the built project into WORK/prefix, builds the host beside it against the installed
# package and runs it. -D BUILD_DIR, SOURCE, WORK and GENERATOR come from the test.
file(REMOVE_RECURSE ${WORK})

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}")
  endif()
endfunction()

run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK}/prefix)
run("configuring the host" ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/build -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${WORK}/prefix)
run("building the host" ${CMAKE_COMMAND} --build ${WORK}/build)
run("the host" ${WORK}/build/installed_host)
