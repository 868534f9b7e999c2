#include "app/adminauthorization.h"

#include <QDebug>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <unistd.h>

namespace {

bool startDetached(const QString &program, const QStringList &arguments, QString *errorText)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    if (process.startDetached())
        return true;
    *errorText = process.errorString();
    return false;
}

} // namespace

AdminAuthorization::AdminAuthorization()
    : m_launcher(startDetached)
{ }

AdminAuthorization::~AdminAuthorization() = default;

bool AdminAuthorization::authorize()
{
    setAuthorized();
    emit authorized();
    return true;
}

bool AdminAuthorization::hasAdminRights()
{
    return ::geteuid() == 0;
}

void AdminAuthorization::setLauncher(Launcher launcher)
{
    m_launcher = launcher ? std::move(launcher) : Launcher(startDetached);
}

QString AdminAuthorization::quoteArgument(const QString &argument)
{
    static const QRegularExpression backslashesBeforeQuote(QStringLiteral("(\\\\*)\""));
    static const QRegularExpression trailingBackslashes(QStringLiteral("(\\\\+)$"));
    QString quoted = argument;
    // A run of backslashes before a quote is doubled, and the quote escaped.
    quoted.replace(backslashesBeforeQuote, QStringLiteral("\\1\\1\\\""));
    if (quoted.isEmpty() || quoted.contains(QLatin1Char(' '))
        || quoted.contains(QLatin1Char('\t'))) {
        // Backslashes before the closing quote would escape it, so they are doubled.
        quoted.replace(trailingBackslashes, QStringLiteral("\\1\\1"));
        quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    return quoted;
}

QString AdminAuthorization::joinArguments(const QStringList &arguments)
{
    QStringList quoted;
    quoted.reserve(arguments.size());
    for (const QString &argument : arguments)
        quoted.append(quoteArgument(argument));
    return quoted.join(QLatin1Char(' '));
}

bool AdminAuthorization::execute(const QString &program, const QStringList &arguments)
{
    const QString nativeProgram = QDir::toNativeSeparators(program);
    qDebug().noquote() << QStringLiteral("Starting elevated process %1 with arguments: %2.")
                              .arg(nativeProgram, joinArguments(arguments));
    // pkexec asks the user to authenticate and then runs the program as root. Each argument is
    // handed over as it is, so nothing in them is read by a shell.
    QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
    if (pkexec.isEmpty())
        pkexec = QStringLiteral("pkexec"); // the launcher reports that it cannot be started
    QString errorText;
    if (!m_launcher(pkexec, QStringList(nativeProgram) + arguments, &errorText)) {
        qWarning().noquote() << QStringLiteral(
                                    "Error while starting elevated process: %1, Error: %2")
                                    .arg(nativeProgram, errorText);
        return false;
    }
    qDebug().noquote() << QStringLiteral("Finished starting elevated process.");
    return true;
}
