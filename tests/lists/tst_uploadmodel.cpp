/*
 * Checks that the upload model lists the loadable offline experiments of the download cache
 * folder, oldest modification time first. It also checks the per-row status bookkeeping: which
 * rows count as pending, as not uploaded or as failed. The settings and a download source over a
 * temporary cache folder are set up once for all tests. The folder is removed after every test, so
 * each test creates it again with mkpath and starts with no files; the first test relies on the
 * folder being absent.
 */
#include "offlinefiles.h"
#include "core/appconfig.h"
#include "lists/uploadmodel.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"

#include <QtTest>
#include <QAbstractItemModelTester>
#include <QTemporaryDir>

class tst_UploadModel : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_cache;

    // Path of the n-th offline file in the cache folder, e.g. n = 3 gives "<cache>/off_3.lvd".
    QString offlinePath(int n) const { return m_cache + QStringLiteral("/off_%1.lvd").arg(n); }

private slots:
    void initTestCase()
    {
        // Settings live in the temporary folder, so no test reads or changes another config file.
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
        m_cache = m_dir.filePath(QStringLiteral("cache"));
        // The model is expected to find its files in the folder given to this download source.
        ContentSourceManager::instance()->createDownloadSource(
            m_cache, ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    }
    void cleanupTestCase()
    {
        ContentSourceManager::destroyInstance();
        AppConfig::destroyInstance();
    }
    void cleanup() { QDir(m_cache).removeRecursively(); }

    void missingFolderGivesAnEmptyList()
    {
        UploadModel model;
        model.reload();
        QCOMPARE(model.count(), 0);
        // -1 stands for "no pending row", and pathAt gives an empty string for a row outside the
        // list.
        QCOMPARE(model.nextPendingRow(), -1);
        QCOMPARE(model.notUploadedCount(), 0);
        QCOMPARE(model.pendingCount(), 0);
        QVERIFY(!model.isAnyUploadsCanBe());
        QCOMPARE(model.pathAt(-1), QString());
    }

    void listsLoadableFilesOldestFirst()
    {
        QVERIFY(QDir().mkpath(m_cache));
        const QDateTime now = QDateTime::currentDateTime();
        // A fixed creation time keeps the expected display names exact.
        const QDateTime created(QDate(2024, 3, 9), QTime(8, 5, 7));
        // Names in the opposite order of the times: the times decide.
        QVERIFY(OfflineFiles::write(offlinePath(1), ExperimentTypes::STRESSTEST_SCAN, "Eve",
                                    created, now.addSecs(-10)));
        QVERIFY(OfflineFiles::write(offlinePath(2), ExperimentTypes::ENVIRONMENT_SCAN, "", created,
                                    now.addSecs(-100)));
        // The broken file's time (-50 s) lies between the two valid files, so a count of 2 shows
        // it is left out rather than sorted in.
        QFile broken(offlinePath(3));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not an experiment");
        QVERIFY(broken.setFileTime(now.addSecs(-50), QFileDevice::FileModificationTime));
        broken.close();
        // An empty file named only by a number, which must not show up as a row either.
        QFile other(m_cache + QStringLiteral("/17.lvd"));
        QVERIFY(other.open(QIODevice::WriteOnly));

        UploadModel model;
        // The tester checks the model's consistency on every change made while reloading.
        QAbstractItemModelTester tester(&model);
        model.reload();
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.getIdByRow(0), 0);
        QCOMPARE(model.getIdByRow(1), 1);
        QCOMPARE(model.pathAt(0), QFileInfo(offlinePath(2)).absoluteFilePath());
        QCOMPARE(model.pathAt(1), QFileInfo(offlinePath(1)).absoluteFilePath());
        // Without a person the time alone, no trailing blank.
        QCOMPARE(model.nameAt(0), QStringLiteral("2024-03-09 08:05:07"));
        QCOMPARE(model.nameAt(1), QStringLiteral("2024-03-09 08:05:07 Eve"));
        QCOMPARE(model.data(model.index(1, 0)).toString(),
                 QStringLiteral("2024-03-09 08:05:07 Eve"));
        // Per these checks, the stress scan in row 1 is offline-editable and the environment scan
        // in row 0 is not.
        QVERIFY(!model.isOfflineEditAt(0));
        QVERIFY(model.isOfflineEditAt(1));
        QCOMPARE(model.getItemByRow(1)->property("chipId").toString(), QStringLiteral("0042"));
        // Column 1 holds the status text; a row that is only waiting gets no icon.
        QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("Not uploaded"));
        QVERIFY(!model.data(model.index(0, 1), Qt::DecorationRole).isValid());
    }

    void failedItemsWaitButAreNotPending()
    {
        QVERIFY(QDir().mkpath(m_cache));
        const QDateTime now = QDateTime::currentDateTime();
        // Times are -10, -9 and -8 s, so row order equals n.
        for (int n = 0; n < 3; ++n)
            QVERIFY(OfflineFiles::write(offlinePath(n), ExperimentTypes::FULL_SCAN, "Ann", now,
                                        now.addSecs(n - 10)));
        UploadModel model;
        // A plain red icon lets the decoration of a failed row be recognised by one pixel's
        // colour.
        QPixmap red(8, 8);
        red.fill(Qt::red);
        model.setErrorIcon(QIcon(red));
        model.reload();
        QCOMPARE(model.pendingCount(), 3);

        model.setStatusAt(0, UploadItem::UPLOADED, QString());
        model.setStatusAt(1, UploadItem::ERROR_UPLOAD, QStringLiteral("Refused"));
        // Rows -1 and 3 are outside the list; the counts below show that these calls change
        // nothing.
        model.setStatusAt(-1, UploadItem::UPLOADED, QString());
        model.setStatusAt(3, UploadItem::UPLOADED, QString());
        // Rows 1 (failed) and 2 (waiting) are both not uploaded, but only row 2 is pending.
        QCOMPARE(model.notUploadedCount(), 2);
        QCOMPARE(model.pendingCount(), 1);
        QCOMPARE(model.nextPendingRow(), 2);
        QVERIFY(model.hasFailed());
        QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("Refused"));
        QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("Uploaded"));
        const QIcon icon = qvariant_cast<QIcon>(model.data(model.index(1, 1), Qt::DecorationRole));
        QCOMPARE(icon.pixmap(8, 8).toImage().pixelColor(1, 1), QColor(Qt::red));

        model.setStatusAt(2, UploadItem::UPLOADED, QString());
        QCOMPARE(model.nextPendingRow(), -1);
        // Row 1 has failed and can still be uploaded, even though nothing is pending.
        QVERIFY(model.isAnyUploadsCanBe());
        // resetFailed makes failed rows pending again; the error text stays in the item's
        // errorcode property.
        model.resetFailed();
        QCOMPARE(model.nextPendingRow(), 1);
        QCOMPARE(model.pendingCount(), 1);
        QVERIFY(!model.hasFailed());
        QCOMPARE(model.getItemByRow(1)->property("errorcode").toString(),
                 QStringLiteral("Refused"));
    }
};

QTEST_MAIN(tst_UploadModel)
#include "tst_uploadmodel.moc"
