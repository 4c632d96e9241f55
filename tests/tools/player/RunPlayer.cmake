# Runs the player once and checks its exit code and what it printed.
#   -DPLAYER=<program> -DARGS=<;-list> -DCODE=<expected exit code>
#   -DEXPECT=<;-list of regular expressions every one of which must match the output>
#   -DREJECT=<;-list of regular expressions none of which may match>
#   -DFILES=<;-list of files that must exist afterwards>
execute_process(COMMAND ${PLAYER} ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT code EQUAL CODE)
    message(FATAL_ERROR "the player ended with ${code}, not ${CODE}; its errors:\n${err}")
endif()
foreach(pattern IN LISTS EXPECT)
    if(NOT out MATCHES "${pattern}")
        message(FATAL_ERROR "the player did not print /${pattern}/")
    endif()
endforeach()
foreach(pattern IN LISTS REJECT)
    if(out MATCHES "${pattern}")
        message(FATAL_ERROR "the player printed /${pattern}/")
    endif()
endforeach()
foreach(file IN LISTS FILES)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "the player did not write ${file}")
    endif()
endforeach()
