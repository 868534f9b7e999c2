// Qt's own count of the pixmap cache's use (exported, declared only for its tests).
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>

#include "widgets/guihelpers.h"

#include "core/appconfig.h"
#include "core/fileutils.h"
#include "fakedialogchooser.h"
#include "reports/csvfile.h"
#include "reports/excelfile.h"
#include "tests/fulldisk.h"
#include "tests/writefailure.h"

#include <QtTest>
#include <QAction>
#include <QBuffer>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cerrno>
#include <sys/stat.h>

// Runs against one temporary directory whose config.ini holds the settings the helpers read and
// write.
class TestGuiHelpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void remembersTheChosenFolder();
    void defaultNameIsMadeSafe();
    void exportFileFollowsTheSuffix_data();
    void exportFileFollowsTheSuffix();
    void hidesRedundantSeparators_data();
    void hidesRedundantSeparators();
    void exclusiveFilterMenu_data();
    void exclusiveFilterMenu();
    void appliesStoredTabOrder();
    void activatesFirstVisibleAction();
    void marksFirstVisibleButtonWithBorder();
    void spacerGivesWayToTheExtension();
    void scrollingPageIsAStop_data();
    void scrollingPageIsAStop();
    void progressPie_data();
    void progressPie();
    void countBadge();
    void changingCountsLeaveThePixmapCacheAsItWas();
    void labelPictureKeepsItsWidth();
    void fontSizes_data();
    void fontSizes();
    void documentPdfIsA4();
    void failedPdfIsReported_data();
    void failedPdfIsReported();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void savedFilesTakeTheUsualPermissions_data();
    void savedFilesTakeTheUsualPermissions();
    void wholePdf_data();
    void wholePdf();

private:
    // Lives for the whole run and holds the config file and the files several tests write.
    QTemporaryDir m_dir;
};

void TestGuiHelpers::initTestCase()
{
    // Settings come from a file in the temporary directory, so the remembered folder never touches
    // the user's own.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
}

void TestGuiHelpers::init()
{
    // Clears the remembered folder before each test, so each file dialog starts from the home
    // folder unless the test itself has chosen a file.
    AppConfig::instance()->setValue(QStringLiteral("fnamedialog/currentpath"), QString());
}

void TestGuiHelpers::remembersTheChosenFolder()
{
    // The chooser answers with nextFileName and keeps each start path, caption, filter and warning
    // it is given, for the checks below.
    FakeDialogChooser chooser;
    const QString sep = QDir::separator();
    chooser.nextFileName = m_dir.filePath(QStringLiteral("out/report.csv"));
    QCOMPARE(getSaveFileNameInLastDir(nullptr, QStringLiteral("Save"), QStringLiteral("a.csv"),
                                      QStringLiteral("*.csv")),
             chooser.nextFileName);
    // With no folder remembered, the dialog starts at the home folder joined with the default
    // name, such as home + "/a.csv".
    QCOMPARE(chooser.startPaths.last(), QDir::homePath() + sep + QStringLiteral("a.csv"));
    const QString folder = m_dir.filePath(QStringLiteral("out"));
    // The folder of the chosen file, m_dir/out, is what is remembered, not the file itself.
    QCOMPARE(AppConfig::instance()->stringValue(QStringLiteral("fnamedialog/currentpath")), folder);

    // An empty answer is what a cancelled dialog returns.
    chooser.nextFileName.clear(); // cancelled: the folder stays
    QVERIFY(getOpenFileNameInLastDir(nullptr, QString(), QString(), QString()).isEmpty());
    QCOMPARE(AppConfig::instance()->stringValue(QStringLiteral("fnamedialog/currentpath")), folder);
    // An empty default name starts in the folder itself.
    QCOMPARE(chooser.startPaths.last(), folder + sep);
}

void TestGuiHelpers::defaultNameIsMadeSafe()
{
    FakeDialogChooser chooser;
    // The default name climbs upward with ".." and holds a colon.
    getSaveFileNameInLastDir(nullptr, QString(), QStringLiteral("../../etc/pass:wd"), QString());
    const QString start = chooser.startPaths.last();
    // The start path must stay directly inside the home folder, whatever the default name held.
    QCOMPARE(QFileInfo(start).absolutePath(), QFileInfo(QDir::homePath()).absoluteFilePath());
    QVERIFY(!QFileInfo(start).fileName().contains(QLatin1Char('/')));
    QVERIFY(!start.contains(QLatin1String("../")));
}

