#include "core/themechangedetector.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
// "ReadOne" answers with the value itself; portals older than version 2 only have "Read", which
// wraps it in one more variant.
const QString readOneMethod = QStringLiteral("ReadOne");
const QString readMethod = QStringLiteral("Read");
constexpr uint preferDark = 1;

bool isTimeout(const QDBusError &error)
{
    return error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout;
}

} // namespace

ThemeChangeDetector::ThemeChangeDetector(QObject *parent)
    : ThemeChangeDetector(QDBusConnection::sessionBus(), parent)
{ }

ThemeChangeDetector::ThemeChangeDetector(const QDBusConnection &bus, QObject *parent)
    : SystemThemeSource(parent)
    , m_bus(std::make_unique<QDBusConnection>(bus))
{
    m_enabled = m_bus->isConnected();
    if (!m_enabled)
        return;
    // Subscribe before reading, so that a change between the two is not missed. The match rule
    // names the portal's service, so only its owner's signals arrive here.
    m_bus->connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"),
                   this, SLOT(settingChanged(QString, QString, QDBusVariant)));
    readInitialValue();
}

ThemeChangeDetector::~ThemeChangeDetector()
{
    if (m_enabled)
        m_bus->disconnect(portalService, portalPath, settingsInterface,
                          QStringLiteral("SettingChanged"), this,
                          SLOT(settingChanged(QString, QString, QDBusVariant)));
}

bool ThemeChangeDetector::isEnabled() const
{
    return m_enabled;
}

bool ThemeChangeDetector::isSystemDark() const
{
    return m_enabled && m_dark;
}

QDBusMessage ThemeChangeDetector::readMessage(const QString &method) const
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, method);
    message << appearanceNamespace << colorSchemeKey;
    return message;
}

void ThemeChangeDetector::readInitialValue()
{
    QString method = readOneMethod;
    QDBusMessage reply = m_bus->call(readMessage(method), QDBus::Block, initialReadTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage
        && QDBusError(reply).type() == QDBusError::UnknownMethod) {
        method = readMethod;
        reply = m_bus->call(readMessage(method), QDBus::Block, initialReadTimeoutMs);
    }
    if (reply.type() == QDBusMessage::ReplyMessage) {
        takeValue(reply.arguments().value(0));
        return;
    }
    // A portal that is still starting (bus activation) answers later; until then the system
    // counts as light. Any other error (no portal, no such setting) means light for good.
    if (isTimeout(QDBusError(reply)))
        readInBackground(method);
}

void ThemeChangeDetector::readInBackground(const QString &method)
{
    auto *watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(readMessage(method)), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &ThemeChangeDetector::readFinished);
}

void ThemeChangeDetector::readFinished(QDBusPendingCallWatcher *watcher)
{
    watcher->deleteLater();
    const QDBusMessage reply = watcher->reply();
    if (reply.type() == QDBusMessage::ReplyMessage)
        takeValue(reply.arguments().value(0));
}

void ThemeChangeDetector::settingChanged(const QString &nameSpace, const QString &key,
                                         const QDBusVariant &value)
{
    if (nameSpace != appearanceNamespace || key != colorSchemeKey)
        return;
    takeValue(value.variant());
}

void ThemeChangeDetector::takeValue(const QVariant &value)
{
    // The value arrives wrapped in one or more variants, depending on the method and portal.
    QVariant inner = value;
    for (int depth = 0; depth < 4 && inner.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    // The preference is an unsigned number: 0 none, 1 dark, 2 light. Anything else counts as light.
    const bool isNumber = inner.userType() == QMetaType::UInt || inner.userType() == QMetaType::Int;
    const bool dark = isNumber && inner.toUInt() == preferDark;
    if (dark == m_dark)
        return;
    m_dark = dark;
    // During construction nobody listens yet, so the first read is never announced.
    emit changed(dark);
}
