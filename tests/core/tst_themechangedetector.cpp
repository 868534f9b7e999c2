/*
 * Tests the theme change detector against a private dbus-daemon started for the whole test case,
 * and a fake settings portal served from a thread of its own, so the user's session bus is never
 * touched. Each test builds a PortalOnBus from a chosen PortalBehaviour, then a ClientBus whose
 * connection is handed to a ThemeChangeDetector, and checks isEnabled, isSystemDark and the
 * changed signal. initTestCase must set m_address before any test connects. The portal is
 * registered before the detector is built, so the detector's first read finds the service. Every
 * helper object opens a freshly named connection and closes it in its destructor.
 */
#include "core/themechangedetector.h"

#include <QtTest>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

namespace {

// The names under which the fake portal registers and answers; answer() refuses any other
// namespace or key.
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString colorScheme = QStringLiteral("color-scheme");

// Per-test settings for the fake portal; FakePortal keeps its own copy, so changing a
// PortalBehaviour afterwards does not reach a running portal.
struct PortalBehaviour
{
    QVariant colorScheme = QVariant(0u); // invalid: the portal does not know the setting
    bool hasReadOne = true; // portals before version 2 only have "Read"
    bool holdAnswers = false; // answers only once the test releases them
};

// The settings part of a desktop portal, answering on a thread of its own so that a caller that
// blocks on the GUI thread still gets its answer.
class FakePortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit FakePortal(const PortalBehaviour &behaviour)
        : m_behaviour(behaviour)
    { }

    // Bumped on the portal's thread and read on the test thread, hence atomic; readCalls shows
    // whether the detector fell back to Read.
    QAtomicInt readOneCalls;
    QAtomicInt readCalls;

    // Sends the answers held back so far and answers at once from then on; on the portal's
    // thread.
    void releaseAnswers()
    {
        // Cleared first so that calls arriving after the release are answered at once instead of
        // being held again.
        m_behaviour.holdAnswers = false;
        // Each held entry is a reply already built in answer(); sending it on the connection the
        // call came in on completes that delayed call.
        for (QPair<QDBusConnection, QDBusMessage> &held : m_held)
            held.first.send(held.second);
        m_held.clear();
    }

public slots:
    QDBusVariant ReadOne(const QString &nameSpace, const QString &key)
    {
        readOneCalls.ref();
        // An old portal replies with UnknownMethod; once an error reply is sent, QtDBus ignores
        // the slot's return value.
        if (!m_behaviour.hasReadOne) {
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method"));
            return {};
        }
        return answer(nameSpace, key, false);
    }

    QDBusVariant Read(const QString &nameSpace, const QString &key)
    {
        readCalls.ref();
        return answer(nameSpace, key, true);
    }

private:
    // Shared by both slots: Read wraps the value in one more variant than ReadOne does. With
    // colorScheme 1u, ReadOne returns a variant holding 1u, and Read returns a variant holding a
    // variant holding 1u.
    QDBusVariant answer(const QString &nameSpace, const QString &key, bool wrapTwice)
    {
        // An invalid QVariant (the row "setting unknown to the portal") gets the same NotFound
        // error as any other namespace or key.
        if (nameSpace != appearance || key != colorScheme || !m_behaviour.colorScheme.isValid()) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("Requested setting not found"));
            return {};
        }
        const QVariant value = wrapTwice
            ? QVariant::fromValue(QDBusVariant(m_behaviour.colorScheme))
            : m_behaviour.colorScheme;
        if (m_behaviour.holdAnswers) {
            // With a delayed reply, QtDBus does not send the slot's return value; the stored reply
            // wraps the value exactly as the direct return would.
            setDelayedReply(true);
            m_held.append(
                { connection(), message().createReply(QVariant::fromValue(QDBusVariant(value))) });
            return {};
        }
        return QDBusVariant(value);
    }

    PortalBehaviour m_behaviour;
    QList<QPair<QDBusConnection, QDBusMessage>> m_held;
};