void TestGuiHelpers::exportFileFollowsTheSuffix_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("writer"); // class name, empty for the pointer left alone
    QTest::newRow("upper-case xlsx") << QStringLiteral("t.XLSX") << true
                                     << QStringLiteral("ExcelFile");
    QTest::newRow("csv") << QStringLiteral("t.csv") << true << QStringLiteral("CSVFile");
    QTest::newRow("txt") << QStringLiteral("t.txt") << true << QStringLiteral("CSVFile");
    // Only an xlsx suffix, in any case, picks ExcelFile; txt and no suffix at all both get the CSV
    // writer.
    QTest::newRow("no suffix") << QStringLiteral("t") << true << QStringLiteral("CSVFile");
    QTest::newRow("cancelled") << QString() << false << QString();
    // The row expects the open to fail while output still holds a CSVFile, since the writer is
    // made before it is opened.
    QTest::newRow("unwritable folder")
            << QStringLiteral("missing/t.csv") << false << QStringLiteral("CSVFile");
}

void TestGuiHelpers::exportFileFollowsTheSuffix()
{
    QFETCH(QString, chosen);
    QFETCH(bool, opened);
    QFETCH(QString, writer);
    FakeDialogChooser chooser;
    chooser.nextFileName = chosen.isEmpty() ? QString() : m_dir.filePath(chosen);
    QSharedPointer<BaseOutFile> output;
    // The return value tells whether the file opened; output may be set even when it did not.
    QCOMPARE(createExportFile(output, nullptr, QStringLiteral("table")), opened);
    // Every row, the cancelled one too, shows the same caption and filters, so the dialog is asked
    // before any suffix is looked at.
    QCOMPARE(chooser.filters.last(),
             QStringLiteral("CSV files (*.csv);;Excel files (*.xlsx)"));
    QCOMPARE(chooser.captions.last(), QStringLiteral("Export to CSV"));
    if (writer.isEmpty())
        QVERIFY(output.isNull());
    else
        QCOMPARE(QString::fromLatin1(output->metaObject()->className()), writer);
}

// Actions from a pattern: a letter is an action of that name, "|" a separator.
static QList<QAction *> addActions(QWidget *widget, const QString &pattern)
{
    QList<QAction *> result;
    for (QChar c : pattern) {
        // Each action is parented to the widget, which deletes it with itself.
        auto *action = new QAction(QString(c), widget);
        // A separator keeps "|" as its text, so the pattern can be rebuilt from the actions.
        action->setSeparator(c == QLatin1Char('|'));
        widget->addAction(action);
        result << action;
    }
    return result;
}

static QString visiblePattern(const QWidget *widget)
{
    // Only visible actions count, so the string shows what the user sees; each separator appears
    // as "|".
    QString result;
    for (const QAction *action : widget->actions())
        if (action->isVisible())
            result += action->isSeparator() ? QStringLiteral("|") : action->text();
    return result;
}

void TestGuiHelpers::hidesRedundantSeparators_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("visible");
    // A run of separators at the end goes entirely, while a lone trailing one is kept.
    QTest::newRow("two at the end") << QStringLiteral("A||") << QStringLiteral("A");
    QTest::newRow("single trailing stays") << QStringLiteral("AB|") << QStringLiteral("AB|");
    QTest::newRow("leading") << QStringLiteral("|A|B") << QStringLiteral("A|B");
    // The run of four between A and B shrinks to one; the single separators elsewhere stay.
    QTest::newRow("run between groups") << QStringLiteral("A||||B|CD")
                                        << QStringLiteral("A|B|CD");
    QTest::newRow("nothing to hide") << QStringLiteral("A|B") << QStringLiteral("A|B");
}

void TestGuiHelpers::hidesRedundantSeparators()
{
    QFETCH(QString, actions);
    QFETCH(QString, visible);
    QWidget widget;
    addActions(&widget, actions);
    hideRedundantSeparators(&widget);
    QCOMPARE(visiblePattern(&widget), visible);
    // Showing the hidden separators again must bring back the exact pattern the widget started
    // with.
    showHiddenSeparators(&widget);
    QCOMPARE(visiblePattern(&widget), actions);
}

