/*
 * Gives LazyLibrary what it needs to load libxlsxwriter on first use: the file name to look for,
 * the feature name shown to the user, and the list of functions to fill in. The header declares
 * each function member.
 */
#include "reports/xlsxwriterlibrary.h"

#include <QCoreApplication>

QStringList XlsxWriterLibrary::standardLibraryFiles()
{
    // The 4 is the major version, matching the libxlsxwriter.so.4 the header was built against.
    return { sharedLibraryFile("xlsxwriter", 4) };
}

QString XlsxWriterLibrary::featureName()
{
    return QCoreApplication::translate("XlsxWriterLibrary", "XLSX tables");
}

void XlsxWriterLibrary::resolve(LibraryResolver &resolver)
{
// Each use passes the function's name as the symbol to look up and the member of the same name as
// the pointer to fill.
#define LUMIVEX_TAKE(name) resolver.take(0, #name, name)
    LUMIVEX_TAKE(workbook_new_opt);
    LUMIVEX_TAKE(workbook_add_worksheet);
    LUMIVEX_TAKE(workbook_add_format);
    LUMIVEX_TAKE(workbook_close);
    LUMIVEX_TAKE(format_set_num_format);
    LUMIVEX_TAKE(worksheet_write_number);
    LUMIVEX_TAKE(worksheet_write_boolean);
    LUMIVEX_TAKE(worksheet_write_datetime);
    LUMIVEX_TAKE(worksheet_write_string);
    LUMIVEX_TAKE(worksheet_set_column);
#undef LUMIVEX_TAKE
}
