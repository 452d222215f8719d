# Fails when a text of the sources is missing from a translation: lupdate is run on a copy of each
# .ts file, and must find nothing new.
#   cmake -DLUPDATE=<lupdate> -DSOURCES="<dir;dir>" -DTS="<file.ts;...>" -DWORK=<dir> -P current.cmake
foreach(ts IN LISTS TS)
    get_filename_component(name ${ts} NAME)
    file(COPY ${ts} DESTINATION ${WORK})
    execute_process(COMMAND ${LUPDATE} -locations none -no-obsolete -extensions cpp,h ${SOURCES}
                            -ts ${WORK}/${name}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}:\n${out}${err}")
    endif()
    if(NOT out MATCHES "\\(0 new and [0-9]+ already existing\\)")
        message(FATAL_ERROR "${name} misses texts of the sources; run the torivane_lupdate target "
            "and translate them:\n${out}")
    endif()
endforeach()