void TestGuiHelpers::exclusiveFilterMenu_data()
{
    QTest::addColumn<QString>("checkedBefore"); // before the user unchecked Y
    QTest::addColumn<QString>("checkedAfter");
    // With X, Y and Z all checked, unchecking Y leaves Y alone checked.
    QTest::newRow("all shown: Y alone") << QStringLiteral("XYZ") << QStringLiteral("Y");
    // With only Y and Z checked, unchecking Y leaves just Z.
    QTest::newRow("X already off") << QStringLiteral("YZ") << QStringLiteral("Z");
}

void TestGuiHelpers::exclusiveFilterMenu()
{
    QFETCH(QString, checkedBefore);
    QFETCH(QString, checkedAfter);
    QMenu menu;
    // The pattern gives X, a separator, Y and Z, so index 2 is Y.
    const QList<QAction *> actions = addActions(&menu, QStringLiteral("X|YZ"));
    for (QAction *action : actions) {
        // The separator is not checkable, so it never enters the checked string.
        action->setCheckable(!action->isSeparator());
        action->setChecked(checkedBefore.contains(action->text()));
    }
    QAction *y = actions.at(2);
    // Y is unchecked before the call, as a user's click would leave it.
    y->setChecked(false);
    toggleExclusiveFilterAction(&menu, y);
    QString checked;
    for (const QAction *action : actions)
        if (action->isChecked())
            checked += action->text();
    QCOMPARE(checked, checkedAfter);
}

void TestGuiHelpers::appliesStoredTabOrder()
{
    QToolBar bar;
    const QList<QAction *> actions = addActions(&bar, QStringLiteral("ABCD"));
    // Each action's key is its letter in lower case, the name the stored entries use.
    for (QAction *action : actions)
        action->setProperty("key", action->text().toLower());
    // B is marked first, and the order BDAC keeps it in front; the entries then place D, A and C
    // in their own order.
    actions.at(1)->setProperty("first", true); // B
    // Each entry pairs a key with a shown flag; "gone" names no action and is passed over, and "a"
    // with false hides A.
    applyActionOrder(&bar, { { QStringLiteral("d"), true },
                             { QStringLiteral("gone"), true },
                             { QStringLiteral("a"), false },
                             { QStringLiteral("c"), true } });
    QString order;
    for (const QAction *action : bar.actions())
        order += action->text();
    QCOMPARE(order, QStringLiteral("BDAC"));
    QVERIFY(!actions.at(0)->isVisible());
    QCOMPARE(actions.at(0)->property("hidden").toBool(), true);
    QCOMPARE(actions.at(3)->property("hidden").toBool(), false);
    QVERIFY(actions.at(1)->isVisible()); // named by no entry: untouched
    int index = -1;
    // A key that matches nothing gives no action and an index equal to the number of actions, 4
    // here.
    QCOMPARE(findActionByKey(&bar, QStringLiteral("zzz"), &index), nullptr);
    QCOMPARE(index, 4);
}

void TestGuiHelpers::activatesFirstVisibleAction()
{
    QWidget owner;
    const QList<QAction *> actions = addActions(&owner, QStringLiteral("ABC"));
    QActionGroup group(&owner);
    for (QAction *action : actions) {
        action->setCheckable(true);
        group.addAction(action);
        action->setVisible(false);
    }
    // With every action hidden nothing is activated and no action ends up checked.
    QVERIFY(!activateFirstVisibleAction(actions, false));
    QVERIFY(!group.checkedAction());

    actions.at(1)->setVisible(true);
    actions.at(2)->setVisible(true);
    actions.at(2)->setChecked(true);
    QSignalSpy triggered(&group, &QActionGroup::triggered);
    // With true, the visible action already checked, C, is kept and no triggered signal is sent.
    QVERIFY(activateFirstVisibleAction(actions, true)); // keeps C
    QCOMPARE(triggered.count(), 0);
    QCOMPARE(group.checkedAction(), actions.at(2));

    // With false, the first visible action, B, is triggered once and becomes the checked one.
    QVERIFY(activateFirstVisibleAction(actions, false));
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(group.checkedAction(), actions.at(1));
}

