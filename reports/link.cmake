# The XLSX table writer is built on libxlsxwriter.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
target_link_libraries(lumivex PUBLIC PkgConfig::XLSXWRITER)
# Capture video is written and read back through FFmpeg.
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)
target_link_libraries(lumivex PUBLIC PkgConfig::FFMPEG)
