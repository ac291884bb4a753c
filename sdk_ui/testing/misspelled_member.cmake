# A host's struct of <sdkui/sdkui_screens.hpp> with a misspelled member does not compile, and the
# compiler's message names it; the same struct spelled right compiles, without a warning.
# -D CXX, INCLUDES (a list) and WORK come from the test.
file(MAKE_DIRECTORY ${WORK})
set(flags -std=c++20 -fsyntax-only -Wall -Wextra -Werror)
foreach(folder ${INCLUDES})
  list(APPEND flags -I${folder})
endforeach()

function(compile name member out_status out_text)
  file(WRITE ${WORK}/${name}.cpp "#include <sdkui/sdkui_screens.hpp>\n"
       "int main() {\n"
       "  const auto state = sdkui::screens::NoticeScreen{.heading = \"Update ready\",\n"
       "                                                 .${member} = \"restart\"}.state();\n"
       "  return state.isNull() ? 1 : 0;\n"
       "}\n")
  execute_process(COMMAND ${CXX} ${flags} ${WORK}/${name}.cpp RESULT_VARIABLE status
                  OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(${out_status} ${status} PARENT_SCOPE)
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

compile(right button1action status text)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the struct spelled right does not compile:\n${text}")
endif()
compile(misspelled buton1action status text)
if(status EQUAL 0)
  message(FATAL_ERROR "a misspelled member compiled")
endif()
if(NOT text MATCHES "buton1action")
  message(FATAL_ERROR "the compiler's message does not name the misspelled member:\n${text}")
endif()
