/*
 * Drives the upload panel and its table against the local web service or a fake content source.
 * The tests check which offline files are deleted or kept, which status each row gets, and which
 * warnings and questions reach the fake dialog chooser. They also check when the Upload button is
 * enabled and when the progress bar is shown. Editing goes through a scripted editor installed
 * with the editor factory. Other tests paint the table's button delegate into an image and click
 * inside cells to check where the Edit and Delete buttons are drawn and where they react. Each
 * test's cleanup removes the fake source, the editor factory and the cache folder, so every test
 * starts from nothing.
 */
#include "fakecontentsource.h"
#include "offlinefiles.h"
#include "../web/localservice.h"
#include "../widgets/fakedialogchooser.h"
#include "tests/writefailure.h"
#include "core/appconfig.h"
#include "core/checksums.h"
#include "core/debuglogger.h"
#include "lists/ui/offlineexpeditor.h"
#include "lists/ui/uploadtablewidget.h"
#include "lists/ui/uploadwidget.h"
#include "lists/uploadmodel.h"
#include "web/downloadsource.h"

#include <QtTest>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// The editor the program would open, answering as the test says.
class FakeEditor : public OfflineExpEditor
{
public:
    // Held by reference in the editor, so a test can change the answers between clicks and read
    // the counts after each editor is gone.
    struct Script
    {
        // The answer of setDataFile; false makes loading the file fail.
        bool takes = true;
        // The result of exec; false means the user cancelled, so nothing should be saved.
        bool accepts = true;
        int opened = 0;
        int saved = 0;
    };
    explicit FakeEditor(Script &script)
        : m_script(script)
    { }
    // Counts every file handed to an editor.
    bool setDataFile(DataFile &) override
    {
        ++m_script.opened;
        return m_script.takes;
    }
    bool exec() override { return m_script.accepts; }
    // Writes the experiment back as it is, as the real editor writes its edits.
    bool saveChanges(DataFile &file, QString *error) override
    {
        ++m_script.saved;
        // Uses the real file write, so a refused write reaches the panel's error handling.
        return file.saveFile(error);
    }

private:
    // The script must outlive every editor made from it; the tests declare it before the panel.
    Script &m_script;
};

// Counts "Err: " entries in the program's log, giving 0 when no log file can be opened.
int errLines()
{
    QFile log(DebugLogger::instance()->logFilePath());
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(log.readAll()).count(QStringLiteral("Err: "));
}

} // namespace

class tst_UploadWidget : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_cache;

    QString offlinePath(int n) const { return m_cache + QStringLiteral("/off_%1.lvd").arg(n); }

    // Offline full scans, oldest first in the order of the list; "bad" ones carry a run the
    // service cannot read.
    void writeScans(const QVector<bool> &bad)
    {
        QVERIFY(QDir().mkpath(m_cache));
        const QDateTime now = QDateTime::currentDateTime();
        // File n gets modification time now - 100 + n, so index n is also the row n of the list.
        for (int n = 0; n < bad.size(); ++n) {
            // The bad data holds a run that the service cannot calculate, which makes it refuse
            // the experiment.
            const QString data = bad.at(n)
                ? QStringLiteral("!expdatasplitter!1!expdatasplitter_int!0")
                : OfflineFiles::fingerData();
            QVERIFY(OfflineFiles::write(offlinePath(n), ExperimentTypes::FULL_SCAN,
                                        QStringLiteral("Person %1").arg(n), now,
                                        now.addSecs(n - 100), data));
        }
    }
    // Looked up by object name; a null result here would crash the test that clicks it.
    static QPushButton *uploadButton(UploadWidget &panel)
    {
        return panel.findChild<QPushButton *>(QStringLiteral("UploadButton"));
    }
    static QProgressBar *progressBar(UploadWidget &panel)
    {
        return panel.findChild<QProgressBar *>(QStringLiteral("progressBarTotal"));
    }

