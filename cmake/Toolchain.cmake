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
endif()

# Fuzz targets learn from the coverage of the code they call, so the code they link is
# instrumented too (the sanitizer runtime supplies the hooks for every other executable).
if(LUMIVEX_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# One precompiled header of Qt's commonly used classes; targets with the same flags reuse it.
function(lumivex_precompile target)
    target_precompile_headers(${target} PRIVATE
        <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QByteArray>
        <QtCore/QList> <QtCore/QVector> <QtCore/QHash> <QtCore/QMap> <QtCore/QDateTime> <QtCore/QDebug>
        <QtCore/QFile> <QtCore/QDir> <QtCore/QMutex> <QtGui/QImage> <QtGui/QPixmap> <QtGui/QColor>
        <QtGui/QPainter> <QtWidgets/QWidget> <vector> <memory> <algorithm>)
endfunction()
