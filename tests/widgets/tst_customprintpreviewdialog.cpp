/*
 * Tests CustomPrintPreviewDialog's toolbar order, its PDF and picture export, the reporting of
 * refused writes, and the MenuButtonAction used for toolbar menus. Before an export, each test
 * sets a FakeDialogChooser's nextFileName as the path to write. Afterwards it checks the start
 * paths and warnings the chooser recorded. initTestCase loads the shared configuration from a
 * temporary folder so that suggested names start there. The paint handler draws two pages, each
 * with a black square, and both exports are checked against that content.
 */
#include "widgets/customprintpreviewdialog.h"
#include "widgets/menubuttonaction.h"

#include "core/appconfig.h"
#include "fakedialogchooser.h"
#include "tests/writefailure.h"

#include <QtTest>
#include <QGraphicsView>
#include <QMenu>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

class TestCustomPrintPreviewDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandsStandBeforePrint();
    void savesAllPagesAsPdf();
    void failedPdfIsReported_data();
    void failedPdfIsReported();
    void savesWhatThePreviewShows();
    void exportIsTheOwnersJob();
    void menuButtonOpensAtOnce();

private:
    // Lives for the whole test case and holds the configuration file and the files the export
    // tests save.
    QTemporaryDir m_dir;
};

// Two pages, each with a black square.
static void paintTwoPages(QPrinter *printer)
{
    QPainter painter(printer);
    painter.fillRect(QRect(0, 0, 500, 500), Qt::black);
    // newPage() between the two fills makes the document two pages long, which the PDF test
    // counts.
    printer->newPage();
    painter.fillRect(QRect(0, 0, 500, 500), Qt::black);
}

// Joins the texts of visible actions with commas and writes a separator as "|". A contains() check
// on the result therefore fixes both which commands show and their order.
static QString toolBarText(const QToolBar *bar)
{
    QStringList items;
    for (const QAction *action : bar->actions()) {
        if (!action->isVisible())
            continue;
        items << (action->isSeparator() ? QStringLiteral("|") : action->text());
    }
    return items.join(QLatin1Char(','));
}

void TestCustomPrintPreviewDialog::initTestCase()
{
    // The current path set here is the folder in which the save tests expect suggested file names
    // to start.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    AppConfig::instance()->setValue(QStringLiteral("fnamedialog/currentpath"), m_dir.path());
}

void TestCustomPrintPreviewDialog::commandsStandBeforePrint()
{
    QPrinter printer;
    CustomPrintPreviewDialog dialog(&printer);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Print preview"));
    auto *bar = dialog.findChild<QToolBar *>();
    // The save commands sit between two separators, before Print. Export appears only after
    // setExportToCSVVisible(true), just before the second separator.
    QVERIFY(toolBarText(bar).contains(QStringLiteral("|,Save as picture,Save as PDF,|,Print")));
    dialog.setExportToCSVVisible(true);
    QVERIFY(toolBarText(bar).contains(
            QStringLiteral("|,Save as picture,Save as PDF,Export,|,Print")));
}

void TestCustomPrintPreviewDialog::savesAllPagesAsPdf()
{
    FakeDialogChooser chooser;
    QPrinter printer;
    // The empty output file name and the format read here are compared again after the export.
    printer.setOutputFileName(QString());
    const QPrinter::OutputFormat format = printer.outputFormat();
    CustomPrintPreviewDialog dialog(&printer);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, paintTwoPages);
    dialog.setWindowTitle(QStringLiteral("Energy plot"));
    chooser.nextFileName = m_dir.filePath(QStringLiteral("plot.pdf"));
    dialog.exportToPDF();
    // The suggested name is the configured folder, the separator, the window title and ".pdf".
    QCOMPARE(chooser.startPaths.last(),
             m_dir.path() + QDir::separator() + QStringLiteral("Energy plot.pdf"));
    QVERIFY(chooser.warnings.isEmpty());
    // The printer is as before, so that printing later cannot write into the PDF file.
    QCOMPARE(printer.outputFileName(), QString());
    QCOMPARE(printer.outputFormat(), format);
    // The page count is read with the external pdfinfo tool, which must be on the path. The test
    // waits up to 30 seconds, then looks for "Pages:" followed by 2 at the end of a line.
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), { chooser.nextFileName });
    QVERIFY(pdfinfo.waitForFinished(30000));
    QCOMPARE(pdfinfo.exitCode(), 0);
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))),
             qPrintable(info));
}

