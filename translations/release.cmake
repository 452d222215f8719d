# Compiles one translation with lrelease, and fails when any of its texts is unfinished or
# untranslated: a language ships complete or not at all.
#   cmake -DLRELEASE=<lrelease> -DTS=<file.ts> -DQM=<file.qm> -P release.cmake
execute_process(COMMAND ${LRELEASE} ${TS} -qm ${QM}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lrelease failed on ${TS}:\n${out}${err}")
endif()
if(NOT out MATCHES "Generated [0-9]+ translation\\(s\\) \\([0-9]+ finished and 0 unfinished\\)")
    message(FATAL_ERROR "${TS} has unfinished translations:\n${out}${err}")
endif()
if(out MATCHES "Ignored [0-9]+ untranslated")
    message(FATAL_ERROR "${TS} has untranslated texts:\n${out}${err}")
endif()