// A portal registered on the test bus for the life of the object.
class PortalOnBus
{
public:
    // Each instance's connection name comes from s_count (portal-1, portal-2, ...), so
    // connectToBus never reuses an earlier test's connection.
    PortalOnBus(const QString &address, const PortalBehaviour &behaviour)
        : m_name(QStringLiteral("portal-%1").arg(++s_count))
        , m_bus(QDBusConnection::connectToBus(address, m_name))
        , m_portal(new FakePortal(behaviour))
    {
        // The thread is started, then the portal is moved onto it so its slots run there. Its
        // deleteLater, connected to finished, destroys it on that thread when the destructor quits
        // the thread.
        m_thread.start();
        m_portal->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_portal, &QObject::deleteLater);
        // The object path is registered before the service name, so no caller can reach the name
        // before the object exists. m_registered is false if either step fails, and every test
        // checks it.
        m_registered = m_bus.registerObject(portalPath, m_portal, QDBusConnection::ExportAllSlots)
            && m_bus.registerService(portalService);
    }

    // The name is dropped first, so the portal disappears from the bus. The thread is then
    // stopped, deleting the portal, before the connection is closed.
    ~PortalOnBus()
    {
        m_bus.unregisterService(portalService);
        m_bus.unregisterObject(portalPath);
        m_thread.quit();
        m_thread.wait();
        QDBusConnection::disconnectFromBus(m_name);
    }

    bool isRegistered() const { return m_registered; }
    FakePortal *portal() const { return m_portal; }
    void releaseAnswers()
    {
        FakePortal *portal = m_portal;
        // The portal lives on another thread, so the release is queued to it rather than touching
        // m_held from the test thread.
        QMetaObject::invokeMethod(portal, [portal] { portal->releaseAnswers(); });
    }
    QDBusConnection &bus() { return m_bus; }

    void announce(const QString &nameSpace, const QString &key, const QVariant &value)
    {
        announceFrom(m_bus, nameSpace, key, value);
    }

    // Static so that a connection not owning the portal name can send an identical signal, as
    // ignoresSignalsOfOthers needs; the signal has no destination, so it is broadcast.
    static void announceFrom(QDBusConnection &bus, const QString &nameSpace, const QString &key,
                             const QVariant &value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(portalPath, settingsInterface,
                                                         QStringLiteral("SettingChanged"));
        signal << nameSpace << key << QVariant::fromValue(QDBusVariant(value));
        // On failure, QVERIFY returns only from this helper, so the calling test goes on after the
        // failure is recorded.
        QVERIFY(bus.send(signal));
    }

private:
    static int s_count;
    QString m_name;
    QDBusConnection m_bus;
    FakePortal *m_portal;
    QThread m_thread;
    bool m_registered = false;
};

int PortalOnBus::s_count = 0;

// A bus connection of the detector's own, closed with the object.
class ClientBus
{
public:
    // Counted apart from PortalOnBus under its own prefix, so client and portal connection names
    // never clash.
    explicit ClientBus(const QString &address)
        : m_name(QStringLiteral("client-%1").arg(++s_count))
        , m_bus(QDBusConnection::connectToBus(address, m_name))
    { }
    ~ClientBus() { QDBusConnection::disconnectFromBus(m_name); }
    const QDBusConnection &bus() const { return m_bus; }

private:
    static int s_count;
    QString m_name;
    QDBusConnection m_bus;
};

int ClientBus::s_count = 0;

} // namespace

