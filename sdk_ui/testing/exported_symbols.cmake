# Checks that the shared library's dynamic symbols are the functions of the public header, all of
# them and nothing else. -D LIBRARY (the built library), HEADERS (the public headers) and NM come
# from the test.
execute_process(COMMAND ${NM} -D --defined-only --format=posix ${LIBRARY}
  RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed (${status}): ${errors}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(exported)
foreach(line ${lines})
  string(REGEX REPLACE " .*" "" symbol "${line}")
  list(APPEND exported ${symbol})
endforeach()
list(SORT exported)

set(declarations)
foreach(header_file ${HEADERS})
  file(READ ${header_file} header)
  string(REGEX MATCHALL "SDKUI_API[^;(]*[ *](sdkui_[a-z_]+)\\(" found "${header}")
  list(APPEND declarations ${found})
endforeach()
set(declared)
foreach(declaration ${declarations})
  string(REGEX REPLACE ".*[ *](sdkui_[a-z_]+)\\($" "\\1" name "${declaration}")
  list(APPEND declared ${name})
endforeach()
list(SORT declared)

if(NOT declared)
  message(FATAL_ERROR "no SDKUI_API functions found in ${HEADERS}")
endif()
if(NOT exported STREQUAL declared)
  set(extra ${exported})
  list(REMOVE_ITEM extra ${declared})
  set(missing ${declared})
  list(REMOVE_ITEM missing ${exported})
  list(LENGTH extra extra_count)
  message(FATAL_ERROR "the library's dynamic symbols are not the header's functions\n"
                      "exported but not declared (${extra_count}): ${extra}\n"
                      "declared but not exported: ${missing}")
endif()
list(LENGTH exported count)
message(STATUS "${count} symbols, all of them the header's functions")
