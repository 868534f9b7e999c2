/*
 * Tests DeviceInfoDialog by giving it a RecordingSource instead of a real content source. The
 * dialog sends dev_getDeviceInfo for its chip id after a delay. Each test waits for that request,
 * then emits a response through answer() and checks the labels the dialog fills in. Labels are
 * looked up by object name, so renaming one in the dialog breaks these tests. A fresh
 * DeviceTestEnv wraps each test.
 */
#include "../device/devicetestenv.h"
#include "devicecontrol/ui/deviceinfodialog.h"
#include "web/contentsource.h"

#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Records the requests in a list that outlives it (the dialog owns and deletes the source).
class RecordingSource : public ContentSource
{
public:
    explicit RecordingSource(QStringList *requests)
        : m_requests(requests)
    { }

    // Records each request as the method, a space and the chipid parameter, for example
    // "dev_getDeviceInfo CHIP"; nothing goes out.
    void sendRequest(const QString &method, const QJsonObject &params) override
    {
        m_requests->append(method + QLatin1Char(' ')
                           + params.value(QStringLiteral("chipid")).toString());
    }
    // Any blocking request gets an empty message.
    JsonRpcMessage sendBlockingRequest(const QString &, const QJsonObject &) override
    {
        return JsonRpcMessage();
    }
    // Emits a response with id 1 wrapping the given result, as if the service had answered.
    void answer(const QJsonObject &result)
    {
        emit ready(JsonRpcMessage::createResponse(1, result));
    }

private:
    QStringList *m_requests;
};

// When the label is absent it returns a marker naming it, so the comparison fails with a readable
// value instead of dereferencing null.
QString text(const QWidget *dialog, const char *name)
{
    const auto *label = dialog->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// True while ErrorLabel is not hidden.
bool errorShown(const QWidget *dialog)
{
    return !dialog->findChild<QWidget *>(QStringLiteral("ErrorLabel"))->isHidden();
}

} // namespace

class tst_DeviceInfoDialog : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_env = std::make_unique<DeviceTestEnv>(); }
    void cleanup() { m_env.reset(); }

    // Exactly one request is sent, with the chip id passed on unchanged, markup included. After
    // the answer each label shows its field, and a lastcalibration of 0 shows Unknown.
    void askedOnceForTheChip()
    {
        QStringList requests;
        auto *source = new RecordingSource(&requests);
        DeviceInfoDialog dialog(QStringLiteral("CHIP<b>1</b>"), QStringLiteral("SN-7"), nullptr,
                                source);
        QTRY_COMPARE(requests, QStringList { QStringLiteral("dev_getDeviceInfo CHIP<b>1</b>") });
        // Texts from the device are shown as they are.
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("ChipIDLabel"))->textFormat(),
                 Qt::PlainText);
        QCOMPARE(text(&dialog, "SerialLabel"), QStringLiteral("SN-7"));

        source->answer({ { QStringLiteral("errorcode"), 0 },
                         { QStringLiteral("deviceinfo"),
                           QJsonObject { { QStringLiteral("firststart"), 1600000000 },
                                         { QStringLiteral("laststart"), 1600003600 },
                                         { QStringLiteral("lastcalibration"), 0 },
                                         { QStringLiteral("expcount"), 3 },
                                         { QStringLiteral("scancount"), 21 } } } });
        QVERIFY(!errorShown(&dialog));
        QVERIFY(text(&dialog, "InitDateLabel") != QLatin1String("Unknown"));
        QVERIFY(text(&dialog, "LastCaptureLabel") != QLatin1String("Unknown"));
        QCOMPARE(text(&dialog, "LastCalLabel"), QStringLiteral("Unknown"));
        QCOMPARE(text(&dialog, "ExpCountLabel"), QStringLiteral("3"));
        QCOMPARE(text(&dialog, "ScansCountLabel"), QStringLiteral("21"));
    }

    // A firststart of 0 makes every field Unknown, even though laststart and both counts are
    // present.
    void neverStartedIsUnknown()
    {
        QStringList requests;
        auto *source = new RecordingSource(&requests);
        DeviceInfoDialog dialog(QStringLiteral("CHIP"), QString(), nullptr, source);
        QTRY_COMPARE(requests.size(), 1);
        source->answer({ { QStringLiteral("errorcode"), 0 },
                         { QStringLiteral("deviceinfo"),
                           QJsonObject { { QStringLiteral("firststart"), 0 },
                                         { QStringLiteral("laststart"), 1600003600 },
                                         { QStringLiteral("expcount"), 3 },
                                         { QStringLiteral("scancount"), 21 } } } });
        QVERIFY(!errorShown(&dialog));
        for (const char *name : { "InitDateLabel", "LastCaptureLabel", "LastCalLabel",
                                  "ExpCountLabel", "ScansCountLabel" })
            QCOMPARE(text(&dialog, name), QStringLiteral("Unknown"));
    }

    // A nonzero errorcode shows ErrorLabel with its fixed text, and the fields stay Unknown.
    void serviceErrorIsShown()
    {
        QStringList requests;
        auto *source = new RecordingSource(&requests);
        DeviceInfoDialog dialog(QStringLiteral("CHIP"), QString(), nullptr, source);
        QTRY_COMPARE(requests.size(), 1);
        source->answer({ { QStringLiteral("errorcode"), 2 } });
        QVERIFY(errorShown(&dialog));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("ErrorLabel"))->text(),
                 QStringLiteral("Error loading data"));
        QCOMPARE(text(&dialog, "InitDateLabel"), QStringLiteral("Unknown"));
    }

    // A dialog destroyed before its delayed request must send nothing. Its source is deleted along
    // with it, while the list it wrote to stays alive.
    void closedEarlyAsksNothing()
    {
        QStringList requests;
        {
            DeviceInfoDialog dialog(QStringLiteral("CHIP"), QString(), nullptr,
                                    new RecordingSource(&requests));
        }
        // A later dialog's request shows that the delay has passed.
        auto *source = new RecordingSource(&requests);
        DeviceInfoDialog later(QStringLiteral("LATER"), QString(), nullptr, source);
        QTRY_VERIFY(!requests.isEmpty());
        // Only the later dialog's entry may appear.
        QCOMPARE(requests, QStringList { QStringLiteral("dev_getDeviceInfo LATER") });
    }

private:
    std::unique_ptr<DeviceTestEnv> m_env;
};

QTEST_MAIN(tst_DeviceInfoDialog)
#include "tst_deviceinfodialog.moc"
