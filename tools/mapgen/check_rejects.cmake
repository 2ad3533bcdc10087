# Runs the map compiler on a broken source and passes only when it exits
# non-zero, names the place of the fault as expected and leaves no output.
execute_process(COMMAND ${MAPGEN} --legend ${LEGEND} --out ${OUTPUT} ${SOURCE}
    RESULT_VARIABLE status ERROR_VARIABLE messages OUTPUT_QUIET)
if(status EQUAL 0)
    message(FATAL_ERROR "the compiler accepted ${SOURCE}")
endif()
string(FIND "${messages}" "${EXPECTED}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "expected \"${EXPECTED}\" in:\n${messages}")
endif()
if(EXISTS ${OUTPUT})
    message(FATAL_ERROR "a rejected map still left ${OUTPUT}")
endif()