// A PDF or picture that the system refuses is reported with the file and the system's reason.
void TestCustomPrintPreviewDialog::failedPdfIsReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("failure");
    QTest::newRow("PDF into a missing folder") << "plot.pdf" << int(WriteFailure::MissingFolder);
    QTest::newRow("picture into a locked folder") << "plot.png" << int(WriteFailure::LockedFolder);
    QTest::newRow("picture onto a full disk") << "plot.png" << int(WriteFailure::DiskFull);
}

void TestCustomPrintPreviewDialog::failedPdfIsReported()
{
    QFETCH(QString, name);
    QFETCH(int, failure);
    FakeDialogChooser chooser;
    QPrinter printer;
    CustomPrintPreviewDialog dialog(&printer);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, paintTwoPages);
    dialog.show();
    QTemporaryDir folder;
    // The row stores the kind of refusal as an int, and it is turned back into WriteFailure::Kind
    // here.
    const WriteFailure refusal(WriteFailure::Kind(failure), folder.path(), name);
    PREPARE_WRITE_FAILURE(refusal);
    chooser.nextFileName = refusal.path();
    // The file name's extension picks which export runs.
    if (name.endsWith(QLatin1String(".pdf")))
        dialog.exportToPDF();
    else
        dialog.exportToPicture();
    // Exactly one warning is expected, naming the refused path, and no file may be left at that
    // path.
    QCOMPARE(chooser.warnings.size(), 1);
    const QString message = chooser.warnings.first();
    VERIFY_NAMES_REFUSAL(message, refusal.path(), refusal);
    QVERIFY(!QFile::exists(refusal.path()));
}

void TestCustomPrintPreviewDialog::savesWhatThePreviewShows()
{
    FakeDialogChooser chooser;
    QPrinter printer;
    CustomPrintPreviewDialog dialog(&printer);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, paintTwoPages);
    dialog.setWindowTitle(QStringLiteral("Statistics"));
    dialog.show();
    // The preview must be shown and exposed before saving, since the saved picture is compared
    // with the size of the preview's QGraphicsView.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    chooser.nextFileName = m_dir.filePath(QStringLiteral("preview.png"));
    dialog.exportToPicture();
    // The suggested picture name ends with the window title and ".png".
    QVERIFY(chooser.startPaths.last().endsWith(QStringLiteral("Statistics.png")));
    const QImage saved(chooser.nextFileName);
    QVERIFY(!saved.isNull());
    auto *view = dialog.findChild<QGraphicsView *>();
    QCOMPARE(saved.size(), view->size());
    bool black = false;
    // Every second row and column is sampled until a black pixel is found.
    for (int y = 0; y < saved.height() && !black; y += 2)
        for (int x = 0; x < saved.width() && !black; x += 2)
            black = saved.pixelColor(x, y) == QColor(Qt::black);
    QVERIFY(black); // a page's square is in the picture
}

void TestCustomPrintPreviewDialog::exportIsTheOwnersJob()
{
    QPrinter printer;
    CustomPrintPreviewDialog dialog(&printer);
    // Triggering the Export action must emit onExportToCSV exactly once; no file is written or
    // checked here.
    QSignalSpy exported(&dialog, &CustomPrintPreviewDialog::onExportToCSV);
    dialog.setExportToCSVVisible(true);
    dialog.exportAction()->trigger();
    QCOMPARE(exported.count(), 1);
}

void TestCustomPrintPreviewDialog::menuButtonOpensAtOnce()
{
    QMenu menu;
    menu.addAction(QStringLiteral("Cut"));
    QToolBar bar;
    // The button is the widget the toolbar created for the action, and lastButton() must return
    // that same widget.
    auto *action = new MenuButtonAction(&bar, &menu, QIcon(), QStringLiteral("Edit"));
    bar.addAction(action);
    auto *button = qobject_cast<QToolButton *>(bar.widgetForAction(action));
    QVERIFY(button);
    QCOMPARE(button, action->lastButton());
    // InstantPopup opens the menu on the first press instead of triggering the action; the button
    // shows its text beside a 16×16 icon.
    QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(button->menu(), &menu);
    QCOMPARE(button->text(), QStringLiteral("Edit"));
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(button->iconSize(), QSize(16, 16));
}

QTEST_MAIN(TestCustomPrintPreviewDialog)
#include "tst_customprintpreviewdialog.moc"
