# The two-sample statistical tests are computed by ALGLIB.
find_package(ALGLIB REQUIRED)
target_include_directories(lumivex PRIVATE ${ALGLIB_INCLUDE_DIRS})
target_link_libraries(lumivex PUBLIC ${ALGLIB_LIB})

# The mapping files of the composite projections are our own data, generated at build time and
# installed with the program.
add_executable(lumivex_projectionmaps "${CMAKE_SOURCE_DIR}/tools/projectionmaps.cpp")
target_link_libraries(lumivex_projectionmaps PRIVATE lumivex)
set(LUMIVEX_PROJECTION_MAPS "${CMAKE_BINARY_DIR}/projections/r.map"
                            "${CMAKE_BINARY_DIR}/projections/f.map"
                            "${CMAKE_BINARY_DIR}/projections/l.map")
add_custom_command(OUTPUT ${LUMIVEX_PROJECTION_MAPS}
                   COMMAND lumivex_projectionmaps "${CMAKE_BINARY_DIR}/projections"
                   DEPENDS lumivex_projectionmaps
                   COMMENT "Generating the projection mapping files")
add_custom_target(projection_maps ALL DEPENDS ${LUMIVEX_PROJECTION_MAPS})
install(FILES ${LUMIVEX_PROJECTION_MAPS} DESTINATION share/Lumivex/projections)
