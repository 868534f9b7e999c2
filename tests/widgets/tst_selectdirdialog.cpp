/*
 * Tests SelectDirDialog on the temporary tree. Each test builds a dialog, sets a name filter,
 * picks an index in its tree through the dialog's model, and presses OK by calling the button
 * box's slot directly. A FakeDialogChooser stands in for message boxes and prompts: its warnings
 * and informations lists are checked, and its nextText is set before a new folder is asked for.
 * The settings file lies inside the temporary tree, and init clears the remembered path before
 * each test, so every dialog starts from the default folder.
 */
#include "widgets/selectdirdialog.h"

#include "core/appconfig.h"
#include "fakedialogchooser.h"

#include <QtTest>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeView>

// On a temporary tree: images/ (a.bmp, notes.txt), texts/ (only notes.txt).
class TestSelectDirDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void remembersTheFolder();
    void filterRefusesFoldersWithoutMatchingFiles_data();
    void filterRefusesFoldersWithoutMatchingFiles();
    void newFolderBesideASelectedFile();
    void newFolderRefusesPaths();
    void newFolderButtonSitsInTheTreeCorner();

private:
    // Absolute path of an entry in the temporary tree; the files, the folders and config.ini all
    // live there and go away with m_dir.
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    // Calls the slot with the OK button, as the button box's clicked signal would. The dialog is
    // never shown, and its result() then tells whether it accepted or refused.
    static void pressOk(SelectDirDialog &dialog)
    {
        dialog.on_buttonBox_clicked(dialog.buttonBox()->button(QDialogButtonBox::Ok));
    }
    QTemporaryDir m_dir;
};

void TestSelectDirDialog::initTestCase()
{
    // The config is loaded from a file in the temporary folder, so the path the dialogs store is
    // written there.
    AppConfig::instance()->load(path(QStringLiteral("config.ini")));
    // mkpath makes images/ and texts/ first; opening each file for writing leaves it on disk,
    // empty.
    for (const char *file : { "images/a.bmp", "images/notes.txt", "texts/notes.txt" }) {
        const QString name = path(QLatin1String(file));
        QDir().mkpath(QFileInfo(name).absolutePath());
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
}

void TestSelectDirDialog::init()
{
    // An empty value counts as nothing remembered, so each test's first dialog falls back to the
    // Documents folder.
    AppConfig::instance()->setValue(QStringLiteral("selectdirdialog/currentpath"), QString());
}

void TestSelectDirDialog::remembersTheFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    {
        SelectDirDialog dialog;
        dialog.setNameFilter(QString());
        QCOMPARE(dialog.rememberedDirectory(), documents);
    } // cancelled: the Documents folder is stored
    QCOMPARE(AppConfig::instance()->stringValue(QStringLiteral("selectdirdialog/currentpath")),
             documents);
    {
        SelectDirDialog dialog;
        dialog.setNameFilter(QString());
        // Only the tree's current index marks the choice; OK then takes texts as the selected
        // directory.
        dialog.treeView()->setCurrentIndex(dialog.model()->index(path(QStringLiteral("texts"))));
        pressOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedDirectory(), path(QStringLiteral("texts")));
    }
    // A third dialog reads the stored path back and makes it the tree's current index.
    SelectDirDialog again;
    again.setNameFilter(QString());
    QCOMPARE(again.rememberedDirectory(), path(QStringLiteral("texts")));
    QCOMPARE(again.model()->filePath(again.treeView()->currentIndex()), path(QStringLiteral("texts")));
}

void TestSelectDirDialog::filterRefusesFoldersWithoutMatchingFiles_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("chosen"); // empty: refused
    QTest::newRow("no bmp in the folder") << QStringLiteral("*.bmp") << QStringLiteral("texts")
                                          << QString();
    QTest::newRow("folder with a bmp") << QStringLiteral("*.bmp") << QStringLiteral("images")
                                       << QStringLiteral("images");
    QTest::newRow("a bmp file gives its folder")
            << QStringLiteral("*.bmp") << QStringLiteral("images/a.bmp") << QStringLiteral("images");
    QTest::newRow("a file without filter gives its folder")
            << QString() << QStringLiteral("texts/notes.txt") << QStringLiteral("texts");
    // With no current index, OK refuses just as it does for a folder without a match.
    QTest::newRow("nothing selected") << QString() << QString() << QString();
}

