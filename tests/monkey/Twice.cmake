# SPDX-FileCopyrightText: 2026 Zandoril developers
# SPDX-License-Identifier: MIT
# Runs the monkey twice with the same arguments: the two summaries must be
# equal, byte for byte.
foreach(run first second)
  execute_process(COMMAND ${MONKEY} ${MONKEY_ARGS} OUTPUT_VARIABLE ${run} RESULT_VARIABLE status)
  message("${${run}}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ${run} run failed: ${status}")
  endif()
endforeach()
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the same seed gave two different runs")
endif()
