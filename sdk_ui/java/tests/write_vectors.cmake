# Writes the C++ codec's bytes (codec_vectors) to OUT for the Java codec's test.
execute_process(COMMAND ${PROGRAM} OUTPUT_FILE ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "codec_vectors failed (${status})")
endif()
