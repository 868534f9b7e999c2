#pragma once

// Runs a python3 script on an ini file we wrote, so that an independent ini reader checks it.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace PythonIni {

// The standard output of `python3 -c script path`; an empty text when python3 is missing or the
// script fails (the caller's comparison then fails).
inline QString run(const QString &script, const QString &path)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return QString();
    QProcess process;
    process.start(python,
                  { QStringLiteral("-c"),
                    QStringLiteral("import configparser, json, sys\n"
                                   "p = configparser.RawConfigParser()\n"
                                   "p.optionxform = str\n"
                                   "p.read(sys.argv[1])\n")
                            + script,
                    path });
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace PythonIni
