/*
 * Holds passwords in a hash keyed by login; while available is false, writes return false, reads
 * return empty text and removals leave the hash untouched.
 */
#pragma once

#include "web/passwordstore.h"

#include <QHash>

// A keyring double: a map, or a keyring that does not answer.
class FakePasswordStore : public PasswordStore
{
public:
    bool available = true;
    QHash<QString, QString> passwords;

    bool write(const QString &login, const QString &password) override
    {
        if (!available)
            return false;
        passwords.insert(login, password);
        return true;
    }
    QString read(const QString &login) override
    {
        // An unknown login also reads as empty text, so a test cannot tell it apart from an
        // unavailable keyring.
        return available ? passwords.value(login) : QString();
    }
    void remove(const QString &login) override
    {
        if (available)
            passwords.remove(login);
    }
};
