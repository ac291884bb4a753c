# Installs the built project into WORK/prefix and builds and runs the host examples of
# examples/hosts against it as the README says: with CMake, with pkg-config and the compiler
# alone, and the Java one with javac and java. Each must show its notice and end by itself
# offscreen; started without a usable display platform, each must end with its own status and
# say how to choose another, not abort.
# -D BUILD_DIR, EXAMPLES, WORK and GENERATOR come from the test.
file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)

# Runs a command in `folder`; `expected` is its exit status. The output is left in `output`.
function(run what folder expected)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${folder} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT "${status}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}: exit status ${status}, not ${expected}\n${out}${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
  set(errors "${err}" PARENT_SCOPE)
endfunction()

function(expect what text part)
  string(FIND "${text}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: expected \"${part}\" in:\n${text}")
  endif()
endfunction()

# A display number far above those that X servers take.
set(number 4031)
set(no_display ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=WAYLAND_DISPLAY
    DISPLAY=:${number})
set(no_plugin ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=nosuchplatform)
set(offscreen ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen)

# Each host, offscreen: it gets the screen's request, the reply to its state map, and ends.
# Without a display platform: status 1 and the module's reason.
function(check_host what folder)
  run("${what}" ${folder} 0 ${offscreen} ${ARGN})
  expect("${what}" "${output}" "-> requestinitialstate")
  expect("${what}" "${output}" "<- NoticeScreen.setState ok")
  run("${what} where DISPLAY names no X server" ${folder} 1 ${no_display} ${ARGN})
  expect("${what} where DISPLAY names no X server" "${errors}"
         "\"xcb\": no X server answers on DISPLAY=\":${number}\"")
  expect("${what} where DISPLAY names no X server" "${errors}" "QT_QPA_PLATFORM=offscreen")
  run("${what} with a platform without a plugin" ${folder} 1 ${no_plugin} ${ARGN})
  expect("${what} with a platform without a plugin" "${errors}"
         "\"nosuchplatform\": no plugin of that name is installed")
endfunction()

run("cmake --install" ${BUILD_DIR} 0 ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# With CMake, from the build folder.
run("configuring the examples" ${EXAMPLES} 0 ${CMAKE_COMMAND} -S ${EXAMPLES} -B ${WORK}/cmake
    -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${prefix})
run("building the examples" ${EXAMPLES} 0 ${CMAKE_COMMAND} --build ${WORK}/cmake)
check_host("the C host built with CMake" ${WORK}/cmake ${WORK}/cmake/notice_c)
check_host("the C++ host built with CMake" ${WORK}/cmake ${WORK}/cmake/notice_cpp)

# With pkg-config and the compiler alone; the programs run without LD_LIBRARY_PATH.
file(MAKE_DIRECTORY ${WORK}/pkg-config)
run("building with pkg-config" ${WORK}/pkg-config 0 ${CMAKE_COMMAND} -E env PREFIX=${prefix}
    sh ${EXAMPLES}/build-with-pkg-config.sh)
check_host("the C host built with pkg-config" ${WORK}/pkg-config ${WORK}/pkg-config/notice_c)
check_host("the C++ host built with pkg-config" ${WORK}/pkg-config ${WORK}/pkg-config/notice_cpp)

# Java, with the installed jar alone on the class path.
find_program(JAVAC javac)
if(JAVAC)
  file(MAKE_DIRECTORY ${WORK}/java)
  check_host("the Java host" ${WORK}/java ${CMAKE_COMMAND} -E env PREFIX=${prefix}
             sh ${EXAMPLES}/run-java.sh)
endif()
