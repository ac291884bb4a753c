# tavrix_add_texts(TARGET SOURCES src... [OPTIONS word...] [METRICS file] [REFERENCE file]
#                  [OUTPUT_DIRECTORY dir])
#
# Adds the target TARGET (built by default) that checks each source with tavcheck and then
# compiles it with tavrix. Each source gets a folder of its own under OUTPUT_DIRECTORY (the
# current binary folder's TARGET folder unless given), named after the source up to its first ".",
# where tavrix runs: english.txt gives english/english.wlt, with english.alp, block_sizes.txt,
# longest_strings.txt and the log beside it, so that the reports of two languages never meet.
#
#   SOURCES           the text sources (relative to the current source folder)
#   OPTIONS           tavrix's options for every source: -r, -n, -names, -bytes N and -key N go to
#                     tavcheck too, -f USED to tavrix alone (USED is written in the source's
#                     folder); words that begin with "--" go to tavcheck alone and take their
#                     value in the same word (--error=missing-key, --max-growth=2, --werror)
#   METRICS           the Japanese metrics file: tavrix -j and tavcheck -j
#   REFERENCE         the source the others are translated from: tavcheck --reference
#   OUTPUT_DIRECTORY  where the sources' folders are made (relative to the current binary folder)
#
# A check that finds an error fails the build with tavcheck's own messages (each with its source
# line and a caret), and the source is not compiled; a stop of tavrix fails it with tavrix's. A
# source is checked and compiled again when it, the reference, the metrics file or one of the two
# tools changes, and each source is a step of its own, so ninja and make run them in parallel.
# The target's property TAVRIX_WLT_FILES lists the compiled files.
#
# The tools are the targets Tavrix::tavrix and Tavrix::tavcheck: the imported ones of the package
# Tavrix, or the tree's own when it is built with them.
include_guard(GLOBAL)

