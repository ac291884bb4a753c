# Configures the project of each case and checks how the call ends: with the message that names
# the fault, or with each tool given its own options in the source's own folder. The stand-in
# tools append their working folder and words to WORK/words. -D SOURCE, WORK, FUNCTION and
# GENERATOR come from the test.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(recorder ${WORK}/recorder)
file(WRITE ${recorder} "#!/bin/sh\necho \"$(basename \"$PWD\"): $*\" >>'${WORK}/words'\n")
file(CHMOD ${recorder} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(configure case)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/${case} -G ${GENERATOR}
                          -DCASE=${case} -DFUNCTION=${FUNCTION} -DRECORDER=${recorder}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(status ${status} PARENT_SCOPE)
  set(output "${out}" PARENT_SCOPE)
endfunction()

# Each wrong call stops the configuration with its message.
set(faults
    "out|-out cannot stand in OPTIONS"
    "reference|--reference=texts/english.txt cannot stand in OPTIONS"
    "unknown|-q in OPTIONS is no option of tavrix"
    "value|-bytes in OPTIONS needs its value"
    "sources|no SOURCES"
    "same_name|a source named english is compiled in .*/out/english already")
foreach(fault ${faults})
  string(REPLACE "|" ";" fault "${fault}")
  list(GET fault 0 case)
  list(GET fault 1 message)
  configure(${case})
  string(REGEX REPLACE "\n *" " " said "${output}")
  if(status EQUAL 0 OR NOT said MATCHES "tavrix_add_texts\\([a-z]+\\): ${message}")
    message(FATAL_ERROR "${case}: the configuration should stop with \"${message}\":\n${output}")
  endif()
endforeach()

# The options go where they belong: the checker's behind "--" to tavcheck alone, -f to tavrix
# alone, -j first for tavrix, the reference and the metrics with their paths.
configure(options)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "options: the configuration failed:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/options RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "options: the build failed:\n${out}")
endif()
file(READ ${WORK}/words words)
set(texts ${SOURCE}/texts)
foreach(name english french)
  # Each source in the target's folder of its own; tavrix given the names from there.
  set(folder ${WORK}/options/texts/${name})
  file(RELATIVE_PATH metrics ${folder} ${texts}/metrics.txt)
  file(RELATIVE_PATH source ${folder} ${texts}/${name}.txt)
  string(CONCAT check "${name}: -r -bytes 2 --werror --error=missing-key -names -j ${texts}/metrics.txt "
            "--reference ${texts}/english.txt ${texts}/${name}.txt\n")
  string(CONCAT compile "${name}: -j ${metrics} -f used.txt -r -bytes 2 -names -out ${name}.wlt "
              "${source}\n")
  foreach(expected "${check}" "${compile}")
    string(FIND "${words}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "options: the tools were not given\n${expected}but\n${words}")
    endif()
  endforeach()
endforeach()
