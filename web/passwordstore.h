#pragma once

#include <QString>

// Where a remembered password is kept, by login. The program's store is the system keyring;
// tests put a double in its place.
class PasswordStore
{
public:
    virtual ~PasswordStore() = default;

    // False when the password could not be kept (no keyring answers, access refused).
    virtual bool write(const QString &login, const QString &password) = 0;
    // The password of the login; empty when none is kept or the store cannot be read.
    virtual QString read(const QString &login) = 0;
    virtual void remove(const QString &login) = 0;
};
