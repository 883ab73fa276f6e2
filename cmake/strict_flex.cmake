# Runs flex (cmake -DFLEX=... -DINPUT=... -DOUTPUT=... -P strict_flex.cmake)
# and fails on anything it prints: with nodefault, its warning means that
# some byte in some state would fall through to flex's default rule.
# It also fails when the scanner would back up: the rules are written so
# that it never does, which keeps the scanner's inner loop short.
get_filename_component(output_dir ${OUTPUT} DIRECTORY)
execute_process(COMMAND ${FLEX} -b -o ${OUTPUT} ${INPUT}
                WORKING_DIRECTORY ${output_dir}
                RESULT_VARIABLE status ERROR_VARIABLE messages OUTPUT_VARIABLE messages)
if(NOT status EQUAL 0 OR NOT messages STREQUAL "")
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "flex: ${messages}")
endif()
file(READ ${output_dir}/lex.backup backing_up)
if(NOT backing_up STREQUAL "No backing up.\n")
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "flex: the scanner backs up; see ${output_dir}/lex.backup")
endif()
