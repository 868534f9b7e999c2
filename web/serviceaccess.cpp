/*
 * Compares an entry with the digest in the settings, or with the built-in default digest when the
 * setting is absent, and throttles wrong entries.
 */
#include "web/serviceaccess.h"

#include "core/appconfig.h"
#include "web/accessdigest.h"

#include <QtGlobal>

QString ServiceAccess::digestKey()
{
    return QStringLiteral("service/accessDigest");
}

QString ServiceAccess::defaultDigest()
{
    // The long-standing service code, kept only as its digest (tools/accessdigest.py makes one).
    return QStringLiteral("pbkdf2-sha256$20000$6c756d697665782d7376632d3031$"
                          "b887e1c31f19aa128b3e8a682bb7723128e098df9031642f91ce365d5e97c0e4");
}

bool ServiceAccess::check(const QString &entry)
{
    // An entry made during the pause is refused without a comparison and does not lengthen the
    // pause.
    if (m_pause > 0 && !m_pauseTimer.hasExpired(m_pause))
        return false;
    const QString stored = AppConfig::instance()->value(digestKey(), defaultDigest()).toString();
    if (!AccessDigest::matches(entry, stored)) {
        // Successive wrong entries give pauses of 1000, 2000, 4000 and so on up to 32000 ms, then
        // 60000 ms from then on.
        m_pause = m_pause == 0 ? firstPause : qMin(2 * m_pause, maxPause);
        m_pauseTimer.start();
        return false;
    }
    // A right entry clears the pause.
    m_pause = 0;
    return true;
}