void TestGuiHelpers::marksFirstVisibleButtonWithBorder()
{
    QToolBar bar;
    const QList<QAction *> actions = addActions(&bar, QStringLiteral("ABC"));
    actions.at(0)->setVisible(false);
    // Each button is looked up from its action when needed, after the bar has made it.
    const auto button = [&](int i) { return toolButtonForAction(actions.at(i)); };
    button(0)->setProperty("class", QStringLiteral("btn left_border"));
    button(1)->setProperty("class", QStringLiteral("left_border"));
    button(2)->setProperty("class", QStringLiteral("btn-info left_border"));
    // Only the first visible button, B, keeps "left_border"; C loses it but keeps its other class,
    // and the hidden A is left untouched.
    updateToolBarBorders(&bar, true);
    QCOMPARE(button(0)->property("class").toString(), QStringLiteral("btn left_border"));
    QCOMPARE(button(1)->property("class").toString(), QStringLiteral("left_border"));
    QCOMPARE(button(2)->property("class").toString(), QStringLiteral("btn-info"));
    // With false, the first visible button loses "left_border" too, here leaving an empty class.
    updateToolBarBorders(&bar, false);
    QCOMPARE(button(1)->property("class").toString(), QString());
    QCOMPARE(bar.styleSheet(), QStringLiteral("/* */"));
}

void TestGuiHelpers::progressPie_data()
{
    QTest::addColumn<int>("percentage");
    QTest::addColumn<int>("cachedAs");
    QTest::addColumn<bool>("leftHalfFilled");
    QTest::addColumn<bool>("upperRightFilled");
    // The percentage is clamped to 0 through 100, and the cache key uses the clamped value: 150 is
    // stored as "__dicon_40_0_100".
    QTest::newRow("over 100 is a full pie") << 150 << 100 << true << true;
    // 33 percent covers from twelve o'clock clockwise into the upper right only, so (26, 8) is
    // green and the left half at (8, 20) is not.
    QTest::newRow("33 runs clockwise from 12") << 33 << 33 << false << true;
    QTest::newRow("below 0 is empty") << -5 << 0 << false << false;
}

void TestGuiHelpers::progressPie()
{
    QFETCH(int, percentage);
    QFETCH(int, cachedAs);
    QFETCH(bool, leftHalfFilled);
    QFETCH(bool, upperRightFilled);
    // With the cache emptied, the lookup below can only find the pixmap this call stored.
    QPixmapCache::clear();
    const QPixmap pie = percentPieIcon(nullptr, 40, percentage, false);
    QPixmap cached;
    QVERIFY(QPixmapCache::find(QStringLiteral("__dicon_40_0_%1").arg(cachedAs), &cached));
    // An equal cache key shows the returned pixmap is the one held in the cache.
    QCOMPARE(cached.cacheKey(), pie.cacheKey());
    const QImage image = pie.toImage();
    const QColor green(0x6cb33e);
    QCOMPARE(image.pixelColor(8, 20) == green, leftHalfFilled);
    QCOMPARE(image.pixelColor(26, 8) == green, upperRightFilled);
    // The outline, seen where no pie covers it: dark grey, or white over selected rows.
    const QImage empty = percentPieIcon(nullptr, 40, 0, false).toImage();
    const QImage emptyLight = percentPieIcon(nullptr, 40, 0, true).toImage();
    // At the top edge of the 40 px icon an empty pie shows only its outline: dark for the plain
    // one, near white for the selected-row one.
    QVERIFY(empty.pixelColor(20, 1).alpha() > 100 && empty.pixelColor(20, 1).red() < 0x80);
    QVERIFY(emptyLight.pixelColor(20, 1).alpha() > 100
            && emptyLight.pixelColor(20, 1).red() > 0xc0);
}

