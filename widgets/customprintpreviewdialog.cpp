/*
 * Adds picture, PDF and export commands to Qt's print preview, just before its Print action. The
 * constructor finds the Print action by its translated text among the preview's action groups and
 * inserts the three new actions between two separators. The export action stays hidden until
 * setExportToCSVVisible shows it, and its command only emits onExportToCSV for the owner to act
 * on. The picture command renders the preview's graphics view to a PNG file, and the PDF command
 * prints the preview again into the chosen file.
 */
#include "widgets/customprintpreviewdialog.h"

#include "core/iconcache.h"
#include "core/imageutils.h"
#include "widgets/guihelpers.h"

#include <QAction>
#include <QCoreApplication>
#include <QActionGroup>
#include <QDir>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

CustomPrintPreviewDialog::CustomPrintPreviewDialog(QPrinter *printer, QWidget *parent)
    : QPrintPreviewDialog(printer, parent)
{
    setWindowTitle(tr("Print preview"));
    setMinimumSize(400, 300);
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowState(windowState() | Qt::WindowMaximized);

    // With no toolbar the dialog stays Qt's plain preview and m_exportAction stays null.
    QToolBar *toolBar = findChild<QToolBar *>();
    if (!toolBar)
        return;
    toolBar->setProperty("class", QStringLiteral("notop_border noright_border noleft_border"));

    // Qt's own translation of the Print text is matched, so the lookup works in any interface
    // language; if no action matches, no commands are added.
    const QString printText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QActionGroup *group : findChildren<QActionGroup *>()) {
        for (QAction *print : group->actions()) {
            if (print->text() != printText)
                continue;
            auto *picture =
                new QAction(IconCache::icon(QStringLiteral(":/images/icons/file-image.svg")),
                            tr("Save as picture"), group);
            auto *pdf =
                new QAction(IconCache::icon(QStringLiteral(":/images/icons/file-pdf-box.svg")),
                            tr("Save as PDF"), group);
            m_exportAction =
                new QAction(IconCache::icon(QStringLiteral(":/images/icons/file-delimited.svg")),
                            tr("Export"), group);
            connect(picture, &QAction::triggered, this, &CustomPrintPreviewDialog::exportToPicture);
            connect(pdf, &QAction::triggered, this, &CustomPrintPreviewDialog::exportToPDF);
            connect(m_exportAction, &QAction::triggered, this,
                    &CustomPrintPreviewDialog::exportToCSV);
            // Each action is inserted before Print, so the toolbar reads separator, picture, PDF,
            // export, separator, Print.
            toolBar->insertSeparator(print);
            for (QAction *action : { picture, pdf, m_exportAction }) {
                toolBar->insertAction(print, action);
                if (QToolButton *button = toolButtonForAction(action))
                    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            }
            toolBar->insertSeparator(print);
            m_exportAction->setVisible(false);
            // Stopping at the first match keeps a second action with the same text from adding the
            // commands twice.
            return;
        }
    }
}

void CustomPrintPreviewDialog::setExportToCSVVisible(bool visible)
{
    // Null when the constructor found no toolbar or no Print action.
    if (m_exportAction)
        m_exportAction->setVisible(visible);
}

void CustomPrintPreviewDialog::exportToCSV()
{
    emit onExportToCSV();
}

void CustomPrintPreviewDialog::exportToPDF()
{
    const QString name =
            getSaveFileNameInLastDir(this, tr("Save as PDF"), windowTitle() + QLatin1String(".pdf"),
                                     tr("PDF files (*.pdf)"));
    if (name.isEmpty())
        return;
    auto *preview = findChild<QPrintPreviewWidget *>();
    if (!preview)
        return;
    // The pages are painted again through the owner's page painting, into the PDF file.
    savePdfFile(this, name, [preview](QPrinter *) { preview->print(); }, printer());
}

void CustomPrintPreviewDialog::exportToPicture()
{
    const QString name = getSaveFileNameInLastDir(this, tr("Save as picture"),
                                                  windowTitle() + QLatin1String(".png"),
                                                  tr("PNG files (*.png)"));
    if (name.isEmpty())
        return;
    auto *preview = findChild<QPrintPreviewWidget *>();
    QGraphicsView *view = preview ? preview->findChild<QGraphicsView *>() : nullptr;
    if (!view)
        return;
    // The picture has the view's on-screen size, so its resolution follows the window, not the
    // page; the white fill shows wherever the kept aspect ratio leaves the view uncovered.
    QPixmap pixmap(view->size());
    pixmap.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished painting before the pixmap is
        // written.
        QPainter painter(&pixmap);
        view->render(&painter, QRectF(pixmap.rect()), view->viewport()->rect(),
                     Qt::KeepAspectRatio);
    }
    QString reason;
    if (!writePictureFile(pixmap, name, "PNG", -1, &reason))
        warnFileNotWritten(this, tr("Save as picture"), name, reason);
}
