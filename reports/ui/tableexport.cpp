#include "reports/ui/tableexport.h"

#include "reports/baseoutfile.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"

#include <QCoreApplication>
#include <QSharedPointer>

namespace {

QString exportText(const char *text)
{
    return QCoreApplication::translate("TableExport", text);
}

} // namespace

bool exportTableFile(QWidget *parent, const QString &suggestedFileName,
                     const std::function<void(BaseOutFile *out)> &write)
{
    QSharedPointer<BaseOutFile> out;
    const bool opened = createExportFile(out, parent, suggestedFileName);
    // A cancelled choice leaves no writer behind; one that could not be opened does.
    if (!out)
        return false;
    bool written = opened;
    if (opened) {
        write(out.data());
        written = out->close();
    }
    if (!written) {
        const QString reason = out->errorString();
        DialogChooser::current()->warning(
            parent, exportText(QT_TRANSLATE_NOOP("TableExport", "Export")),
            !reason.isEmpty()
                ? reason
                : exportText(QT_TRANSLATE_NOOP(
                    "TableExport",
                    "The table could not be written. Check that the folder can be written "
                    "to and that the file is not open in another program.")));
    }
    return written;
}