void TestGuiHelpers::countBadge()
{
    QPixmap white(32, 32);
    white.fill(Qt::white);
    white.save(m_dir.filePath(QStringLiteral("white.png")));
    QAction action(nullptr);
    const QString path = m_dir.filePath(QStringLiteral("white.png"));
    // A count of 0 draws no badge, so the top right corner keeps the icon's white.
    setActionIcon(&action, path, QSize(32, 32), 0, true, false);
    QCOMPARE(action.icon().pixmap(32, 32).toImage().pixelColor(30, 2), QColor(Qt::white));
    setActionIcon(&action, path, QSize(32, 32), 12, true, false);
    const QImage badged = action.icon().pixmap(32, 32).toImage();
    // The badge is opaque: the white of the icon does not pale it.
    QCOMPARE(badged.pixelColor(27, 1), QColor(0xc2, 0x10, 0x42));
    QCOMPARE(badged.pixelColor(2, 28), QColor(Qt::white)); // the badge stays in its corner
}

// The counters of the main window's tool bar change with every compare, upload and received
// scan: the icon under the badge is drawn from the pixmap cache, never rendered into it again.
void TestGuiHelpers::changingCountsLeaveThePixmapCacheAsItWas()
{
    // An SVG, so the icon is drawn at whatever size is asked for.
    const QString path = m_dir.filePath(QStringLiteral("counter.svg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
               "<circle cx='16' cy='16' r='12' fill='#336699'/></svg>");
    file.close();
    // The cache counts its use in whole MiB: the icon is drawn larger than one here.
    const QSize size(640, 640);
    QAction action(nullptr);
    const auto count = [&action, &path, size](int value) {
        setActionIcon(&action, path, size, value, true, false);
        action.icon().pixmap(size);
    };
    // The first pass draws counts 0, 1 and 2; the later passes repeat those counts and must add
    // nothing to the cache's use.
    for (int value = 0; value < 3; ++value)
        count(value);
    const int used = QPixmapCache::totalUsed();
    for (int value = 0; value < 6; ++value)
        count(value % 3);
    QCOMPARE(QPixmapCache::totalUsed(), used);
}

void TestGuiHelpers::labelPictureKeepsItsWidth()
{
    QLabel label(QStringLiteral("A label with enough words to need several lines"));
    label.setWordWrap(true);
    // A width of 80 at a ratio of 2.0 makes a pixmap 160 device pixels wide.
    const QPixmap pixmap = labelToPixmap(&label, 80, 2.0);
    QCOMPARE(pixmap.width(), 160);
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    // At 80 px the text wraps to more than two lines of the label's font.
    QVERIFY(labelTextSize(&label, 80).height() > 2 * label.fontMetrics().height());
}

void TestGuiHelpers::fontSizes_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("expected");
    QTest::newRow("pixel size wins") << 13 << -1 << 13;
    // 12 points at 96 dpi: 12 × 96 / 72 = 16 px.
    QTest::newRow("points at 96 dpi") << -1 << 12 << 16;
}

void TestGuiHelpers::fontSizes()
{
    QFETCH(int, pixelSize);
    QFETCH(int, pointSize);
    QFETCH(int, expected);
    QFont font;
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    else
        font.setPointSize(pointSize);
    QCOMPARE(fontPixelSize(font, nullptr), expected);
}

void TestGuiHelpers::documentPdfIsA4()
{
    FakeDialogChooser chooser;
    chooser.nextFileName = m_dir.filePath(QStringLiteral("document")); // the suffix is added
    QTextDocument document;
    document.setPlainText(QStringLiteral("Conclusions"));
    // As a view lays it out: the width of the view, no pages.
    document.setPageSize(QSizeF(900, -1));
    saveDocumentAsPdf(nullptr, QStringLiteral("Report"), &document);
    // The dialog's suggested name is the title with ".pdf" added.
    QVERIFY(QFileInfo(chooser.startPaths.last()).fileName() == QStringLiteral("Report.pdf"));
    // The document shown keeps its layout; the paper's is the PDF's own.
    QCOMPARE(document.pageSize(), QSizeF(900, -1));
    QVERIFY(chooser.warnings.isEmpty());
    QProcess pdfinfo;
    // pdfinfo prints the paper's name, "(A4)", with the page size, and the page count on a
    // "Pages:" line.
    pdfinfo.start(QStringLiteral("pdfinfo"), { m_dir.filePath(QStringLiteral("document.pdf")) });
    QVERIFY(pdfinfo.waitForFinished(30000));
    QCOMPARE(pdfinfo.exitCode(), 0);
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    // One short paragraph fills a single A4 page; the 900 px width of the view must not carry into
    // the PDF.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
             qPrintable(info));
}