function(tavrix_add_texts target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "METRICS;REFERENCE;OUTPUT_DIRECTORY" "SOURCES;OPTIONS")
  set(where "tavrix_add_texts(${target})")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "${where}: unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_SOURCES)
    message(FATAL_ERROR "${where}: no SOURCES")
  endif()
  foreach(tool tavrix tavcheck)
    if(NOT TARGET Tavrix::${tool})
      message(FATAL_ERROR "${where}: the target Tavrix::${tool} is missing: find_package(Tavrix)")
    endif()
  endforeach()

  # The options: tavrix's for both tools where tavcheck reads the source the same way, tavcheck's
  # own behind "--".
  set(compile_options "")
  set(check_options "")
  set(used_characters "")
  list(LENGTH arg_OPTIONS count)
  set(i 0)
  while(i LESS count)
    list(GET arg_OPTIONS ${i} word)
    math(EXPR i "${i} + 1")
    if(word MATCHES "^-(r|n|names)$")
      list(APPEND compile_options ${word})
      list(APPEND check_options ${word})
    elseif(word MATCHES "^-(bytes|key|f)$")
      if(NOT i LESS count)
        message(FATAL_ERROR "${where}: ${word} in OPTIONS needs its value")
      endif()
      list(GET arg_OPTIONS ${i} value)
      math(EXPR i "${i} + 1")
      list(APPEND compile_options ${word} ${value})
      if(word STREQUAL "-f")
        list(APPEND used_characters ${value} MissingLanguagecode.txt)
      else()
        list(APPEND check_options ${word} ${value})
      endif()
    elseif(word MATCHES "^-(j|m|out)$")
      message(FATAL_ERROR "${where}: ${word} cannot stand in OPTIONS: "
                          "the metrics file is METRICS, and each source is compiled on its own")
    elseif(word MATCHES "^--(reference|format|json|no-caret|help|version)(=|$)")
      message(FATAL_ERROR "${where}: ${word} cannot stand in OPTIONS: "
                          "the reference is REFERENCE, and the build shows the findings itself")
    elseif(word MATCHES "^--")
      list(APPEND check_options ${word})
    else()
      message(FATAL_ERROR "${where}: ${word} in OPTIONS is no option of tavrix")
    endif()
  endwhile()

  if(arg_OUTPUT_DIRECTORY)
    cmake_path(ABSOLUTE_PATH arg_OUTPUT_DIRECTORY BASE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
               NORMALIZE OUTPUT_VARIABLE output_directory)
  else()
    set(output_directory ${CMAKE_CURRENT_BINARY_DIR}/${target})
  endif()
  set(inputs "")
  if(arg_METRICS)
    cmake_path(ABSOLUTE_PATH arg_METRICS BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE
               OUTPUT_VARIABLE metrics)
    list(APPEND check_options -j ${metrics})
    list(APPEND inputs ${metrics})
  endif()
  if(arg_REFERENCE)
    cmake_path(ABSOLUTE_PATH arg_REFERENCE BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE
               OUTPUT_VARIABLE reference)
    list(APPEND check_options --reference ${reference})
    list(APPEND inputs ${reference})
  endif()

  set(compiled "")
  foreach(source ${arg_SOURCES})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE
               OUTPUT_VARIABLE path)
    # Up to the first ".", as tavrix names its output.
    get_filename_component(name ${path} NAME_WE)
    if(name STREQUAL "")
      message(FATAL_ERROR "${where}: ${source} has no name before its first \".\"")
    endif()
    set(folder ${output_directory}/${name})
    get_property(claimed GLOBAL PROPERTY TAVRIX_TEXT_FOLDERS)
    if(folder IN_LIST claimed)
      message(FATAL_ERROR "${where}: a source named ${name} is compiled in ${folder} already; "
                          "give one of them another OUTPUT_DIRECTORY")
    endif()
    set_property(GLOBAL APPEND PROPERTY TAVRIX_TEXT_FOLDERS ${folder})
    file(MAKE_DIRECTORY ${folder})

    # tavrix takes names of at most 255 characters: it is given the ones relative to its folder.
    file(RELATIVE_PATH compiled_source ${folder} ${path})
    set(compile_metrics "")
    set(relative_metrics "")
    if(arg_METRICS)
      file(RELATIVE_PATH relative_metrics ${folder} ${metrics})
      set(compile_metrics -j ${relative_metrics})
    endif()
    foreach(name_given ${compiled_source} ${relative_metrics})
      string(LENGTH "${name_given}" length)
      if(length GREATER 255)
        message(FATAL_ERROR "${where}: ${name_given} is longer than the 255 characters that "
                            "tavrix takes; give an OUTPUT_DIRECTORY nearer to the sources")
      endif()
    endforeach()

    set(outputs ${folder}/${name}.wlt ${folder}/${name}.alp ${folder}/block_sizes.txt
                ${folder}/longest_strings.txt)
    set(byproducts ${folder}/log)
    foreach(file ${used_characters})
      list(APPEND byproducts ${folder}/${file})
    endforeach()
    add_custom_command(
      OUTPUT ${outputs}
      BYPRODUCTS ${byproducts}
      COMMAND Tavrix::tavcheck ${check_options} ${path}
      # -j first: tavrix takes a -j behind -f for a file name.
      COMMAND Tavrix::tavrix ${compile_metrics} ${compile_options} -out ${name}.wlt
              ${compiled_source}
      WORKING_DIRECTORY ${folder}
      DEPENDS ${path} ${inputs} Tavrix::tavcheck Tavrix::tavrix
      COMMENT "Checking and compiling ${source}"
      VERBATIM)
    list(APPEND compiled ${folder}/${name}.wlt)
  endforeach()

  add_custom_target(${target} ALL DEPENDS ${compiled})
  set_property(TARGET ${target} PROPERTY TAVRIX_WLT_FILES ${compiled})
endfunction()
