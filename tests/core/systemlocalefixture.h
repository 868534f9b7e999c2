#pragma once

// Tests of text formatted with the system locale pin that locale: English by default, another
// one in a child process that runs one test function again (the system locale is read once per
// process, so it cannot change inside one).

#include <QtTest>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace SystemLocaleFixture {

inline const char *variable()
{
    return "LUMIVEX_TEST_LOCALE";
}

// Call in main() before the application object exists.
inline void pin()
{
    const QByteArray asked = qgetenv(variable());
    qputenv("LC_ALL", asked.isEmpty() ? QByteArray("en_US.UTF-8") : asked);
}

// True in a child process that runsInLocale() started.
inline bool isChild()
{
    return !qEnvironmentVariableIsEmpty(variable());
}

// Runs the current test function again in a child process whose system locale is locale (such as
// "de_DE.UTF-8"); true when it passed there. The child's output is shown when it did not.
inline bool passesInLocale(const QByteArray &locale)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(variable()), QString::fromLatin1(locale));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                { QString::fromLatin1(QTest::currentTestFunction()) });
    const bool finished = child.waitForFinished(120000);
    const bool passed =
        finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    if (!passed)
        qWarning().noquote() << "run in" << locale << "failed:" << child.errorString() << '\n'
                             << child.readAll();
    return passed;
}

} // namespace SystemLocaleFixture
