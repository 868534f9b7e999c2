/*
 * Exercises DataFile end to end against LVD fixtures and files written on the fly. It checks how
 * the experiment kind is detected and which analysis sets load for it, and how header, person and
 * offline fields are read and written. It also checks which files are refused or flagged as
 * incomplete. Further cases cover the shared memory budget for finger pictures, the line-length
 * and file-size limits, saving when the disk or folder fails, file and display names, age, change
 * signals, and path access below the root tag. ProbeDataFile exposes the analysis sets for
 * inspection, and DebugLogger's last lines show what a load logged.
 */
#include "core/appconfig.h"
#include "core/imageutils.h"
#include "core/picturebudget.h"
#include "data/datafile.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "data/lvddocument.h"
#include "data/lvdnode.h"
#include "tests/core/debuglogfixture.h"
#include "onefingerfixture.h"
#include "probeparams.h"
#include "tests/fulldisk.h"
#include "tests/heappeak.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Path of a named fixture in the lvd folder under LUMIVEX_TEST_DATA_DIR; the file need not exist,
// as the missing row of refusedFiles relies on.
QString fixture(const QString &name)
{
    return QStringLiteral(LUMIVEX_TEST_DATA_DIR "/lvd/") + name;
}

// The fingers node of a full scan: ten fingers, each with the picture (Base64 of a PNG).
QByteArray tenFingers(const QByteArray &picture)
{
    QByteArray xml = "<fingers>";
    for (int i = 0; i < 10; ++i) {
        // Keys alternate left and right by index: i = 0 gives L1, i = 1 gives R1, i = 3 gives R2,
        // up to R5 for i = 9; each finger's Finger value is its index.
        const QByteArray key = (i % 2 ? "R" : "L") + QByteArray::number(i / 2 + 1);
        xml += "<" + key + "><common><Finger value=\"" + QByteArray::number(i)
            + "\"/></common><picture value=\"" + picture + "\"/></" + key + ">\n";
    }
    return xml + "</fingers>";
}

} // namespace

class tst_DataFile : public QObject
{
    Q_OBJECT

private slots:
    void freshDataFile()
    {
        DataFile file;
        QCOMPARE(file.expType(), ExperimentTypes::UNKNOWN_SCAN);
        QCOMPARE(file.expId(), -1);
        QVERIFY(!file.isOffline());
        QCOMPARE(file.userSex(), 0);
        QCOMPARE(file.cardId(), 0);
        // A new object stamps created and modified with one and the same UTC time.
        QCOMPARE(file.created(), file.modified());
        QCOMPARE(file.created().timeSpec(), Qt::UTC);
        QVERIFY(!file.birthdayValid());
        QCOMPARE(file.age(), DataFile::unknownAge);
        // DataFileList must be registered with the meta-type system.
        QVERIFY(QMetaType::type("DataFileList") != QMetaType::UnknownType);

        std::unique_ptr<DataFile> created(DataFile::createInstance());
        // createInstance returns an object without a parent, so the caller owns it; here the
        // unique_ptr deletes it.
        QCOMPARE(created->parent(), nullptr);
        // Scripts reach these through the meta-object.
        for (const char *method : { "createInstance()", "load(QString)", "reset()", "saveFile()",
                                    "defaultSaveFileName(QString,QString)" })
            QVERIFY2(DataFile::staticMetaObject.indexOfMethod(method) >= 0, method);
    }

    // Each row names a fixture, the kind expected and the loads that ProbeDataFile should record,
    // in order; an empty list means no analysis or calibration set reads anything.
    void detectsTheKind_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("loads");