void TestSelectDirDialog::filterRefusesFoldersWithoutMatchingFiles()
{
    QFETCH(QString, filter);
    QFETCH(QString, selected);
    QFETCH(QString, chosen);
    FakeDialogChooser chooser;
    SelectDirDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Import"));
    dialog.setNameFilter(filter);
    // An empty selected gives an invalid index, which is the "nothing selected" row.
    dialog.treeView()->setCurrentIndex(selected.isEmpty() ? QModelIndex()
                                                          : dialog.model()->index(path(selected)));
    pressOk(dialog);
    // A refusal keeps the dialog rejected and gives exactly one information message and no
    // warning.
    if (chosen.isEmpty()) {
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(chooser.warnings.size(), 0);
        QCOMPARE(chooser.informations, QStringList { QStringLiteral("Please select valid directory") });
    } else {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedDirectory(), path(chosen));
        QVERIFY(chooser.informations.isEmpty());
    }
}

void TestSelectDirDialog::newFolderBesideASelectedFile()
{
    FakeDialogChooser chooser;
    // The padding is trimmed: the folder is created as "results".
    chooser.nextText = QStringLiteral("  results  ");
    SelectDirDialog dialog;
    dialog.setNameFilter(QString());
    // With a file current, the new folder goes into that file's folder and then becomes the tree's
    // current index.
    dialog.treeView()->setCurrentIndex(dialog.model()->index(path(QStringLiteral("texts/notes.txt"))));
    dialog.newFolderButton()->click();
    QVERIFY(QFileInfo(path(QStringLiteral("texts/results"))).isDir());
    QCOMPARE(dialog.model()->filePath(dialog.treeView()->currentIndex()),
             path(QStringLiteral("texts/results")));
}

void TestSelectDirDialog::newFolderRefusesPaths()
{
    FakeDialogChooser chooser;
    // A name that climbs out with ".." must create nothing, neither beside the temporary tree nor
    // inside images.
    chooser.nextText = QStringLiteral("../escaped");
    SelectDirDialog dialog;
    dialog.setNameFilter(QString());
    dialog.treeView()->setCurrentIndex(dialog.model()->index(path(QStringLiteral("images"))));
    dialog.createDirClicked();
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("escaped"))));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("images/escaped"))));
}

void TestSelectDirDialog::newFolderButtonSitsInTheTreeCorner()
{
    SelectDirDialog dialog;
    dialog.setNameFilter(QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The button sits 28 px left of the tree's right edge less s, and 2 px below its top. For
    // example, with a right edge at 400 and no bar, x is 400 - 28 - 2 = 370; with a bar 15 wide, x
    // is 400 - 28 - 17 = 355.
    const auto expected = [&] {
        QScrollBar *bar = dialog.treeView()->verticalScrollBar();
        const int s = bar->isVisible() ? bar->width() + 2 : 2;
        const QRect tree = dialog.treeView()->geometry();
        return QPoint(tree.right() - 28 - s, tree.top() + 2);
    };
    QCOMPARE(dialog.newFolderButton()->pos(), expected());
    // Opening the tree down to the temporary folder gives it rows enough for a scroll bar.
    dialog.treeView()->scrollTo(dialog.model()->index(path(QStringLiteral("images"))));
    // A height of 150 leaves too few rows for the opened tree, so the vertical bar appears.
    dialog.resize(700, 150);
    QTRY_VERIFY(dialog.treeView()->verticalScrollBar()->isVisible());
    // A second resize, made once the bar is visible, must lay the button out again with the bar
    // taken into account.
    dialog.resize(701, 150);
    QCOMPARE(dialog.newFolderButton()->pos(), expected());
    // The button must stay clear of the scroll bar as well as inside the tree.
    QVERIFY(dialog.newFolderButton()->geometry().right()
            < dialog.treeView()->geometry().right() - dialog.treeView()->verticalScrollBar()->width());
}

QTEST_MAIN(TestSelectDirDialog)
#include "tst_selectdirdialog.moc"
