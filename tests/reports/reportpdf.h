#pragma once

// A report written as a PDF the two ways the user gets one: directly (the report's own PDF),
// or opened in the document window and saved from there with its Save action.

#include "reports/report.h"
#include "reports/ui/editdocumentwindow.h"
#include "tests/widgets/fakedialogchooser.h"

#include <QAction>
#include <QFile>

namespace ReportPdf {

// Writes the report's PDF to the path; windowName is the document window's settings name.
// False when no PDF came out or the window warned.
inline bool write(Report &report, const QString &windowName, const QString &pdf,
                  bool fromDocumentWindow)
{
    QFile::remove(pdf);
    if (!fromDocumentWindow)
        return report.saveToPDF(pdf, 300) && QFile::exists(pdf);
    FakeDialogChooser chooser;
    chooser.nextFileName = pdf;
    EditDocumentWindow window(windowName);
    window.addImageResources(report.imageResources());
    window.setHtml(report.content(), QStringLiteral("Report"));
    QAction *save = window.findChild<QAction *>(QStringLiteral("actionSave"));
    if (!save)
        return false;
    save->trigger();
    return chooser.warnings.isEmpty() && QFile::exists(pdf);
}

} // namespace ReportPdf