// The shared saves that the system refuses say which file, and why on a line of their own.
void TestGuiHelpers::failedPdfIsReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("failure");
    QTest::newRow("PDF through a plain file")
        << "document.pdf" << int(WriteFailure::PlainFileInPath);
    QTest::newRow("CSV table into a locked folder")
        << "table.csv" << int(WriteFailure::LockedFolder);
    QTest::newRow("XLSX table into a missing folder")
        << "table.xlsx" << int(WriteFailure::MissingFolder);
}

void TestGuiHelpers::failedPdfIsReported()
{
    QFETCH(QString, name);
    QFETCH(int, failure);
    FakeDialogChooser chooser;
    QTemporaryDir folder;
    // The refusal gives the path to choose and the reason the warning must carry for that kind of
    // failure.
    const WriteFailure refusal(WriteFailure::Kind(failure), folder.path(), name);
    PREPARE_WRITE_FAILURE(refusal);
    chooser.nextFileName = refusal.path();
    if (name.endsWith(QLatin1String(".pdf"))) {
        QTextDocument document(QStringLiteral("x"));
        saveDocumentAsPdf(nullptr, QStringLiteral("Report"), &document);
    } else {
        // A table export that could not be written returns false; the lambda writes a single cell.
        QVERIFY(!exportTableFile(nullptr, QStringLiteral("table"), [](BaseOutFile *out) {
            out->writeString(QStringLiteral("cell"));
        }));
    }
    // Exactly one warning: the native path, then the system's reason on a line of its own.
    QCOMPARE(chooser.warnings,
             QStringList { QStringLiteral("The file %1 could not be written.\n%2")
                               .arg(QDir::toNativeSeparators(refusal.path()), refusal.reason()) });
    // A refused save leaves no file at the chosen path.
    QVERIFY(!QFile::exists(refusal.path()));
}

namespace {

enum SavedKind { Pdf, Xlsx };

// Saves a document or table of some pages' worth through the program's own paths: "Save as PDF"
// with the file dialog answered, or an XLSX export. The warning of a failed PDF, or the table's
// reason, comes back in message.
bool saveLargeFile(SavedKind kind, const QString &path, QString *message)
{
    if (kind == Pdf) {
        FakeDialogChooser chooser;
        chooser.nextFileName = path;
        QTextDocument document;
        QString text;
        // 400 wrapping lines fill several pages, so the caller can check for a file larger than 16
        // KiB.
        for (int line = 0; line < 400; ++line)
            text += QStringLiteral("Line %1 of the conclusions, with words enough to wrap.\n")
                        .arg(line);
        document.setPlainText(text);
        saveDocumentAsPdf(nullptr, QStringLiteral("Report"), &document);
        *message = chooser.warnings.join(QLatin1Char('\n'));
        return chooser.warnings.isEmpty();
    }
    ExcelFile table;
    table.open(path);
    // 2000 rows of 8 cells give a table large enough for a capped disk to cut it short.
    for (int row = 0; row < 2000; ++row) {
        for (int column = 0; column < 8; ++column)
            table.writeString(QStringLiteral("cell %1 %2").arg(row).arg(column)).nextCell();
        table.nextRow();
    }
    // close tells whether the whole file was written; its error text is passed back in either
    // case.
    const bool written = table.close();
    *message = table.errorString();
    return written;
}

mode_t modeOf(const QString &path)
{
    struct stat status {};
    // Keeps the permission and special bits (07777); a path that cannot be stat'ed reads as 0.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

} // namespace

// A save that the disk cannot take leaves the file that was there whole, and says what the
// system said. The PDF printer ignores a failed write and would end a cut file "successfully".
void TestGuiHelpers::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("PDF") << int(Pdf) << QStringLiteral("report.pdf");
    QTest::newRow("XLSX") << int(Xlsx) << QStringLiteral("table.xlsx");
}

