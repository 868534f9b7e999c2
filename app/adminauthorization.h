#pragma once

#include "app/adminauthorizationbase.h"

#include <QObject>
#include <QStringList>

#include <functional>

// Tells whether the program runs with administrator rights (effective user 0) and starts another
// program with them through pkexec, which asks the user to authenticate.
class AdminAuthorization : public QObject, public AdminAuthorizationBase
{
    Q_OBJECT

public:
    // Starts program with the list of arguments, detached, each argument passed as it is (no
    // shell in between); fills *errorText and returns false when the start fails.
    using Launcher = std::function<bool(const QString &program, const QStringList &arguments,
                                        QString *errorText)>;

    AdminAuthorization();
    ~AdminAuthorization() override;

    static bool hasAdminRights();

    // Starts program through pkexec with the arguments; returns whether it was started.
    bool execute(const QString &program, const QStringList &arguments);

    // Replaces the way processes are started (tests record the command instead of running it).
    void setLauncher(Launcher launcher);

    // The arguments as one command-line text, for the log: each argument quoted by the Windows
    // command-line rules, then joined with single spaces.
    static QString quoteArgument(const QString &argument);
    static QString joinArguments(const QStringList &arguments);

public slots:
    bool authorize() override;

signals:
    void authorized();

private:
    Launcher m_launcher;
};
