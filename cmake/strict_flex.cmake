# Runs flex (cmake -DFLEX=... -DINPUT=... -DOUTPUT=... -P strict_flex.cmake)
# and fails on anything it prints: with nodefault, its warning means that
# some byte in some state would fall through to flex's default rule.
execute_process(COMMAND ${FLEX} -o ${OUTPUT} ${INPUT}
                RESULT_VARIABLE status ERROR_VARIABLE messages OUTPUT_VARIABLE messages)
if(NOT status EQUAL 0 OR NOT messages STREQUAL "")
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "flex: ${messages}")
endif()
