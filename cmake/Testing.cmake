# Every test of the build is registered here, and runs through tests/hermetic-run: its own fresh
# home, XDG folders, private runtime folder and temporary folder, a fixed language and time zone,
# and nothing of the caller's environment but PATH. What a test needs besides is named in its
# ENVIRONMENT (NAME=VALUE items). The "setup" tests check that no test is registered another way.
#
# lumivex_test(<name> COMMAND <program> [<argument>...] [ENVIRONMENT <NAME=VALUE>...]
#              [LABELS <label>...] [TIMEOUT <seconds>] [PARTS <n> FUNCTIONS <function>...])
# <program> may be a target of the build or an imported executable (as with add_test).
# A test that walks a long table runs as <n> tests side by side, <name>_<k>of<n>, so that none
# nears its limit on a machine of two cores: part k gets LUMIVEX_WALK_PART=k/n and takes its share
# of the table's rows; parts 1 to n-1 run only the FUNCTIONS that walk the table, part n the
# whole test.
set(LUMIVEX_TEST_LAUNCHER "${CMAKE_SOURCE_DIR}/tests/hermetic-run")

# AddressSanitizer's options for every sanitized program a test runs (and the programs it starts,
# which inherit them). The runtime of clang 14 intercepts __tls_get_addr and takes a dynamic TLS
# block that lies 16 bytes past a page boundary for a block of glibc 2.19 with a header in front:
# it reads the block's start and size from the 16 bytes before it. Since glibc 2.25 those bytes are
# another heap block's data, and at exit LeakSanitizer's tracer scans that wild range and dies with
# signal 11 after the test passed. Blocks land 16-byte aligned, so about one in 256 does: a test that
# loads many plugins and threads (each thread's blocks count) hit it now and then. Without the
# interceptor nothing is lost to the leak check: glibc allocates those blocks in the dynamic loader,
# and LeakSanitizer counts what the loader allocates as reachable.
set(LUMIVEX_ASAN_OPTIONS "detect_leaks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0")

function(lumivex_test name)
    cmake_parse_arguments(T "" "TIMEOUT;PARTS" "COMMAND;ENVIRONMENT;LABELS;FUNCTIONS" ${ARGN})
    if(NOT T_COMMAND)
        message(FATAL_ERROR "lumivex_test(${name}): COMMAND is missing")
    endif()
    if(T_PARTS)
        if(NOT T_FUNCTIONS)
            message(FATAL_ERROR "lumivex_test(${name}): PARTS needs the FUNCTIONS that walk")
        endif()
        set(limit)
        if(T_TIMEOUT)
            set(limit TIMEOUT ${T_TIMEOUT})
        endif()
        foreach(part RANGE 1 ${T_PARTS})
            set(functions)
            # The last part, which runs the test's other functions too, takes longest.
            set(cost 2000)
            if(part LESS T_PARTS)
                set(functions ${T_FUNCTIONS})
                set(cost 1000)
            endif()
            lumivex_test(${name}_${part}of${T_PARTS} COMMAND ${T_COMMAND} ${functions}
                         LABELS ${T_LABELS} ${limit}
                         ENVIRONMENT ${T_ENVIRONMENT} LUMIVEX_WALK_PART=${part}/${T_PARTS})
            # The walks are the longest tests: they start first, so that with two jobs the run
            # does not end on one of them alone. CTest learns the costs from a run; a fresh clone
            # has none, and would start them in the order they were added, late in the run.
            set_tests_properties(${name}_${part}of${T_PARTS} PROPERTIES COST ${cost})
        endforeach()
        return()
    endif()
    list(POP_FRONT T_COMMAND program)
    if(TARGET "${program}")
        set(program "$<TARGET_FILE:${program}>")
    endif()
    # A limit only for a test that hangs: with eight tests sharing two cores, a sanitized test of
    # the program and its service ran up to nine times as long as alone (the script console took
    # 900 s, where it takes 250 s with four on two cores).
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 1800)
    endif()
    # QtTest's watchdog of Qt 5.15 gives each test function five minutes, but its deadline runs on
    # while its thread sleeps: on a loaded machine it wakes after the next function has begun and
    # counts both, so a test of many rows was stopped some minutes into the run, seconds into a
    # row. The test's CTest limit is the guard; the watchdog fires just before it, for the stack
    # trace of a test that hangs.
    math(EXPR watchdog "(${T_TIMEOUT} - 20) * 1000")
    add_test(NAME ${name} COMMAND "${LUMIVEX_TEST_LAUNCHER}" QTEST_FUNCTION_TIMEOUT=${watchdog}
             ${T_ENVIRONMENT} -- "${program}" ${T_COMMAND})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
    if(T_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
endfunction()
