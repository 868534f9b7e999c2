#pragma once

#include "reports/lazylibrary.h"

#include <xlsxwriter.h>

// libxlsxwriter, loaded when a table is first written as XLSX rather than when the program starts
// (LazyLibrary): with it go the libraries it uses (minizip, OpenSSL's libcrypto). The program
// takes exactly the functions below from the library whose header it was built with
// (libxlsxwriter.so.4); the header still gives the types.
class XlsxWriterLibrary : public LazyLibrary<XlsxWriterLibrary>
{
public:
    decltype(&::workbook_new_opt) workbook_new_opt = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::workbook_add_format) workbook_add_format = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;
    decltype(&::format_set_num_format) format_set_num_format = nullptr;
    decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
    decltype(&::worksheet_write_boolean) worksheet_write_boolean = nullptr;
    decltype(&::worksheet_write_datetime) worksheet_write_datetime = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
    decltype(&::worksheet_set_column) worksheet_set_column = nullptr;

private:
    friend class LazyLibrary<XlsxWriterLibrary>;
    XlsxWriterLibrary() = default;
    static QStringList standardLibraryFiles();
    static QString featureName();
    void resolve(LibraryResolver &resolver);
};
