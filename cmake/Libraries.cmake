# Each folder of the program is one static library that may use only the libraries it names (and
# what those may use). The names are declared beside the library, in its folder's CMakeLists.txt;
# the build writes them all into layout/libraries.txt, which the layout test reads to refuse an
# #include of a library that is not allowed, so the table the build links by is the table the test
# checks.

# lumivex_add_library(<name> [FOLDERS <folder>...] [USES <library>...] [QT <component>...]
#                     [LINK <library>...] [LINK_PRIVATE <library>...] [EXCLUDE <file>...] [GUI])
# Builds lumivex_<name> from the sources directly inside its folders (default: the calling
# folder); a subfolder with a CMakeLists.txt of its own is another library. USES names our
# libraries by their short name (core, core_ui, data ...), QT the Qt 5 components the library's
# own sources use, LINK and LINK_PRIVATE other libraries; EXCLUDE names files of the folder that
# are not part of the library (a program's entry). GUI marks a library with widgets, which
# takes the precompiled header with the widget classes.
function(lumivex_add_library name)
    cmake_parse_arguments(L "GUI" "" "FOLDERS;USES;QT;LINK;LINK_PRIVATE;EXCLUDE" ${ARGN})
    set(target lumivex_${name})
    if(NOT L_FOLDERS)
        file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
        set(L_FOLDERS "${folder}")
    endif()

    set(sources)
    foreach(folder IN LISTS L_FOLDERS)
        file(GLOB folder_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp"
             "${CMAKE_SOURCE_DIR}/${folder}/*.h" "${CMAKE_SOURCE_DIR}/${folder}/*.ui")
        foreach(excluded IN LISTS L_EXCLUDE)
            list(REMOVE_ITEM folder_sources "${CMAKE_SOURCE_DIR}/${folder}/${excluded}")
        endforeach()
        list(APPEND sources ${folder_sources})
        set_property(GLOBAL PROPERTY LUMIVEX_LIBRARY_OF_${folder} ${target})
    endforeach()
    add_library(${target} STATIC ${sources})

    set(uses)
    foreach(library IN LISTS L_USES)
        list(APPEND uses lumivex_${library})
    endforeach()
    set(qt)
    if(L_QT)
        find_package(Qt5 5.15 REQUIRED COMPONENTS ${L_QT})
        foreach(component IN LISTS L_QT)
            list(APPEND qt Qt5::${component})
        endforeach()
    endif()
    target_link_libraries(${target} PUBLIC ${uses} ${qt} ${L_LINK} PRIVATE ${L_LINK_PRIVATE})
    target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")

    # Qt's code generator only re-runs when a file it already knew changes, so a class added to a
    # globbed folder would be left without its generated code in an existing build folder. When
    # the listing of the library's files changes, its stamp is removed, which makes it run again.
    list(JOIN sources "\n" listing)
    set(listing_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt")
    set(previous "")
    if(EXISTS "${listing_file}")
        file(READ "${listing_file}" previous)
    endif()
    if(NOT previous STREQUAL listing)
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
        file(WRITE "${listing_file}" "${listing}")
    endif()

    if(L_GUI)
        target_precompile_headers(${target} REUSE_FROM lumivex_pch_gui)
    else()
        target_precompile_headers(${target} REUSE_FROM lumivex_pch_core)
    endif()
    lumivex_unity(${target})

    list(JOIN L_FOLDERS "," folders)
    list(JOIN uses " " used)
    set_property(GLOBAL APPEND PROPERTY LUMIVEX_LAYOUT "${target} ${folders} : ${used}")
endfunction()

# Records a target built otherwise (a deliverable apart from the program, the resources) with the
# folder of its sources and the libraries it may use (none when none are given).
function(lumivex_record_layout target folder)
    set_property(GLOBAL PROPERTY LUMIVEX_LIBRARY_OF_${folder} ${target})
    list(JOIN ARGN " " used)
    set_property(GLOBAL APPEND PROPERTY LUMIVEX_LAYOUT "${target} ${folder} : ${used}")
endfunction()

# The library that holds a folder's sources, or an empty string.
function(lumivex_library_of folder out)
    get_property(library GLOBAL PROPERTY LUMIVEX_LIBRARY_OF_${folder})
    set(${out} "${library}" PARENT_SCOPE)
endfunction()

# Writes the table of every library, its folders and the libraries it names.
function(lumivex_write_layout)
    get_property(layout GLOBAL PROPERTY LUMIVEX_LAYOUT)
    list(JOIN layout "\n" text)
    file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/layout/libraries.txt"
         CONTENT "# <library> <folders> : <libraries it may use>\n${text}\n" @ONLY)
endfunction()
