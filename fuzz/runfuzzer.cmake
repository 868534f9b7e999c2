# Runs a libFuzzer target for a while on a fresh copy of its seed corpus, so the corpus in the
# source tree is never changed. Fails on any finding; the input that caused it is kept in
# WORK/artifacts. Arguments: FUZZER, SEEDS (folder), WORK (folder), SECONDS, and DICT (a
# libFuzzer dictionary, used when the file exists).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/artifacts")
file(GLOB seeds "${SEEDS}/*")
if(seeds)
    file(COPY ${seeds} DESTINATION "${WORK}/corpus")
endif()
set(dictionary)
if(DICT AND EXISTS "${DICT}")
    set(dictionary "-dict=${DICT}")
endif()
execute_process(
    COMMAND "${FUZZER}" ${dictionary} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
            "-artifact_prefix=${WORK}/artifacts/" "${WORK}/corpus"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} found a problem (exit ${result}); the input is in ${WORK}/artifacts")
endif()