        QTest::newRow("full scan, first match wins")
            << "full.lvd" << int(ExperimentTypes::FULL_SCAN)
            << QStringList { "analysis:energy/params:2", "calibration:energy/calibration:2" };
        QTest::newRow("stress test")
            << "stress.lvd" << int(ExperimentTypes::STRESSTEST_SCAN)
            << QStringList { "analysis:params:4", "calibration:params/calibration:4" };
        QTest::newRow("before/after") << "beforeafter.lvd" << int(ExperimentTypes::BA_SCAN)
                                      << QStringList { "analysis:before/energy/params:5",
                                                       "analysisAfter:after/energy/params:5" };
        QTest::newRow("environment")
            << "environment.lvd" << int(ExperimentTypes::ENVIRONMENT_SCAN) << QStringList {};
        QTest::newRow("meditation")
            << "meditation.lvd" << int(ExperimentTypes::MEDITATION_SCAN) << QStringList {};
        QTest::newRow("one finger") << "onefinger.lvd" << int(ExperimentTypes::ONEFINGER_SCAN)
                                    << QStringList { "calibration:fingerlist/calibration:8" };
        // The offline fixture is expected as a full scan with no loads at all.
        QTest::newRow("offline, whatever else")
            << "offline.lvd" << int(ExperimentTypes::FULL_SCAN) << QStringList {};
        QTest::newRow("no kind") << "nokind.lvd" << int(ExperimentTypes::UNKNOWN_SCAN)
                                 << QStringList {};
    }
    void detectsTheKind()
    {
        QFETCH(QString, file);
        QFETCH(int, type);
        QFETCH(QStringList, loads);

        // ProbeDataFile fills log with the loads it sees, which is compared below with the row's
        // list.
        QStringList log;
        ProbeDataFile data(&log);
        QSignalSpy typeChanged(&data, &DataFile::expTypeChanged);
        QVERIFY(data.load(fixture(file)));
        QCOMPARE(int(data.expType()), type);
        QCOMPARE(log, loads);
        // expTypeChanged fires once for a detected kind and not at all when the kind stays at
        // UNKNOWN_SCAN, the value a fresh object starts with.
        QCOMPARE(typeChanged.count(), type == ExperimentTypes::UNKNOWN_SCAN ? 0 : 1);
        QCOMPARE(data.fileName(), fixture(file));
        // fileName and filesize are taken from the path that was loaded.
        QCOMPARE(data.filesize(), QFileInfo(fixture(file)).size());
        // Sets that the kind does not read stay unloaded.
        QCOMPARE(data.analysisBefore->loaded(),
                 loads.join(' ').contains(QStringLiteral("analysis:")));
        QCOMPARE(data.analysisAfter->loaded(),
                 loads.join(' ').contains(QStringLiteral("analysisAfter:")));
    }

    void setsReadTheirNodes()
    {
        ProbeDataFile data;
        QVERIFY(data.load(fixture(QStringLiteral("beforeafter.lvd"))));
        // The before and after sets read separate nodes, so their stress values differ.
        QCOMPARE(data.analysisBefore->stress, 5.0);
        QCOMPARE(data.analysisAfter->stress, 3.0);
        QVERIFY(!data.calibration->loaded());

        // A later file of another kind: every set starts unloaded again.
        QVERIFY(data.load(fixture(QStringLiteral("environment.lvd"))));
        QVERIFY(!data.analysisBefore->loaded());
        QVERIFY(!data.analysisAfter->loaded());
    }

    void beforeAfterWithoutAfterLoads()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("before-only.lvd"));
        LVDDocument document;
        // An empty expinfo node is enough for the load to be accepted; without it the file is
        // refused, as the noexpinfo row of refusedFiles shows.
        document.node(QStringLiteral("lumivex/expinfo"));
        document.node(QStringLiteral("lumivex/before/energy/params/common"))
            ->setDouble(QStringLiteral("Stress"), 4.0);
        QVERIFY(document.save(path));

        ProbeDataFile data;
        QVERIFY(data.load(fixture(QStringLiteral("beforeafter.lvd"))));
        // The after set is loaded from the earlier file, so the checks below show that a later
        // load clears it.
        QVERIFY(data.analysisAfter->loaded());
        QVERIFY(data.load(path));
        QCOMPARE(data.expType(), ExperimentTypes::BA_SCAN);
        QVERIFY(data.analysisBefore->loaded());
        QCOMPARE(data.analysisBefore->stress, 4.0);
        QVERIFY(!data.analysisAfter->loaded());
    }

    void headerFields()
    {
        DataFile data;
        QSignalSpy age(&data, &DataFile::ageChanged);
        QSignalSpy birthdayValid(&data, &DataFile::birthdayValidChanged);
        QVERIFY(data.load(fixture(QStringLiteral("full.lvd"))));
        QCOMPARE(data.userName(), QStringLiteral("Ann"));
        QCOMPARE(data.userSex(), 1);
        QCOMPARE(data.userBirthday(), QDate(1990, 6, 15));
        QVERIFY(data.birthdayValid());
        QCOMPARE(data.comments(), QStringLiteral("After the run"));
        QCOMPARE(data.created(), QDateTime(QDate(2020, 3, 4), QTime(14, 7), Qt::UTC));
        // A time without zone is read as UTC clock time.
        QCOMPARE(data.modified(), QDateTime(QDate(2020, 3, 4), QTime(15, 0), Qt::UTC));
        QVERIFY(!data.isOffline());
        QCOMPARE(data.age(), 30);
        // Only a lower bound of two is checked for each signal, not an exact count.
        QVERIFY(age.count() >= 2);
        QVERIFY(birthdayValid.count() >= 2);
    }

    void personFieldsWithoutUserInfoSurvive()
    {
        DataFile data;
        // Person fields set before the load, such as those from a card, stay when the file has no
        // userinfo node.
        data.setUserName(QStringLiteral("From the card"));
        data.setUserSex(1);
        data.setUserBirthday(QDate(2000, 1, 1));
        data.setCardId(77);
        QVERIFY(data.load(fixture(QStringLiteral("stress.lvd"))));
        QCOMPARE(data.userName(), QStringLiteral("From the card"));
        QCOMPARE(data.userSex(), 1);
        QCOMPARE(data.userBirthday(), QDate(2000, 1, 1));
        QCOMPARE(data.cardId(), 77);
        QCOMPARE(data.age(), 21);

        // With "userinfo" but without a birthday the birthday becomes today.
        QVERIFY(data.load(fixture(QStringLiteral("offline.lvd"))));
        QCOMPARE(data.userName(), QStringLiteral("Bo"));
        QCOMPARE(data.userSex(), 0);
        QCOMPARE(data.userBirthday(), QDate::currentDate());
    }

    void offlineExperiment()
    {
        DataFile data;
        QVERIFY(data.load(fixture(QStringLiteral("offline.lvd"))));
        QVERIFY(data.isOffline());
        // The chip id is read from offlineinfo, and expLength is expected to read 0 from this
        // fixture.
        QCOMPARE(data.chipId(), QStringLiteral("0042"));
        QCOMPARE(data.expType(), ExperimentTypes::FULL_SCAN);
        QCOMPARE(data.expLength(), 0);
        QVERIFY(data.offlineDataString().startsWith(
            QStringLiteral("!expdatasplitter!0!expdatasplitter_int!312.5")));
    }

    // Rows pair a stored chipid and current_mode with what load should make of them. One leading
    // %cid% is cut, matched case-sensitively and only at the start, and the mode selects the kind.
    // Modes 3, 8, 1, 0 and 2 map to CALIBRATION_SCAN, ONEFINGER_SCAN, ENVIRONMENT_SCAN,
    // KESTRA_SCAN and FULL_SCAN, while 7 and an out-of-range value give UNKNOWN_SCAN.
    void offlineSubstitutions_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("chipId");
        QTest::addColumn<int>("type");

        QTest::newRow("prefix removed") << "%cid%0042"
                                        << "3"
                                        << "0042" << int(ExperimentTypes::CALIBRATION_SCAN);
        QTest::newRow("no prefix") << "0042"
                                   << "8"
                                   << "0042" << int(ExperimentTypes::ONEFINGER_SCAN);
        QTest::newRow("prefix only at the start")
            << "00%cid%42"
            << "1"
            << "00%cid%42" << int(ExperimentTypes::ENVIRONMENT_SCAN);
        QTest::newRow("case-sensitive") << "%CID%7"
                                        << "0"
                                        << "%CID%7" << int(ExperimentTypes::KESTRA_SCAN);
        // Only the first %cid% is removed, so %cid%%cid%5 reads as %cid%5.
        QTest::newRow("twice") << "%cid%%cid%5"
                               << "2"
                               << "%cid%5" << int(ExperimentTypes::FULL_SCAN);
        QTest::newRow("no type 7") << "1"
                                   << "7"
                                   << "1" << int(ExperimentTypes::UNKNOWN_SCAN);
        QTest::newRow("no such type") << "1"
                                      << "99999"
                                      << "1" << int(ExperimentTypes::UNKNOWN_SCAN);
    }
    void offlineSubstitutions()
    {
        QFETCH(QString, chip);
        QFETCH(QString, mode);
        QFETCH(QString, chipId);
        QFETCH(int, type);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("off_0.lvd"));
        LVDDocument document;
        document.node(QStringLiteral("lumivex/expinfo"));
        LVDNode *offline = document.node(QStringLiteral("lumivex/offlineinfo"));
        offline->setString(QStringLiteral("chipid"), chip);
        offline->setString(QStringLiteral("current_mode"), mode);
        QVERIFY(document.save(path));

        DataFile data;
        QVERIFY(data.load(path));
        QCOMPARE(data.chipId(), chipId);
        QCOMPARE(int(data.expType()), type);
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("userName");
        // Each refused file leaves the object as if it had never loaded; the userName column holds
        // what load still reads before refusing.
        QTest::newRow("wrong root tag") << "wrongroot.lvd" << QString();
        QTest::newRow("empty file") << "empty.lvd" << QString();
        // A file without expinfo is refused, yet its user fields are read first, so the name Cy
        // stays.
        QTest::newRow("no expinfo, user fields read") << "noexpinfo.lvd"
                                                      << "Cy";
        QTest::newRow("malformed") << "malformed.lvd" << QString();
        QTest::newRow("missing") << "no-such-file.lvd" << QString();
    }
    void refusedFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, userName);

        ProbeDataFile data;
        QVERIFY(!data.load(fixture(file)));
        QCOMPARE(data.userName(), userName);
        QVERIFY(data.fileName().isEmpty());
        // A refused load keeps no file name, yet filesize still reports the file's size, or 0 when
        // there is no file.
        QCOMPARE(data.filesize(),
                 QFileInfo(fixture(file)).exists() ? QFileInfo(fixture(file)).size() : 0);
        QVERIFY(!data.analysisBefore->loaded());
        QCOMPARE(data.expType(), ExperimentTypes::UNKNOWN_SCAN);
    }

    // A file larger than the setting "data/maxFileSize" is refused before it is read, with a
    // message that names the size and the setting; a setting of 0 or less gives the default.
    void oversizedFileIsRefused_data()
    {
        QTest::addColumn<qint64>("setting"); // -1: not set
        QTest::addColumn<qint64>("padding"); // bytes after the experiment
        QTest::addColumn<bool>("loads");
        // The limit rows are relative to the fixture: with the setting at size + 10, ten padding
        // bytes meet it exactly and load, while eleven go one byte over and are refused.
        const qint64 size = QFileInfo(fixture(QStringLiteral("full.lvd"))).size();
        QTest::newRow("default, small file") << qint64(-1) << qint64(0) << true;
        QTest::newRow("at the setting") << size + 10 << qint64(10) << true;
        QTest::newRow("one byte over the setting") << size + 10 << qint64(11) << false;
        // A setting of 0 falls back to defaultMaxFileSize, at least 64 MiB, so eleven padding
        // bytes still load.
        QTest::newRow("setting 0 gives the default") << qint64(0) << qint64(11) << true;
    }
    void oversizedFileIsRefused()
    {
        QFETCH(qint64, setting);
        QFETCH(qint64, padding);
        QFETCH(bool, loads);
        QTemporaryDir dir;
        // The configuration file lives in the temporary folder, so the settings of one row do not
        // reach another.
        AppConfig::instance()->load(dir.filePath(QStringLiteral("config.ini")));
        // The settings leave the folder before it goes, also when a check fails.
        const auto away = qScopeGuard([] { AppConfig::destroyInstance(); });
        if (setting >= 0)
            AppConfig::instance()->setValue(QStringLiteral("data/maxFileSize"), setting);
        QCOMPARE(DataFile::maxFileSize(),
                 setting > 0 ? setting : DataFile::defaultMaxFileSize);
        QVERIFY(DataFile::defaultMaxFileSize >= qint64(64) * 1024 * 1024);
        const QString path = dir.filePath(QStringLiteral("padded.lvd"));
        // Padding with spaces after the closing tag grows the file without changing what it holds.
        QVERIFY(writeBytes(path, readBytes(fixture(QStringLiteral("full.lvd")))
                               + QByteArray(int(padding), ' ')));

        LogFolder log;
        DataFile data;
        QCOMPARE(data.load(path), loads);
        QCOMPARE(data.expType(),
                 loads ? ExperimentTypes::FULL_SCAN : ExperimentTypes::UNKNOWN_SCAN);
        // Only the refusing row gets here, and its setting is the positive limit named in the
        // message.
        if (!loads) {
            const QString expected =
                QStringLiteral("The file is %1 bytes large; files larger than %2 bytes are not "
                               "opened (data/maxFileSize).")
                    .arg(QFileInfo(path).size())
                    .arg(setting);
            QCOMPARE(data.errorText(), expected);
            // The same message must appear among the last two log lines.
            QVERIFY(DebugLogger::instance()->lastLogLines(2).contains(expected));
        }
    }

    void malformedFileIsLogged()
    {
        LogFolder log;
        DataFile data;
        QVERIFY(!data.load(fixture(QStringLiteral("malformed.lvd"))));
        // The log line carries the loader's XML error text after a pipe separator and the
        // loading-error prefix.
        QVERIFY(DebugLogger::instance()->lastLogLines(2).contains(
            QRegularExpression(QStringLiteral("\\|Error loading LVD file: XML ERROR: 6: "))));
    }

    void cutOffFileLoads()
    {
        ProbeDataFile data;
        // cutoff.lvd ends early yet loads: the kind, comments and stress before the cut are kept,
        // and errorText reports the file as incomplete.
        QVERIFY(data.load(fixture(QStringLiteral("cutoff.lvd"))));
        QCOMPARE(data.expType(), ExperimentTypes::FULL_SCAN);
        QCOMPARE(data.comments(), QStringLiteral("interrupted"));
        QCOMPARE(data.analysisBefore->stress, 6.0);
        QVERIFY(data.errorText().startsWith(QStringLiteral("The file is incomplete")));
    }

    // A file cut short keeps loading what it holds, while its error text and the log say that it
    // is incomplete; the whole file has nothing to report.
    void cutFileSaysItIsIncomplete_data()
    {
        QTest::addColumn<QByteArray>("cutAfter"); // the file ends right after this; empty: whole
        QTest::newRow("inside a tag name") << QByteArray("<offl");
        QTest::newRow("inside an attribute value") << QByteArray("<Stress value=\"2.");
        QTest::newRow("between two elements") << QByteArray("</energy>\n");
        QTest::newRow("whole file") << QByteArray();
    }

    void cutFileSaysItIsIncomplete()
    {
        QFETCH(QByteArray, cutAfter);
        QByteArray bytes = readBytes(fixture(QStringLiteral("full.lvd")));
        if (!cutAfter.isEmpty()) {
            // indexOf gives -1 when the marker is absent; requiring at > 0 makes a missing marker
            // fail the row instead of cutting at a wrong place.
            const int at = bytes.indexOf(cutAfter);
            QVERIFY(at > 0);
            // The cut keeps the marker itself, so the file ends right after it.
            bytes.truncate(at + cutAfter.size());
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cut.lvd"));
        QVERIFY(writeBytes(path, bytes));

        LogFolder log;
        DataFile data;
        QVERIFY(data.load(path));
        QCOMPARE(data.fileName(), path);
        // Every cut point lies after the comments and the creation time in full.lvd, so these are
        // read in every row.
        QCOMPARE(data.comments(), QStringLiteral("After the run"));
        QCOMPARE(data.created(), QDateTime(QDate(2020, 3, 4), QTime(14, 7), Qt::UTC));
        const QString logged = DebugLogger::instance()->lastLogLines(2);
        if (cutAfter.isEmpty()) {
            QCOMPARE(data.errorText(), QString());
            QVERIFY2(!logged.contains(QStringLiteral("Error loading")), qPrintable(logged));
            return;
        }
        QVERIFY2(data.errorText().startsWith(QStringLiteral("The file is incomplete: it ends at "
                                                            "line ")),
                 qPrintable(data.errorText()));
        // The log line repeats errorText word for word after its prefix.
        QVERIFY2(logged.contains(QStringLiteral("|Error loading LVD file: ") + data.errorText()),
                 qPrintable(logged));
        // The next load starts afresh.
        QVERIFY(data.load(fixture(QStringLiteral("full.lvd"))));
        QCOMPARE(data.errorText(), QString());
    }

    // Ten finger pictures at the size limit are more than the pictures of one file may take:
    // those past the budget are refused before they are decoded, and the load says so. The budget
    // counts what a finger keeps: its picture in the 8-bit form it is kept in (a 1-bit picture
    // takes eight times its decoded size), and the two coloured forms, which share its pixels.
    //
    // While a picture is decoded, its decoded form takes room besides the kept one unless they
    // are the same (a grey picture is indexed in place): the last picture must fit with both.
    void picturesShareOneBudget_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<qint64>("decodedBesides");
        QImage grey(maxPictureSide, maxPictureSide, QImage::Format_Indexed8);
        setGrayColorTable(grey);
        grey.fill(0); // dark: the finger analysis passes over it quickly
        QTest::newRow("8-bit grey") << grey << qint64(0);
        QImage mono(maxPictureSide, maxPictureSide, QImage::Format_Mono);
        mono.fill(0);
        // A 1-bit row of maxPictureSide pixels takes maxPictureSide / 8 bytes, so the decoded form
        // adds maxPictureSide / 8 * maxPictureSide bytes while the picture is converted.
        QTest::newRow("1-bit") << mono << qint64(maxPictureSide / 8 * maxPictureSide);
    }
    void picturesShareOneBudget()
    {
        QFETCH(QImage, picture);
        QFETCH(qint64, decodedBesides);
        const QByteArray png = imageToBase64(picture, "PNG").toLatin1();
        // Each finger is counted once at one byte per pixel; its two coloured forms share those
        // pixels and add nothing.
        const qint64 each = qint64(maxPictureSide) * maxPictureSide; // 8 bits a pixel
        // Integer division rounds down: if the budget left room for 4.6 such pictures after
        // decodedBesides, four would fit and six of the ten would be refused.
        const int fitting = int((DataFile::pictureBudgetBytes - decodedBesides) / each);
        // At least one picture must be refused, or the case would never reach the budget.
        QVERIFY(fitting < 10);

        // A minimal file: only a creation time and the energy node with the ten fingers.
        const QByteArray xml = "<lumivex><expinfo><created value=\"2024-01-02T03:04:05Z\"/>"
                               "</expinfo><energy>"
            + tenFingers(png) + "</energy></lumivex>\n";
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pictures.lvd"));
        QVERIFY(writeBytes(path, xml));

        LogFolder log;
        DataFile data;
        QVERIFY(data.load(path));
        const QVector<FingerParam *> &fingers = data.fingerParams()->fingers();
        QCOMPARE(fingers.size(), 10);
        int decoded = 0;
        qint64 held = 0;
        for (const FingerParam *finger : fingers) {
            // A refused finger keeps a null picture and is not counted.
            if (finger->picture().isNull())
                continue;
            ++decoded;
            // Buffers are compared by address, so forms that share pixels are added to held only
            // once.
            QSet<const uchar *> buffers;
            for (const QImage &image :
                 { finger->picture(), finger->pictureEnergy(), finger->pictureNewEnergy() }) {
                // Every kept form has the picture's own size.
                QCOMPARE(image.size(), picture.size());
                if (!buffers.contains(image.constBits()))
                    held += image.sizeInBytes();
                buffers.insert(image.constBits());
            }
        }
        QCOMPARE(decoded, fitting);
        QCOMPARE(held, fitting * each);
        // The budget's claimed total must equal the bytes the kept pictures hold.
        QCOMPARE(data.pictureBudget()->claimed(), held);

        const QString error = data.errorText();
        // The error text opens with the count of refused pictures, then gives one line per
        // refusal.
        QVERIFY2(
            error.startsWith(
                QStringLiteral("%1 picture(s) of the file could not be read:\n").arg(10 - fitting)),
            qPrintable(error));
        // One such line per refused finger, naming its key, the picture size and the budget in
        // MiB.
        const QRegularExpression refusal(
            QStringLiteral("\nFinger [LR][1-5]: The picture of %1 x %1 pixels is not read: with "
                           "the pictures read before it, it would take more than the %2 MiB")
                .arg(maxPictureSide)
                .arg(DataFile::pictureBudgetBytes / (1024 * 1024)));
        int refusals = 0;
        for (auto match = refusal.globalMatch(error); match.hasNext(); match.next())
            ++refusals;
        QCOMPARE(refusals, 10 - fitting);
        // The log carries the same count after the loading-error prefix.
        QVERIFY(DebugLogger::instance()->lastLogLines(2).contains(
            QStringLiteral("|Error loading LVD file: %1 picture(s)").arg(10 - fitting)));
    }

    // Sixteen pictures at the size limit, as many as a full scan holds (ten fingers, three
    // energy-field views of two pictures each), that decode to 32-bit colour: however the
    // parallel readers meet, the pictures decoded at any moment and those kept take no more than
    // the budget together.
    void picturesStayWithinTheBudgetWhileDecoded()
    {
        if (!HeapPeak::available())
            QSKIP("The heap is measured under AddressSanitizer only.");
        QImage colour(maxPictureSide, maxPictureSide, QImage::Format_ARGB32);
        colour.fill(QColor(10, 20, 30, 200));
        const QByteArray colourPng = imageToBase64(colour, "PNG").toLatin1();
        // The images are dropped once encoded; only their Base64 text goes into the file.
        colour = QImage();
        QImage grey(maxPictureSide, maxPictureSide, QImage::Format_Grayscale8);
        grey.fill(40);
        const QByteArray greyPng = imageToBase64(grey, "PNG").toLatin1();
        grey = QImage();

        QByteArray xml = "<lumivex><expinfo><created value=\"2024-01-02T03:04:05Z\"/></expinfo>"
                         "<energy>"
            + tenFingers(colourPng) + "<efield>";
        // Three views, each with a colour picture and a grey picturebw, add six pictures to the
        // ten fingers.
        for (const char *view : { "efieldl", "efieldf", "efieldr" }) {
            xml += QByteArray("<") + view
                + "><common><area value=\"1\"/></common><croprect><left value=\"0\"/>"
                  "<top value=\"0\"/><right value=\"4095\"/><bottom value=\"4095\"/>"
                  "</croprect><contour><contour value=\"\"/></contour><sectors><count "
                  "value=\"0\"/></sectors>\n<picture value=\""
                + colourPng + "\"/>\n<picturebw value=\"" + greyPng + "\"/></" + view + ">\n";
        }
        xml += "</efield></energy></lumivex>\n";
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pictures.lvd"));
        QVERIFY(writeBytes(path, xml));

        LogFolder log;
        qint64 peak = 0;
        {
            DataFile data;
            const HeapPeak load;
            QVERIFY(data.load(path));
            peak = load.peak();
            // At least one picture must be refused, and what is kept stays within
            // pictureBudgetBytes.
            QVERIFY(data.pictureBudget()->refusalCount() > 0);
            QVERIFY(data.pictureBudget()->claimed() <= DataFile::pictureBudgetBytes);
        }
        // Besides the pictures: the file's text, its tree and the Base64 of a few pictures.
        const qint64 besides = 24 * 1024 * 1024;
        QVERIFY2(peak <= DataFile::pictureBudgetBytes + besides,
                 qPrintable(QStringLiteral("%1 MiB at the peak").arg(peak / (1024 * 1024))));
    }

    // A file with a line longer than any value of a data file is refused after a piece of it has
    // been read, and says so.
    void overlongLineIsRefusedEarly()
    {
        const qint64 length = LVDDocument::maximumLineLength + 8 * 1024 * 1024;
        QByteArray xml = "<lumivex><expinfo><created value=\"2024-01-02T03:04:05Z\"/>"
                         "<comments value=\"";
        const QByteArray words("no picture, ");
        while (xml.size() < length)
            xml += words;
        xml += "\"/></expinfo></lumivex>\n";
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("oneline.lvd"));
        QVERIFY(writeBytes(path, xml));
        // Clearing and squeezing frees the test's own copy before the heap is measured, so it does
        // not count in the peak.
        xml.clear();
        xml.squeeze();

        LogFolder log;
        DataFile data;
        const HeapPeak heap;
        QVERIFY(!data.load(path));
        QVERIFY2(data.errorText().contains(
                     QStringLiteral("line 1 is longer than %1 MiB")
                         .arg(LVDDocument::maximumLineLength / (1024 * 1024))),
                 qPrintable(data.errorText()));
        QVERIFY(DebugLogger::instance()->lastLogLines(2).contains(
            QStringLiteral("|Error loading LVD file: ")));
        if (HeapPeak::available())
            QVERIFY2(heap.peak() < 2 * LVDDocument::maximumLineLength,
                     qPrintable(QStringLiteral("%1 MiB at the peak")
                                    .arg(heap.peak() / (1024 * 1024))));
    }

    // A save that the disk cannot take leaves the file as it was and says why.
    void saveOnAFullDiskKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("saved.lvd"));
        const QByteArray old = readBytes(fixture(QStringLiteral("full.lvd")));
        QVERIFY(writeBytes(path, old));
        LogFolder log;
        DataFile data;
        QVERIFY(data.load(path));
        data.setComments(QStringLiteral("edited"));
        {
            // Disk space is limited only inside this block, so the second save below has room.
            FullDisk disk(64);
            QVERIFY(disk.isValid());
            QVERIFY(!data.saveFile());
        }
        QCOMPARE(readBytes(path), old);
        // The failed save leaves no other file, hidden or not, beside the original.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList { QStringLiteral("saved.lvd") });
        // Once the disk has room again, the same object saves the edit.
        QVERIFY(data.saveFile());
        QVERIFY(readBytes(path).contains("edited"));
    }

    void saveWritesTheHeader()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("saved.lvd"));
        DataFile data;
        QVERIFY(data.load(fixture(QStringLiteral("full.lvd"))));
        // With a new file name, saveFile writes there instead of to the fixture.
        data.setFileName(path);
        data.setComments(QStringLiteral("edited\nin two lines"));
        // An invalid birthday is saved as an empty string and reloads as not valid, with an
        // unknown age.
        data.setUserBirthday(QDate());
        // A local time is stored as the same instant in UTC.
        const QDateTime localModified(QDate(2021, 6, 1), QTime(12, 0), Qt::OffsetFromUTC, 7200);
        // Noon at an offset of 7200 s is 10:00 UTC, which is the text expected below.
        data.setModified(localModified);
        QVERIFY(data.saveFile());

        LVDDocument saved;
        QVERIFY(saved.load(path));
        const LVDNode *root = saved.findNode(QStringLiteral("lumivex"));
        // Saving adds a version of 1 to the root node.
        QCOMPARE(root->getInt(QStringLiteral("version")), 1);
        const LVDNode *user = root->childNode(QStringLiteral("userinfo"));
        QCOMPARE(user->getString(QStringLiteral("name")), QStringLiteral("Ann"));
        QCOMPARE(user->getInt(QStringLiteral("sex")), 1);
        QCOMPARE(user->getString(QStringLiteral("birthday")), QString());
        const LVDNode *info = root->childNode(QStringLiteral("expinfo"));
        QCOMPARE(info->getString(QStringLiteral("created")),
                 QStringLiteral("2020-03-04T14:07:00Z"));
        QCOMPARE(info->getString(QStringLiteral("modified")),
                 QStringLiteral("2021-06-01T10:00:00Z"));
        QCOMPARE(info->getInt(QStringLiteral("offline")), 0);
        // An experiment that is not offline gets offline 0 and no offlineinfo node.
        QVERIFY(!root->childNode(QStringLiteral("offlineinfo")));
        // The results are written back unchanged.
        QCOMPARE(saved.getString(QStringLiteral("lumivex/energy/params/common"),
                                 QStringLiteral("Stress")),
                 QStringLiteral("2.5000000000"));

        DataFile again;
        QVERIFY(again.load(path));
        QCOMPARE(again.expType(), ExperimentTypes::FULL_SCAN);
        QCOMPARE(again.userName(), QStringLiteral("Ann"));
        QCOMPARE(again.comments(), QStringLiteral("edited\nin two lines"));
        QCOMPARE(again.created(), data.created());
        // QDateTime compares instants, so the UTC value read back equals the local one that was
        // set.
        QCOMPARE(again.modified(), localModified);
        QVERIFY(!again.birthdayValid());
        QCOMPARE(again.age(), DataFile::unknownAge);
    }

    void saveOfflineExperiment()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("off_0.lvd"));
        DataFile data;
        data.setFileName(path);
        data.setUserName(QStringLiteral("Eve"));
        data.setChipId(QStringLiteral("0007"));
        data.setExpType(ExperimentTypes::ENVIRONMENT_SCAN);
        data.setExpLength(600);
        // Setting an offline data string alone makes the object offline.
        data.setOfflineDataString(QStringLiteral("!expdatasplitter!1000;5;0.5"));
        QVERIFY(data.isOffline());
        QVERIFY(data.saveFile());

        LVDDocument saved;
        QVERIFY(saved.load(path));
        const LVDNode *offline = saved.findNode(QStringLiteral("lumivex/offlineinfo"));
        QVERIFY(offline);
        // The chip id is written with the %cid% prefix that load strips, and ENVIRONMENT_SCAN is
        // written as mode 1, the same mapping offlineSubstitutions reads.
        QCOMPARE(offline->getString(QStringLiteral("chipid")), QStringLiteral("%cid%0007"));
        QCOMPARE(offline->getInt(QStringLiteral("current_mode")), 1);
        // The experiment length goes to offlineinfo as explength.
        QCOMPARE(offline->getInt(QStringLiteral("explength")), 600);
        QCOMPARE(saved.getString(QStringLiteral("lumivex/expinfo"), QStringLiteral("offline")),
                 QStringLiteral("1"));

        DataFile again;
        QVERIFY(again.load(path));
        QVERIFY(again.isOffline());
        QCOMPARE(again.chipId(), QStringLiteral("0007"));
        QCOMPARE(again.expType(), ExperimentTypes::ENVIRONMENT_SCAN);
        QCOMPARE(again.expLength(), 600);
        // The offline data string survives a save and reload unchanged.
        QCOMPARE(again.offlineDataString(), data.offlineDataString());
    }

    void failedSaveIsReported()
    {
        QTemporaryDir dir;
        DataFile data;
        QVERIFY(data.load(fixture(QStringLiteral("full.lvd"))));
        // The folder is never created, so the save cannot open its target.
        data.setFileName(dir.filePath(QStringLiteral("missing/folder/saved.lvd")));
        LogFolder log;
        QVERIFY(!data.saveFile());
        QVERIFY(DebugLogger::instance()->lastLogLines(2).contains(
            QStringLiteral("|Error saving LVD file: ")));
        // The header nodes are in the tree even so.
        QCOMPARE(data.findNode(QString())->getInt(QStringLiteral("version")), 1);
    }

    void unknownEntityFileSavesLoadable()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("saved.lvd"));
        DataFile data;
        // After a save and reload, the comment and a plotdata label from this fixture hold U+FFFD,
        // and the saved file loads again.
        QVERIFY(data.load(fixture(QStringLiteral("nul-entity.lvd"))));
        QCOMPARE(data.expType(), ExperimentTypes::ENVIRONMENT_SCAN);
        data.setFileName(path);
        QVERIFY(data.saveFile());
        DataFile again;
        QVERIFY(again.load(path));
        QCOMPARE(again.comments(), QStringLiteral("before\uFFFDafter"));
        QCOMPARE(again.getString(QStringLiteral("plotdata"), QStringLiteral("label")),
                 QStringLiteral("\uFFFD"));
    }

    // Rows give name, extension and suffix. The expected name starts with the creation time in
    // local time, with an underscore between hour and minute. Then come ' - ' and the name, the
    // suffix after a space, and the extension after a dot.
    void defaultSaveFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("result");

        QTest::newRow("name and extension") << "Ann"
                                            << "lvd"
                                            << ""
                                            << "2020-03-04 15_07 - Ann.lvd";
        QTest::newRow("bare") << ""
                              << ""
                              << ""
                              << "2020-03-04 15_07";
        QTest::newRow("suffix") << "Ann"
                                << "pdf"
                                << "report"
                                << "2020-03-04 15_07 - Ann report.pdf";
        // Slashes are dropped from the name, so ../a/b becomes ..ab.
        QTest::newRow("separators removed") << "../a/b"
                                            << "lvd"
                                            << ""
                                            << "2020-03-04 15_07 - ..ab.lvd";
        // A name of only dots is left out together with its ' - ' separator.
        QTest::newRow("only dots") << ".."
                                   << "lvd"
                                   << ""
                                   << "2020-03-04 15_07.lvd";
    }
    void defaultSaveFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(QString, suffix);
        QFETCH(QString, result);

        DataFile data;
        // The creation time is stored in UTC but named in local time, so the expected text holds
        // wherever the test runs.
        data.setCreated(QDateTime(QDate(2020, 3, 4), QTime(15, 7), Qt::LocalTime).toUTC());
        data.setUserName(name);
        QCOMPARE(data.defaultSaveFileName(extension, suffix), result);
    }

    // What a legend or a series shows: the time as the interface language writes it, the
    // person's name as it is (no file-name cleaning), left to right where the language is not.
    void displayName_data()
    {
        QTest::addColumn<QLocale>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "Ann"
                                 << "2020-03-04 15:07 - Ann";
        // Without a name, the ' - ' is left out too.
        QTest::newRow("no name") << QLocale(QLocale::German) << "" << "2020-03-04 15:07";
        QTest::newRow("a name is not a file name")
            << QLocale(QLocale::English, QLocale::UnitedStates) << "A/B: C" << "2020-03-04 15:07 - A/B: C";
        // Finnish separates hour and minute with a dot, so the shown time follows the interface
        // language, while the file name keeps its underscore.
        QTest::newRow("Finnish time") << QLocale(QLocale::Finnish) << "Ann"
                                      << "2020-03-04 15.07 - Ann";
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << "Ann"
                                << QStringLiteral("\u2066\u0662\u0660\u0662\u0660-\u0660\u0663-"
                                                  "\u0660\u0664 \u0661\u0665:\u0660\u0667\u2069 - Ann");
    }
    void displayName()
    {
        QFETCH(QLocale, language);
        QFETCH(QString, name);
        QFETCH(QString, result);

        DataFile data;
        data.setCreated(QDateTime(QDate(2020, 3, 4), QTime(15, 7), Qt::LocalTime).toUTC());
        data.setUserName(name);
        // The default locale is put back before the comparison, so a failing row does not change
        // it for later cases.
        const QLocale before;
        QLocale::setDefault(language);
        const QString shown = data.displayName();
        QLocale::setDefault(before);
        QCOMPARE(shown, result);
        // The file name of the same experiment keeps its form.
        QCOMPARE(data.defaultSaveFileName(QString(), QString()).left(16),
                 QStringLiteral("2020-03-04 15_07"));
    }

    void age_data()
    {
        QTest::addColumn<QDate>("birthday");
        QTest::addColumn<QDateTime>("created");
        QTest::addColumn<int>("age");
        // The expected 30 is the difference of the two years, not the 29 full years between the
        // dates.
        QTest::newRow("years apart")
            << QDate(1990, 12, 31) << QDateTime(QDate(2020, 1, 1), QTime(), Qt::UTC) << 30;
        QTest::newRow("no birthday") << QDate() << QDateTime(QDate(2020, 1, 1), QTime(), Qt::UTC)
                                     << int(DataFile::unknownAge);
        // Without a creation time there is nothing to measure the age against.
        QTest::newRow("no creation time")
            << QDate(1990, 1, 1) << QDateTime() << int(DataFile::unknownAge);
    }
    void age()
    {
        QFETCH(QDate, birthday);
        QFETCH(QDateTime, created);
        QFETCH(int, age);
        DataFile data;
        QSignalSpy ageChanged(&data, &DataFile::ageChanged);
        data.setUserBirthday(birthday);
        data.setCreated(created);
        QCOMPARE(data.age(), age);
        QCOMPARE(ageChanged.count(), 0); // only load and reset announce it
    }

    void settersSignalOnlyChanges()
    {
        DataFile data;
        QSignalSpy comments(&data, &DataFile::commentsChanged);
        data.setComments(QStringLiteral("a"));
        // Setting the same value again emits nothing.
        data.setComments(QStringLiteral("a"));
        QCOMPARE(comments.count(), 1);

        QSignalSpy offline(&data, &DataFile::isOfflineChanged);
        QSignalSpy offlineData(&data, &DataFile::offlineDataStringChanged);
        // A non-empty offline data string switches isOffline on and announces both changes.
        data.setOfflineDataString(QStringLiteral("x"));
        QVERIFY(data.isOffline());
        QCOMPARE(offline.count(), 1);
        QCOMPARE(offlineData.count(), 1);

        // A reset clears the experiment but keeps the person.
        data.setUserName(QStringLiteral("P"));
        data.setExpId(5);
        data.reset();
        QVERIFY(!data.isOffline());
        QVERIFY(data.offlineDataString().isEmpty());
        // reset puts expId back to -1, as in a fresh object, and turns the offline state off.
        QCOMPARE(data.expId(), -1);
        QCOMPARE(data.userName(), QStringLiteral("P"));
    }

    void treeAccessIsBelowTheRootTag()
    {
        DataFile data;
        // setString creates the missing nodes below the root tag.
        data.setString(QStringLiteral("plots/main"), QStringLiteral("zoom"), QStringLiteral("2"));
        QCOMPARE(data.getString(QStringLiteral("plots/main"), QStringLiteral("zoom")),
                 QStringLiteral("2"));
        // Paths given to findNode begin below the lumivex node, which is itself a child of
        // rootNode.
        QCOMPARE(data.rootNode()
                     ->childNode(QStringLiteral("lumivex"))
                     ->childNode(QStringLiteral("plots")),
                 data.findNode(QStringLiteral("plots")));
        QCOMPARE(data.findNode(QStringLiteral("nothing")), nullptr);

        QVERIFY(data.load(fixture(QStringLiteral("full.lvd"))));
        QCOMPARE(data.getString(QStringLiteral("energy/params/common"), QStringLiteral("Stress")),
                 QStringLiteral("2.5000000000"));
        QCOMPARE(data.getDateTime(QStringLiteral("expinfo"), QStringLiteral("created"), true),
                 data.created());
    }

    void fingerStatValues_data()
    {
        QTest::addColumn<int>("sector");
        QTest::addColumn<QString>("property");
        QTest::addColumn<bool>("statSectors");
        QTest::addColumn<QVariantList>("values");
        // Images with 2, 1 and 3 sectors.
        QTest::newRow("whole image") << 0 << "area" << false << QVariantList { 1000, 2000, 3000 };
        // Sector 0 is the whole image; the image with one sector has no sector 2 and gives 0.0
        // there.
        QTest::newRow("second sector") << 2 << "area" << false << QVariantList { 101, 0.0, 301 };
        // statSectors chooses the statistics sectors, which hold other values for the same index.
        QTest::newRow("second statistics sector")
            << 2 << "area" << true << QVariantList { 1010, 0.0, 3010 };
        QTest::newRow("sector energy") << 1 << "energyI" << false << QVariantList { 1.0, 2.0, 3.0 };
        // Sector 4 lies beyond all three images and a negative index matches none, so each image
        // gives 0.0.
        QTest::newRow("beyond every image")
            << 4 << "area" << false << QVariantList { 0.0, 0.0, 0.0 };
        QTest::newRow("negative") << -1 << "area" << false << QVariantList { 0.0, 0.0, 0.0 };
        // An empty property name yields an empty list rather than zeros.
        QTest::newRow("no name") << 0 << "" << false << QVariantList();
    }

    void fingerStatValues()
    {
        QFETCH(int, sector);
        QFETCH(QString, property);
        QFETCH(bool, statSectors);
        QFETCH(QVariantList, values);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("series.lvd"));
        // The series holds one image for each entry, with that many sectors.
        QVERIFY(writeOneFingerSeries(path, { 2, 1, 3 }));
        DataFile data;
        QVERIFY(data.load(path));
        QCOMPARE(data.expType(), ExperimentTypes::ONEFINGER_SCAN);
        const QVariantList got = data.getFingerStatValues(sector, property, statSectors);
        QCOMPARE(got.size(), values.size());
        // Values are compared as doubles, so integer and floating variants of the same number
        // match.
        for (int i = 0; i < got.size(); ++i)
            QCOMPARE(got.at(i).toDouble(), values.at(i).toDouble());
    }
};

QTEST_GUILESS_MAIN(tst_DataFile)
#include "tst_datafile.moc"
