#pragma once

#include "core/systemthemesource.h"

#include <QDBusVariant>

#include <memory>

class QDBusConnection;
class QDBusMessage;
class QDBusPendingCallWatcher;

// Follows the desktop's colour-scheme preference through the desktop portal's settings
// ("org.freedesktop.appearance", "color-scheme"; 1 means dark). Without a bus, or when no portal
// answers, the system counts as light. Start-up is never held up for long: the first read waits
// a short moment, and a portal that answers later still gets its say through changed().
class ThemeChangeDetector : public SystemThemeSource
{
    Q_OBJECT

public:
    // Watches the user's session bus.
    explicit ThemeChangeDetector(QObject *parent = nullptr);
    // Watches the given bus connection.
    explicit ThemeChangeDetector(const QDBusConnection &bus, QObject *parent = nullptr);
    ~ThemeChangeDetector() override;

    // Whether a bus is there to ask; when not, the detector never reports dark.
    bool isEnabled() const;
    bool isSystemDark() const override;

    // How long the first read may hold up the caller before the answer is awaited in the
    // background.
    static constexpr int initialReadTimeoutMs = 250;

private slots:
    void settingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);

private:
    void readInitialValue();
    void readInBackground(const QString &method);
    void readFinished(QDBusPendingCallWatcher *watcher);
    // Stores the preference from a portal value and announces a change.
    void takeValue(const QVariant &value);
    QDBusMessage readMessage(const QString &method) const;

    std::unique_ptr<QDBusConnection> m_bus;
    bool m_enabled = false;
    bool m_dark = false;
};