void TestGuiHelpers::fullDiskKeepsTheOldFile()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QString message;
    // A first save with room must succeed, to leave an old file for the failed save to protect.
    QVERIFY2(saveLargeFile(SavedKind(kind), path, &message), qPrintable(message));
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    old.close();
    QVERIFY(before.size() > 16 * 1024);
    {
        // Within this block the file size is capped at half the old file's, so the second save
        // stops partway through.
        FullDisk disk(before.size() / 2);
        QVERIFY(disk.isValid());
        QVERIFY(!saveLargeFile(SavedKind(kind), path, &message));
    }
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), before);
    // Only the original file stays in the folder, hidden files included, so the failed save leaves
    // no temporary file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { name });
    // The limit on the file size fails a write as a full disk does, with its own reason.
    QVERIFY2(message.contains(qt_error_string(EFBIG)), qPrintable(message));
    // Only the PDF's warning names the path; the XLSX message is the table's own error text.
    if (kind == Pdf)
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
}

// A saved file has the permissions of any new file of the user (the owner's only is a temporary
// file's), and an overwritten one keeps its own.
void TestGuiHelpers::savedFilesTakeTheUsualPermissions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("existing"); // the mode of the file there before, 0 for none
    QTest::addColumn<int>("expected");
    // Under umask 022 a new file gets 0666 & ~022 = 0644.
    QTest::newRow("new PDF") << int(Pdf) << QStringLiteral("report.pdf") << 0 << 0644;
    QTest::newRow("PDF over one of 0640") << int(Pdf) << QStringLiteral("report.pdf") << 0640
                                          << 0640;
    QTest::newRow("new XLSX") << int(Xlsx) << QStringLiteral("table.xlsx") << 0 << 0644;
    QTest::newRow("XLSX over one of 0664") << int(Xlsx) << QStringLiteral("table.xlsx") << 0664
                                           << 0664;
}

void TestGuiHelpers::savedFilesTakeTheUsualPermissions()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(int, existing);
    QFETCH(int, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // A fixed umask makes the expected modes independent of the runner's; the old mask is restored
    // right after the save, before any check can end the test.
    const mode_t mask = ::umask(022);
    if (existing) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Set after creating the file, since creating it under the umask gives 0644, which would
        // strip the group write bit of 0664.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(existing)), 0);
    }
    QString message;
    const bool saved = saveLargeFile(SavedKind(kind), path, &message);
    ::umask(mask);
    QVERIFY2(saved, qPrintable(message));
    // An overwritten file keeps its old mode, 0640 or 0664, not the 0644 a new file would get.
    QCOMPARE(int(modeOf(path)), expected);
}

// The check of a PDF that the printer reports written: whole as printed; cut short at its end
// or missing bytes within (the printer goes on after a write that failed), it is not.
void TestGuiHelpers::wholePdf_data()
{
    QTest::addColumn<int>("cut");
    QTest::addColumn<int>("hole");
    QTest::addColumn<bool>("whole");
    QTest::newRow("whole") << 0 << 0 << true;
    // Cutting 1 byte removes only the newline after "%%EOF", which still counts as whole.
    QTest::newRow("its last line end missing") << 1 << 0 << true;
    // Cutting 3 bytes leaves "%%E", so the end mark is broken.
    QTest::newRow("its end mark cut") << 3 << 0 << false;
    QTest::newRow("cut in its cross-reference table") << 200 << 0 << false;
    QTest::newRow("ten bytes missing within") << 0 << 10 << false;
}

void TestGuiHelpers::wholePdf()
{
    QFETCH(int, cut);
    QFETCH(int, hole);
    QFETCH(bool, whole);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QTextDocument document;
    document.setPlainText(QStringLiteral("Conclusions"));
    // The print succeeds only if the printer's output passes the check afterward.
    QVERIFY(printToPdfFile(path, [&document](QPrinter *pdf) { document.print(pdf); }));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // The cuts in the rows are counted from this ending: 1 leaves "%%EOF", 3 leaves "%%E".
    QVERIFY(bytes.endsWith("%%EOF\n"));
    bytes.chop(cut);
    // Removes hole bytes from the middle of the file; a hole of 0 removes nothing.
    bytes.remove(bytes.size() / 2, hole);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // The check reads from any device, here the altered bytes in memory.
    QCOMPARE(isWholePdf(&buffer), whole);
}

