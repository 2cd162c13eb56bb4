# cmake -DCOMMAND=<cmd;args> -DEXPECTED=<text> -P expect_failure.cmake
# Passes when the command fails and its error output contains EXPECTED.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(status EQUAL 0)
  message(FATAL_ERROR "expected a failure, but the command succeeded")
endif()
string(FIND "${errors}" "${EXPECTED}" position)
if(position EQUAL -1)
  message(FATAL_ERROR "expected \"${EXPECTED}\" in the error output, got: ${errors}")
endif()
