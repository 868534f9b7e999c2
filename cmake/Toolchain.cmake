# Build speed and checking: ccache, lld, warnings, sanitizers, precompiled Qt headers.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

find_program(LLD_PROGRAM ld.lld)
if(LLD_PROGRAM)
    add_link_options(-fuse-ld=lld)
endif()

add_compile_options(-Wall -Wextra)
# A member template defined in one source and called from another links only while the
# optimiser happens to keep an instantiation; the release build must not depend on that luck.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Werror=undefined-func-template>)
endif()

if(LUMIVEX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
    # The sanitizer build links some 300 test programs, each with all the libraries it tests: with
    # full debug information they take about 19 GB. Line tables are what the sanitizers' reports
    # need (file and line of every frame), at a fraction of the size; a debugging session uses a
    # build of its own.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_compile_options(-gline-tables-only)
    endif()
    # Each function and datum in a section of its own, so that a test program keeps only what it
    # reaches (tests/CMakeLists.txt links them with --gc-sections) instead of every batch of
    # sources that one of its symbols comes from.
    add_compile_options(-ffunction-sections -fdata-sections)
endif()

# Fuzz targets learn from the coverage of the code they call, so the code they link is
# instrumented too (the sanitizer runtime supplies the hooks for every other executable).
if(LUMIVEX_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Two precompiled headers of Qt's commonly used classes, one without and one with the widget
# classes; every library and test reuses one of them (the flags are the same everywhere).
set(LUMIVEX_PCH_CORE
    <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QByteArray>
    <QtCore/QList> <QtCore/QVector> <QtCore/QHash> <QtCore/QMap> <QtCore/QDateTime> <QtCore/QDebug>
    <QtCore/QFile> <QtCore/QDir> <QtCore/QMutex> <QtGui/QImage> <QtGui/QPixmap> <QtGui/QColor>
    <QtGui/QPainter> <vector> <memory> <algorithm>)
set(LUMIVEX_PCH_GUI ${LUMIVEX_PCH_CORE} <QtWidgets/QWidget>)

# Unity builds put several sources of a library into one translation unit, which saves most of
# the time spent on parsing the same Qt headers again. Off for a build that checks each source on
# its own (-DLUMIVEX_UNITY=OFF).
option(LUMIVEX_UNITY "Compile each library in batches of sources (unity build)" ON)
function(lumivex_unity target)
    if(LUMIVEX_UNITY)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
endfunction()
