# Installs the tools of the built project (the component Tavrix) into WORK/prefix and builds the
# game's texts beside it against the installed package, with ninja and with make, four languages
# with -j4 each time. Then it checks that a language is compiled again only when its source or a
# tool changes, and that a changed "~" token fails the build with tavcheck's line and caret
# before tavrix runs. Each compile appends one time stamp to the log of its language's folder, so
# the stamps count the compiles. -D BUILD_DIR, SOURCE, WORK and GENERATOR come from the test.
file(REMOVE_RECURSE ${WORK})

# run(WHAT COMMAND...): runs the command, which must succeed; its output in `output`.
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

set(languages english french german spanish)

# expect_compiles(BUILD WHAT COUNT...): language i has been compiled COUNT i times in BUILD.
function(expect_compiles build what)
  set(counts ${ARGN})
  foreach(language ${languages})
    list(POP_FRONT counts expected)
    set(folder ${build}/languages/${language})
    foreach(file ${language}.wlt ${language}.alp block_sizes.txt longest_strings.txt log)
      if(NOT EXISTS ${folder}/${file})
        message(FATAL_ERROR "${what}: ${folder}/${file} was not written")
      endif()
    endforeach()
    file(STRINGS ${folder}/log stamps REGEX "^------ .* ------$")
    list(LENGTH stamps compiles)
    if(NOT compiles EQUAL expected)
      message(FATAL_ERROR "${what}: ${language} compiled ${compiles} times, not ${expected}")
    endif()
  endforeach()
endfunction()

# A file changed at once may get the time stamp of what was written a moment before (the system
# stamps files with a coarse clock): each change waits a little, so that it is seen.
function(change_stamp file)
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.05)
  file(TOUCH ${file})
endfunction()

set(prefix ${WORK}/prefix)
run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component Tavrix)
file(GLOB config ${prefix}/lib*/cmake/Tavrix/TavrixConfig.cmake)
foreach(file ${prefix}/bin/tavrix ${prefix}/bin/tavcheck ${prefix}/bin/wltdump ${config})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()

set(generators ${GENERATOR})
find_program(MAKE_PROGRAM make)
if(MAKE_PROGRAM AND NOT GENERATOR STREQUAL "Unix Makefiles")
  list(APPEND generators "Unix Makefiles")
endif()
set(turn 0)
foreach(generator ${generators})
  math(EXPR turn "${turn} + 1")
  set(project ${WORK}/project-${turn})
  set(build ${WORK}/build-${turn})
  file(COPY ${SOURCE}/ DESTINATION ${project} PATTERN run.cmake EXCLUDE)
  run("configuring with ${generator}" ${CMAKE_COMMAND} -S ${project} -B ${build}
      -G ${generator} -DCMAKE_PREFIX_PATH=${prefix})
  set(build_command ${CMAKE_COMMAND} --build ${build} --parallel 4)

  run("building with ${generator}" ${build_command})
  if(NOT output MATCHES "file: [0-9]+ bytes, key width 4")
    message(FATAL_ERROR "${generator}: the installed wltdump did not read english.wlt:\n${output}")
  endif()
  expect_compiles(${build} "${generator}, first build" 1 1 1 1)
  run("building again with ${generator}" ${build_command})
  expect_compiles(${build} "${generator}, nothing changed" 1 1 1 1)
  change_stamp(${project}/french.txt)
  run("building a changed source with ${generator}" ${build_command})
  expect_compiles(${build} "${generator}, french.txt changed" 1 2 1 1)
  change_stamp(${prefix}/bin/tavrix)
  run("building with a changed tavrix with ${generator}" ${build_command})
  expect_compiles(${build} "${generator}, tavrix changed" 2 3 2 2)

  # A translator changes a token: the build fails at the check, which shows where.
  file(READ ${project}/german.txt text)
  string(REPLACE "~1~" "~2~" text "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.05)
  file(WRITE ${project}/german.txt "${text}")
  execute_process(COMMAND ${build_command} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(status EQUAL 0)
    message(FATAL_ERROR "${generator}: a changed token did not fail the build:\n${out}")
  endif()
  set(finding "german\\.txt:8:22: error: \"~\" tokens differ from the reference's [^\n]*\\[tokens\\]")
  set(line "\n    8 \\| \\[SCORE\\]      Punkte: ~2~\n")
  set(caret "      \\|                      \\^\n")
  if(NOT out MATCHES "${finding}${line}${caret}")
    message(FATAL_ERROR "${generator}: the build did not show the token at its line:\n${out}")
  endif()
  expect_compiles(${build} "${generator}, token changed" 2 3 2 2)
endforeach()
