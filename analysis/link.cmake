# The two-sample statistical tests are computed by ALGLIB.
find_package(ALGLIB REQUIRED)
target_include_directories(lumivex PRIVATE ${ALGLIB_INCLUDE_DIRS})
target_link_libraries(lumivex PUBLIC ${ALGLIB_LIB})
