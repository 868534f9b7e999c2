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
        // The sentence says what failed; the system's reason, where there is one, follows it.
        const QString reason = out->errorString();
        QString text = exportText(QT_TRANSLATE_NOOP(
            "TableExport",
            "The table could not be written. Check that the folder can be written "
            "to and that the file is not open in another program."));
        if (!reason.isEmpty())
            text += QStringLiteral("\n\n") + reason;
        DialogChooser::current()->warning(
            parent, exportText(QT_TRANSLATE_NOOP("TableExport", "Export")), text);
    }
    return written;
}
