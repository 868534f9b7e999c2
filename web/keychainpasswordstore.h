#pragma once

#include "web/passwordstore.h"

// The remembered passwords in the system keyring (Secret Service, KWallet, macOS Keychain or
// the Windows credential store, whichever the desktop offers). Never falls back to a plain
// file. Each call waits for the keyring in a local event loop, at most a few seconds.
class KeychainPasswordStore : public PasswordStore
{
public:
    static constexpr int timeout = 10000;

    bool write(const QString &login, const QString &password) override;
    QString read(const QString &login) override;
    void remove(const QString &login) override;
};
