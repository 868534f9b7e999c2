#pragma once

#include <QElapsedTimer>
#include <QString>

// The check of the service access code that guards the service tools (the device configuration
// behind the login window, the debug log behind the account menu). The code is kept only as a
// salted digest in the setting digestKey(); wrong entries shut the check for a while, so that the
// code cannot be guessed in a loop.
class ServiceAccess
{
public:
    // The setting that holds the digest of the service access code, and its default.
    static QString digestKey();
    static QString defaultDigest();
    // The pause after the first wrong entry; each further one doubles it up to the most.
    static constexpr int firstPause = 1000;
    static constexpr int maxPause = 60000;

    // Whether the entry (trimmed) is the code of the stored digest. During the pause after a wrong
    // entry every entry is refused, the right one too.
    bool check(const QString &entry);

private:
    QElapsedTimer m_pauseTimer;
    int m_pause = 0;
};
