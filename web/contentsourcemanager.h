#pragma once

#include "app/singleton.h"

#include <QString>

class ContentSource;

// The factory of the program's content sources: every source it makes already carries the
// account of the last successful login.
class ContentSourceManager : public Singleton<ContentSourceManager>
{
    Q_OBJECT

public:
    ~ContentSourceManager() override;

    // The start-up step, once, before the login window: the web cache's folder.
    static void initialize();

    // A new source with the given parent (the caller owns it when the parent is null).
    Q_INVOKABLE ContentSource *createSource(QObject *parent = nullptr);

    // The account after a successful login; sources that exist keep their own.
    void setLoginPassword(const QString &login, const QString &password);
    QString login() const { return m_login; }
    QString password() const { return m_password; }

private:
    friend class Singleton<ContentSourceManager>;
    ContentSourceManager();

    QString m_login;
    QString m_password;
};
