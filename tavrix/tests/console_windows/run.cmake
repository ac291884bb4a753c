# The Windows program on a console: run under Wine on a terminal (script gives it one), it writes
# the console UTF-16, so a name in Cyrillic shows as written, where the console's code page would
# show it as other characters.
#   cmake -DEMULATOR=... -DPROGRAM=tavrix.exe -DWORK=folder -P run.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(name "русский")
file(WRITE "${WORK}/${name}.txt" "[A] x\n[END]\n")
find_program(SCRIPT script REQUIRED)
string(REPLACE ";" " " emulator "${EMULATOR}")
execute_process(COMMAND ${SCRIPT} -qec "${emulator} '${PROGRAM}' ${name}.txt" /dev/null
                WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE shown ERROR_VARIABLE shown
                RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0 AND shown MATCHES "failed to create pseudo-terminal")
  # A machine without terminals to hand out (a container without /dev/pts) cannot show it.
  message(STATUS "skipped: this machine gives no pseudo-terminal")
  return()
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the compile on a terminal ended with ${status}:\n${shown}")
endif()
string(FIND "${shown}" "Converting ${name}.txt -> ${name}.wlt" at)
if(at LESS 0)
  message(FATAL_ERROR "the console does not show the name as written:\n${shown}")
endif()
if(NOT EXISTS "${WORK}/${name}.wlt")
  message(FATAL_ERROR "${name}.wlt was not written")
endif()
