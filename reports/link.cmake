# The XLSX table writer is built on libxlsxwriter.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
target_link_libraries(lumivex PUBLIC PkgConfig::XLSXWRITER)
