# Installs the built project into WORK/prefix, builds the hosts beside it against the installed
# package, once with CMake and once with pkg-config and the compiler alone, and runs them.
# -D BUILD_DIR, SOURCE, WORK, GENERATOR and CXX come from the test.
file(REMOVE_RECURSE ${WORK})

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK}/prefix)
run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

run("configuring the hosts" ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/build -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix})
run("building the hosts" ${CMAKE_COMMAND} --build ${WORK}/build)
run("the C host" ${WORK}/build/installed_host)
run("the C++ host built with CMake" ${WORK}/build/cpp_host)

# pkg-config finds the package from its own folder, wherever the prefix is.
file(GLOB pc_dirs ${prefix}/lib*/pkgconfig ${prefix}/lib/*/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "${pc_dirs}")
run("pkg-config" pkg-config --cflags --libs sdkui-cpp)
string(STRIP "${output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run("building the C++ host with pkg-config" ${CXX} ${SOURCE}/cpp_host.cpp ${flags}
    -o ${WORK}/cpp_host_pc)
set(ENV{LD_LIBRARY_PATH} "${prefix}/lib")
run("the C++ host built with pkg-config" ${WORK}/cpp_host_pc)