QTEST_MAIN(TestGuiHelpers)
#include "tst_guihelpers.moc"

// A bar with buttons, a spacer and more buttons, as the main window's, at every width: the
// buttons it shows keep their whole width; those that do not fit go to the extension.
void TestGuiHelpers::spacerGivesWayToTheExtension()
{
    QMainWindow window;
    QToolBar *bar = window.addToolBar(QStringLiteral("Pages"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Five page buttons, then the spacer, then the two scan buttons, as on the main window.
    for (const char *text : { "Database", "Recent", "Received", "Calibration", "Account" })
        bar->addAction(QString::fromLatin1(text));
    addToolBarSpacer(bar, nullptr, 0);
    for (const char *text : { "Full Scan", "Stress Scan" })
        bar->addAction(QString::fromLatin1(text));
    window.setCentralWidget(new QWidget);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The sum of every item's size hint, spacer included, so the widths tried run from 120 px to
    // 60 px past all of them fitting.
    int whole = 0;
    for (QAction *action : bar->actions())
        whole += bar->widgetForAction(action)->sizeHint().width();
    // Every width one pixel apart, since a button may be squeezed at only a few widths.
    for (int width = 120; width <= whole + 60; ++width) {
        window.resize(width, 120);
        // Posted layout events are delivered first, so the bar has laid out at the new size before
        // widths are read.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        for (QAction *action : bar->actions()) {
            auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
            // Items that are not tool buttons, and buttons moved to the extension, are hidden or
            // absent and skipped.
            if (!button || button->isHidden())
                continue;
            QVERIFY2(button->width() >= button->sizeHint().width(),
                     qPrintable(QStringLiteral("at %1 px \"%2\" is %3 px of %4")
                                    .arg(bar->width())
                                    .arg(button->text())
                                    .arg(button->width())
                                    .arg(button->sizeHint().width())));
        }
    }
}

void TestGuiHelpers::scrollingPageIsAStop_data()
{
    QTest::addColumn<QSize>("page");
    QTest::addColumn<bool>("stop");
    // In the 300 by 300 window a 100 by 80 page fits, while 600 px in either direction needs
    // scrolling.
    QTest::newRow("page that fits") << QSize(100, 80) << false;
    QTest::newRow("page taller than the area") << QSize(100, 600) << true;
    QTest::newRow("page wider than the area") << QSize(600, 80) << true;
}

// A page's scroll area is a stop of Tab while it has something to scroll, and no stop once its
// page fits; while it has the keys, a line lies over its edge, and it goes with the keys.
void TestGuiHelpers::scrollingPageIsAStop()
{
    QFETCH(QSize, page);
    QFETCH(bool, stop);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QPushButton(QStringLiteral("Before"));
    layout->addWidget(before);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("Page"));
    contents->setMinimumSize(page);
    QScrollArea *area = scrollablePage(contents);
    layout->addWidget(area);
    window.resize(300, 300);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The area is named after the page's object name with "Area" added.
    QCOMPARE(area->objectName(), QStringLiteral("PageArea"));
    // Polled, because the area's focus policy follows its scroll bars once the layout has settled.
    QTRY_COMPARE(bool(area->focusPolicy() & Qt::TabFocus), stop);

    before->setFocus(Qt::TabFocusReason);
    // Tab from "Before" lands on the area only while it is a stop.
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget() == area, stop);
    auto *line = area->findChild<QFrame *>(QStringLiteral("focusLine"));
    QCOMPARE(line && line->isVisible(), stop);
    if (!stop)
        return;
    // The line covers the area's whole rect and lets mouse events through to the page under it.
    QCOMPARE(line->geometry(), area->rect());
    QVERIFY(line->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Tabbing on from the area takes the keys elsewhere, and the line goes with them.
    QTest::keyClick(area, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != area);
    QVERIFY(!line->isVisible());

    // The page made to fit: the area is no stop any more.
    contents->setMinimumSize(QSize(10, 10));
    // Once the page fits, the area must drop TabFocus again.
    QTRY_VERIFY(!(area->focusPolicy() & Qt::TabFocus));
}