class tst_ThemeChangeDetector : public QObject
{
    Q_OBJECT

private slots:
    // A private message bus of our own, so that the test neither needs nor touches the user's.
    void initTestCase()
    {
        // The temporary directory holds the config file and the daemon's socket.
        QVERIFY(m_dir.isValid());
        QFile config(m_dir.filePath("bus.conf"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        // A session-type bus listening on a unix socket inside the temporary directory, using
        // EXTERNAL authentication, with a policy that lets any connection send, own any name and
        // eavesdrop.
        config.write(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig>\n"
            "  <type>session</type>\n"
            "  <listen>unix:dir="
            + m_dir.path().toUtf8()
            + "</listen>\n"
              "  <auth>EXTERNAL</auth>\n"
              "  <policy context=\"default\">\n"
              "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
              "    <allow eavesdrop=\"true\"/>\n"
              "    <allow own=\"*\"/>\n"
              "  </policy>\n"
              "</busconfig>\n");
        config.close();
        m_daemon.setProgram(QStringLiteral("dbus-daemon"));
        // --nofork keeps the daemon as this QProcess's child so terminate reaches it;
        // --print-address writes the bus address as one line on stdout once it listens.
        m_daemon.setArguments(
            { "--config-file=" + config.fileName(), "--nofork", "--print-address" });
        m_daemon.start();
        QVERIFY2(m_daemon.waitForStarted(), qPrintable(m_daemon.errorString()));
        // Reads until a whole line has arrived, waiting up to 20 s for each chunk of output.
        while (!m_daemon.canReadLine())
            QVERIFY(m_daemon.waitForReadyRead(20000));
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QVERIFY(!m_address.isEmpty());
    }

    void cleanupTestCase()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    // Connecting to a socket that does not exist yields a disconnected connection; the detector is
    // expected to report itself disabled and light. The inner scope ends the connection object's
    // life before disconnectFromBus removes the name.
    void withoutBusTheSystemIsLight()
    {
        const QString name = QStringLiteral("nowhere");
        {
            const QDBusConnection bus = QDBusConnection::connectToBus(
                "unix:path=" + m_dir.filePath("no-such-socket"), name);
            QVERIFY(!bus.isConnected());
            ThemeChangeDetector detector(bus);
            QVERIFY(!detector.isEnabled());
            QVERIFY(!detector.isSystemDark());
        }
        QDBusConnection::disconnectFromBus(name);
    }

    // A reachable bus with no portal on it: enabled, but light.
    void withoutPortalTheSystemIsLight()
    {
        ClientBus client(m_address);
        ThemeChangeDetector detector(client.bus());
        QVERIFY(detector.isEnabled());
        QVERIFY(!detector.isSystemDark());
    }

    // Each row gives the value the portal holds, whether it offers ReadOne, and the expected
    // result. Only the number 1, unsigned or signed, counts as dark; the text "1" does not.
    void readsTheColourScheme_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("hasReadOne");
        QTest::addColumn<bool>("dark");
        QTest::newRow("prefers dark") << QVariant(1u) << true << true;
        QTest::newRow("prefers light") << QVariant(2u) << true << false;
        QTest::newRow("no preference") << QVariant(0u) << true << false;
        QTest::newRow("unknown number") << QVariant(7u) << true << false;
        QTest::newRow("signed number") << QVariant(1) << true << true;
        QTest::newRow("text is not a number") << QVariant(QStringLiteral("1")) << true << false;
        QTest::newRow("setting unknown to the portal") << QVariant() << true << false;
        QTest::newRow("old portal, dark") << QVariant(1u) << false << true;
        QTest::newRow("old portal, light") << QVariant(2u) << false << false;
    }

    void readsTheColourScheme()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, hasReadOne);
        QFETCH(bool, dark);
        PortalBehaviour behaviour;
        behaviour.colorScheme = value;
        behaviour.hasReadOne = hasReadOne;
        PortalOnBus portal(m_address, behaviour);
        QVERIFY(portal.isRegistered());
        ClientBus client(m_address);
        ThemeChangeDetector detector(client.bus());
        QCOMPARE(detector.isSystemDark(), dark);
        // With ReadOne available, Read must never be called; an old portal must see exactly one
        // Read after ReadOne fails.
        QCOMPARE(portal.portal()->readCalls.loadAcquire(), hasReadOne ? 0 : 1);
    }

    void followsTheSettingChangedSignal()
    {
        // The default behaviour holds 0u, so the detector starts light.
        PortalOnBus portal(m_address, PortalBehaviour());
        QVERIFY(portal.isRegistered());
        ClientBus client(m_address);
        ThemeChangeDetector detector(client.bus());
        QSignalSpy spy(&detector, &SystemThemeSource::changed);
        QVERIFY(!detector.isSystemDark());

        portal.announce(appearance, colorScheme, 1u);
        QVERIFY(spy.wait(20000));
        QCOMPARE(spy.count(), 1);
        // The changed signal's single argument is the new dark state.
        QCOMPARE(spy.takeFirst().at(0).toBool(), true);
        QVERIFY(detector.isSystemDark());

        // The same value again, and other settings, change nothing; the next real change arrives
        // after them, so once it is seen the ones before were handled.
        portal.announce(appearance, colorScheme, 1u);
        portal.announce(appearance, QStringLiteral("accent-color"), 2u);
        portal.announce(QStringLiteral("org.gnome.desktop.interface"), colorScheme, 2u);
        portal.announce(appearance, colorScheme, 2u);
        QVERIFY(spy.wait(20000));
        // A count of 1 after the four announcements shows that only the last one emitted.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.takeFirst().at(0).toBool(), false);
        QVERIFY(!detector.isSystemDark());
    }

    // Only the portal's own signal counts: anyone else on the bus can send one of the same name.
    void ignoresSignalsOfOthers()
    {
        PortalOnBus portal(m_address, PortalBehaviour());
        QVERIFY(portal.isRegistered());
        ClientBus client(m_address);
        ClientBus stranger(m_address);
        ThemeChangeDetector detector(client.bus());
        QSignalSpy spy(&detector, &SystemThemeSource::changed);

        QDBusConnection strangerBus = stranger.bus();
        // Same signal, same arguments, but from another connection's unique name, so the detector
        // must ignore it.
        PortalOnBus::announceFrom(strangerBus, appearance, colorScheme, 1u);
        portal.announce(appearance, QStringLiteral("contrast"), 1u);
        // A round trip to the portal: signals sent before it have been delivered by its end.
        QDBusMessage ping =
            QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, "ReadOne");
        ping << appearance << colorScheme;
        // Blocking call on the detector's own connection, so the round trip covers the signals
        // queued for that connection.
        QCOMPARE(client.bus().call(ping).type(), QDBusMessage::ReplyMessage);
        // Lets queued signal deliveries reach the detector before counting.
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);
        QVERIFY(!detector.isSystemDark());
    }

    // A portal that is slow to answer (still starting) does not hold up the start, and its late
    // answer still switches the theme.
    void lateAnswerIsFollowed()
    {
        PortalBehaviour behaviour;
        behaviour.colorScheme = 1u;
        // The portal holds its reply until releaseAnswers, so the detector's construction has to
        // finish without it.
        behaviour.holdAnswers = true;
        PortalOnBus portal(m_address, behaviour);
        QVERIFY(portal.isRegistered());
        ClientBus client(m_address);
        // The portal answers only after the detector has stopped waiting for it.
        ThemeChangeDetector detector(client.bus());
        QSignalSpy spy(&detector, &SystemThemeSource::changed);
        // Construction returned without an answer, so the detector still reports light.
        QVERIFY(!detector.isSystemDark());
        portal.releaseAnswers();
        QVERIFY(spy.wait(20000));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QVERIFY(detector.isSystemDark());
    }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
};

// Runs the tests with an event loop, which the signal spies and D-Bus deliveries need, but without
// any GUI.
QTEST_GUILESS_MAIN(tst_ThemeChangeDetector)
#include "tst_themechangedetector.moc"
