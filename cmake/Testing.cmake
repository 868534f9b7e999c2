# Every test of the build is registered here, and runs through tests/hermetic-run: its own fresh
# home, XDG folders, private runtime folder and temporary folder, a fixed language and time zone,
# and nothing of the caller's environment but PATH. What a test needs besides is named in its
# ENVIRONMENT (NAME=VALUE items). The "setup" tests check that no test is registered another way.
#
# lumivex_test(<name> COMMAND <program> [<argument>...] [ENVIRONMENT <NAME=VALUE>...]
#              [LABELS <label>...] [TIMEOUT <seconds>])
# <program> may be a target of the build or an imported executable (as with add_test).
set(LUMIVEX_TEST_LAUNCHER "${CMAKE_SOURCE_DIR}/tests/hermetic-run")

function(lumivex_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "COMMAND;ENVIRONMENT;LABELS" ${ARGN})
    if(NOT T_COMMAND)
        message(FATAL_ERROR "lumivex_test(${name}): COMMAND is missing")
    endif()
    list(POP_FRONT T_COMMAND program)
    if(TARGET "${program}")
        set(program "$<TARGET_FILE:${program}>")
    endif()
    add_test(NAME ${name} COMMAND "${LUMIVEX_TEST_LAUNCHER}" ${T_ENVIRONMENT} -- "${program}" ${T_COMMAND})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 600)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
    if(T_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
endfunction()