private slots:
    void initTestCase()
    {
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
        m_cache = m_dir.filePath(QStringLiteral("cache"));
        ContentSourceManager::instance()->createDownloadSource(
            m_cache, ContentSourceManager::EXP_DOWNLOAD_SOURCE);
        // Log entries go to a log file so that errLines can count them.
        DebugLogger::instance()->setLogFolder(QStringLiteral("logs"));
    }
    void cleanupTestCase()
    {
        ContentSourceManager::destroyInstance();
        DebugLogger::destroyInstance();
        AppConfig::destroyInstance();
    }
    void cleanup()
    {
        FakeContentSource::uninstall();
        // An empty factory means no editor is installed, which the first edit check relies on.
        OfflineExpEditor::setFactory({});
        QDir(m_cache).removeRecursively();
    }

    // Against the local service: the second run cannot be read and is refused with 5.
    void refusedExperimentIsKeptAndTheRunGoesOn()
    {
        LocalService service;
        // Shows the service's errors when it failed to start.
        QVERIFY2(service.isValid(), qPrintable(service.errors()));
        service.useForProgram();
        // The demo account's login, with the password given as its hash.
        ContentSourceManager::instance()->setLoginPassword(QStringLiteral("demo"),
                                                           passwordHash(QStringLiteral("demo")));
        // The middle scan carries unreadable data, so the service refuses it and the other two are
        // uploaded.
        writeScans({ false, true, false });
        FakeDialogChooser dialogs;
        UploadWidget panel;
        UploadModel *model = panel.table()->uploadModel();
        QCOMPARE(model->count(), 3);
        QCOMPARE(panel.notUploadedCount(), 3);
        // The progress bar shows only during a run.
        QVERIFY(progressBar(panel)->isHidden());
        QSignalSpy ended(&panel, &UploadWidget::endUploading);

        QTest::mouseClick(uploadButton(panel), Qt::LeftButton);
        // The button is turned off while a run is going.
        QVERIFY(!uploadButton(panel)->isEnabled());
        // The run must go past the refused experiment and end on its own; the wait allows 60 s for
        // the real service.
        QVERIFY(ended.wait(60000));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(model->statusAt(0), UploadItem::UPLOADED);
        QCOMPARE(model->statusAt(1), UploadItem::ERROR_UPLOAD);
        QCOMPARE(model->statusAt(2), UploadItem::UPLOADED);
        QCOMPARE(model->data(model->index(1, 1)).toString(),
                 QStringLiteral("Experiment data was wrong and can not be calculated."));
        // Uploaded files are deleted and the refused one is kept.
        QVERIFY(!QFile::exists(offlinePath(0)));
        QVERIFY(QFile::exists(offlinePath(1)));
        QVERIFY(!QFile::exists(offlinePath(2)));
        QVERIFY(dialogs.warnings.isEmpty());
        QVERIFY(!panel.isUploading());
        QVERIFY(progressBar(panel)->isHidden());
        // The failed one still waits, so Upload stays on.
        QVERIFY(uploadButton(panel)->isEnabled());
        QCOMPARE(panel.notUploadedCount(), 1);
    }

    void connectionFailureStopsTheRun()
    {
        // The panel creates its content source after this, and latest() returns that one.
        FakeContentSource::install();
        writeScans({ false, false, false });
        FakeDialogChooser dialogs;
        UploadWidget panel;
        FakeContentSource *source = FakeContentSource::latest();
        QVERIFY(source);
        UploadModel *model = panel.table()->uploadModel();
        // Emptied so that errLines counts only the entries written during this run.
        DebugLogger::instance()->clear();

        QTest::mouseClick(uploadButton(panel), Qt::LeftButton);
        // Waits until the first request has been sent and is still unanswered.
        QTRY_COMPARE(source->pending(), 1);
        QCOMPARE(source->last().method, QStringLiteral("exp_uploadExperiment"));
        // No card is chosen, so -1 is sent.
        QCOMPARE(source->last().params.value("cardid").toInt(), -1);
        QCOMPARE(model->statusAt(0), UploadItem::UPLOADING);
        QVERIFY(panel.isUploading());
        // An answer of integer 0 counts as success for row 0, and the panel then sends row 1.
        source->reply(0);
        QTRY_COMPARE(source->pending(), 1);
        QCOMPARE(source->calls.size(), 2);
        // A failed connection warns once, logs one error, leaves row 1 waiting with its file kept,
        // and ends the run.
        source->replyError();

        QCOMPARE(dialogs.warnings,
                 QStringList { "Error connect to server. Please check internet connection." });
        QCOMPARE(errLines(), 1);
        QCOMPARE(model->statusAt(0), UploadItem::UPLOADED);
        QCOMPARE(model->statusAt(1), UploadItem::NOT_UPLOADED);
        QCOMPARE(model->statusAt(2), UploadItem::NOT_UPLOADED);
        QVERIFY(QFile::exists(offlinePath(1)));
        QVERIFY(!panel.isUploading());
        QVERIFY(uploadButton(panel)->isEnabled());
        QVERIFY(progressBar(panel)->isHidden());
        // Letting queued events run twice would reveal any further request; the call count stays
        // at 2.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(source->calls.size(), 2);
    }

    // Only the integer 0 counts as success. A text "0", a fraction or an object gives the
    // connection warning, and 6 gives "Access denied.".
    void doubtfulReplyKeepsTheFile_data()
    {
        QTest::addColumn<QJsonValue>("result");
        QTest::addColumn<QString>("warning");
        QTest::newRow("text") << QJsonValue(QStringLiteral("0"))
                              << "Please check internet connection.";
        QTest::newRow("fraction") << QJsonValue(0.5) << "Please check internet connection.";
        QTest::newRow("object") << QJsonValue(QJsonObject { { "errorcode", 0 } })
                                << "Please check internet connection.";
        QTest::newRow("access denied") << QJsonValue(6) << "Access denied.";
    }
    // After such an answer the file and its waiting status are kept, and no second request is
    // sent.
    void doubtfulReplyKeepsTheFile()
    {
        QFETCH(QJsonValue, result);
        QFETCH(QString, warning);
        FakeContentSource::install();
        writeScans({ false, false });
        FakeDialogChooser dialogs;
        UploadWidget panel;
        FakeContentSource *source = FakeContentSource::latest();
        QTest::mouseClick(uploadButton(panel), Qt::LeftButton);
        QTRY_COMPARE(source->pending(), 1);
        source->reply(result);
        QCOMPARE(dialogs.warnings, QStringList { warning });
        QVERIFY(QFile::exists(offlinePath(0)));
        QCOMPARE(panel.table()->uploadModel()->statusAt(0), UploadItem::NOT_UPLOADED);
        QCoreApplication::processEvents();
        QCOMPARE(source->calls.size(), 1);
    }

    // The file is spoiled after the panel has listed it, so its row still exists when the run
    // reaches it.
    void unreadableFileIsPassedOver()
    {
        FakeContentSource::install();
        writeScans({ false, false });
        FakeDialogChooser dialogs;
        UploadWidget panel;
        FakeContentSource *source = FakeContentSource::latest();
        QFile broken(offlinePath(0));
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("gone bad");
        broken.close();

        QTest::mouseClick(uploadButton(panel), Qt::LeftButton);
        QTRY_COMPARE(source->pending(), 1);
        const QString text =
            QStringLiteral("Error loading file %1").arg(panel.table()->uploadModel()->pathAt(0));
        QCOMPARE(dialogs.warnings, QStringList { text });
        // The unreadable file is marked failed without being sent, and the run goes on to row 1.
        QCOMPARE(panel.table()->uploadModel()->statusAt(0), UploadItem::ERROR_UPLOAD);
        QSignalSpy ended(&panel, &UploadWidget::endUploading);
        source->reply(0);
        QTRY_COMPARE(ended.count(), 1);
        // Only row 1 was ever sent, and no second warning appears.
        QCOMPARE(source->calls.size(), 1);
        QCOMPARE(dialogs.warnings.size(), 1);
    }

    // With no files, the run ends at once without showing the progress bar or sending anything;
    // Upload stays off.
    void nothingWaitingEndsAtOnce()
    {
        FakeContentSource::install();
        FakeDialogChooser dialogs;
        UploadWidget panel;
        QSignalSpy ended(&panel, &UploadWidget::endUploading);
        QTest::mouseClick(uploadButton(panel), Qt::LeftButton);
        QTRY_COMPARE(ended.count(), 1);
        QVERIFY(progressBar(panel)->isHidden());
        QVERIFY(!uploadButton(panel)->isEnabled());
        QCOMPARE(FakeContentSource::latest()->calls.size(), 0);
    }

    void deletingTheLastWaitingOneDisablesUpload()
    {
        FakeContentSource::install();
        writeScans({ false, false });
        FakeDialogChooser dialogs;
        UploadWidget panel;
        UploadTableWidget *table = panel.table();
        QSignalSpy removed(&panel, &UploadWidget::uploadRemoved);

        // Answering No to the question keeps both the file and the row.
        dialogs.nextYes = false;
        emit table->clickOnCellButton(UploadTableWidget::DeleteButton, 0);
        QCOMPARE(dialogs.questions, QStringList { "Delete experiment?" });
        QCOMPARE(table->uploadModel()->count(), 2);

        // Answering Yes deletes the file and the row and signals the removal once.
        dialogs.nextYes = true;
        const QString first = table->uploadModel()->pathAt(0);
        emit table->clickOnCellButton(UploadTableWidget::DeleteButton, 0);
        QVERIFY(!QFile::exists(first));
        QCOMPARE(table->uploadModel()->count(), 1);
        QCOMPARE(removed.count(), 1);
        QVERIFY(uploadButton(panel)->isEnabled());

        // During a run the rows stay as they are.
        QTest::mouseClick(uploadButton(panel), Qt::LeftButton);
        QTRY_COMPARE(FakeContentSource::latest()->pending(), 1);
        // During a run the question is still asked, but the row stays.
        emit table->clickOnCellButton(UploadTableWidget::DeleteButton, 0);
        QCOMPARE(dialogs.questions.size(), 2);
        QCOMPARE(table->uploadModel()->count(), 1);
        // The failed connection ends the run, after which deleting works again.
        FakeContentSource::latest()->replyError();

        emit table->clickOnCellButton(UploadTableWidget::DeleteButton, 0);
        QCOMPARE(table->uploadModel()->count(), 0);
        QCOMPARE(removed.count(), 2);
        // With no rows left, Upload is off.
        QVERIFY(!uploadButton(panel)->isEnabled());
    }

    void editGoesThroughTheInstalledEditor()
    {
        FakeContentSource::install();
        writeScans({ false });
        FakeDialogChooser dialogs;
        FakeEditor::Script script;
        UploadWidget panel;
        UploadModel *model = panel.table()->uploadModel();

        // No editor installed: the experiment cannot be edited.
        emit panel.table()->clickOnCellButton(UploadTableWidget::EditButton, 0);
        // With no editor installed, editing gives one warning.
        QCOMPARE(dialogs.warnings.size(), 1);

        // Every edit click makes a new editor bound to the same script.
        OfflineExpEditor::setFactory(
            [&script](QWidget *) { return std::make_unique<FakeEditor>(script); });
        // A failed row that is edited and saved goes back to waiting.
        model->setStatusAt(0, UploadItem::ERROR_UPLOAD, QStringLiteral("old"));
        emit panel.table()->clickOnCellButton(UploadTableWidget::EditButton, 0);
        QCOMPARE(script.opened, 1);
        QCOMPARE(script.saved, 1);
        QCOMPARE(model->statusAt(0), UploadItem::NOT_UPLOADED);

        // When the editor is cancelled, saveChanges is not called.
        script.accepts = false;
        emit panel.table()->clickOnCellButton(UploadTableWidget::EditButton, 0);
        QCOMPARE(script.saved, 1);
        // When the editor refuses the file, the panel warns that the file could not be loaded.
        script.takes = false;
        emit panel.table()->clickOnCellButton(UploadTableWidget::EditButton, 0);
        QCOMPARE(dialogs.warnings.size(), 2);
        QCOMPARE(dialogs.warnings.last(),
                 QStringLiteral("Error loading file %1").arg(model->pathAt(0)));

        // A file that the system refuses keeps what it held and is named with the reason.
        script.takes = true;
        script.accepts = true;
        // The file's bytes are read beforehand to show that a failed save leaves them unchanged.
        QFile kept(model->pathAt(0));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        const QByteArray before = kept.readAll();
        kept.close();
        {
            // The disk-full refusal prepared in this block hits the save made by the edit click.
            // The third warning must name the file and the refusal.
            const WriteFailure refusal(WriteFailure::DiskFull, m_dir.path(),
                                       QStringLiteral("unused"));
            PREPARE_WRITE_FAILURE(refusal);
            emit panel.table()->clickOnCellButton(UploadTableWidget::EditButton, 0);
            QCOMPARE(script.saved, 2);
            QCOMPARE(dialogs.warnings.size(), 3);
            const QString message = dialogs.warnings.last();
            VERIFY_NAMES_REFUSAL(message, model->pathAt(0), refusal);
        }
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The failed save left the file byte for byte as it was.
        QCOMPARE(kept.readAll(), before);
    }

    // Per these rows, Edit is drawn for full scans that are waiting or failed, and Delete for
    // waiting or failed full and environment scans. Neither is drawn for uploaded rows or
    // calibration scans.
    void buttonsAreDrawnOnWaitingRows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("remove");
        const int waiting = UploadItem::NOT_UPLOADED;
        QTest::newRow("full scan waiting")
            << int(ExperimentTypes::FULL_SCAN) << waiting << true << true;
        QTest::newRow("environment waiting")
            << int(ExperimentTypes::ENVIRONMENT_SCAN) << waiting << false << true;
        QTest::newRow("failed") << int(ExperimentTypes::FULL_SCAN) << int(UploadItem::ERROR_UPLOAD)
                                << true << true;
        QTest::newRow("uploaded") << int(ExperimentTypes::FULL_SCAN) << int(UploadItem::UPLOADED)
                                  << false << false;
        QTest::newRow("calibration")
            << int(ExperimentTypes::CALIBRATION_SCAN) << waiting << false << false;
    }
    void buttonsAreDrawnOnWaitingRows()
    {
        QFETCH(int, type);
        QFETCH(int, status);
        QFETCH(bool, edit);
        QFETCH(bool, remove);
        QVERIFY(QDir().mkpath(m_cache));
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY(OfflineFiles::write(offlinePath(0), ExperimentTypes::Type(type), "Ann", now, now));
        // The table is only painted, not shown, so the option's rectangle alone decides where the
        // buttons go.
        UploadTableWidget table;
        table.reload();
        table.uploadModel()->setStatusAt(0, UploadItem::Status(status), QString());
        QAbstractItemDelegate *delegate = table.itemDelegateForColumn(1);
        QVERIFY(delegate);

        // A white 300×24 image, so any drawn pixel differs from white.
        QImage image(300, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = QStyle::State_Enabled;
        delegate->paint(&painter, option, table.model()->index(0, 1));
        painter.end();
        // Something drawn inside a button's square (right edge r = 299).
        const auto drawn = [&image](int left) {
            for (int x = left; x < left + 16; ++x) {
                for (int y = 4; y < 20; ++y) {
                    if (image.pixelColor(x, y) != QColor(Qt::white))
                        return true;
                }
            }
            return false;
        };
        // The Edit square starts at x = 299 - 48 + 4 = 255, and the Delete square at 299 - 48 + 28
        // = 279.
        QCOMPARE(drawn(299 - 48 + 4), edit);
        QCOMPARE(drawn(299 - 48 + 28), remove);
    }

    // fromRight is the distance of the click from the cell's right edge. Here 10 and 4 hit Delete,
    // 36 hits Edit, and 24 falls between the buttons. A kind of -1 means no click signal is
    // expected.
    void cellButtonsReactOnWaitingRows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("fromRight");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("kind");

        const int full = ExperimentTypes::FULL_SCAN;
        const int environment = ExperimentTypes::ENVIRONMENT_SCAN;
        const int waiting = UploadItem::NOT_UPLOADED;
        QTest::newRow("delete") << full << 1 << 10 << waiting
                                << int(UploadTableWidget::DeleteButton);
        QTest::newRow("delete edge")
            << full << 1 << 4 << waiting << int(UploadTableWidget::DeleteButton);
        QTest::newRow("edit") << full << 1 << 36 << waiting << int(UploadTableWidget::EditButton);
        QTest::newRow("edit of environment") << environment << 1 << 36 << waiting << -1;
        QTest::newRow("delete of environment")
            << environment << 1 << 10 << waiting << int(UploadTableWidget::DeleteButton);
        QTest::newRow("between the buttons") << full << 1 << 24 << waiting << -1;
        QTest::newRow("name column") << full << 0 << 10 << waiting << -1;
        QTest::newRow("failed row") << full << 1 << 10 << int(UploadItem::ERROR_UPLOAD) << -1;
        QTest::newRow("uploaded row") << full << 1 << 10 << int(UploadItem::UPLOADED) << -1;
    }
    void cellButtonsReactOnWaitingRows()
    {
        QFETCH(int, type);
        QFETCH(int, column);
        QFETCH(int, fromRight);
        QFETCH(int, status);
        QFETCH(int, kind);
        QVERIFY(QDir().mkpath(m_cache));
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY(OfflineFiles::write(offlinePath(0), ExperimentTypes::Type(type), "Ann", now, now));

        UploadTableWidget table;
        // A real size and an exposed window give the cell a real rectangle, so clicks land where
        // visualRect says.
        table.resize(600, 200);
        table.reload();
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // Set after reload so the status is not replaced by a fresh listing.
        table.uploadModel()->setStatusAt(0, UploadItem::Status(status), QString());
        QSignalSpy clicked(&table, &UploadTableWidget::clickOnCellButton);
        const QRect cell = table.visualRect(table.model()->index(0, column));
        // The click point is fromRight pixels left of the cell's right edge, at the cell's
        // vertical centre.
        const QPoint at(cell.right() - fromRight, cell.center().y());
        QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        if (kind < 0) {
            QCOMPARE(clicked.count(), 0);
            return;
        }
        QCOMPARE(clicked.count(), 1);
        // The signal carries the button kind first, then the row, here 0.
        QCOMPARE(clicked.at(0).at(0).value<UploadTableWidget::EditButtonKind>(),
                 UploadTableWidget::EditButtonKind(kind));
        QCOMPARE(clicked.at(0).at(1).toInt(), 0);
    }
};

QTEST_MAIN(tst_UploadWidget)
#include "tst_uploadwidget.moc"
