#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Independent tools that check what the windows write: the output of a program, or a text naming
// its failure.
inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QStringLiteral("%1 failed: ").arg(program)
            + QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page count pdfinfo reads; -1 when it cannot.
inline int pdfPages(const QString &fileName)
{
    const QString info = run(QStringLiteral("pdfinfo"), { fileName });
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The rows of a ";"-separated CSV file as Python's csv module reads them.
inline QJsonArray csvRows(const QString &fileName)
{
    const QString rows =
        run(QStringLiteral("/usr/bin/python3"),
            { QStringLiteral("-c"),
              QStringLiteral("import csv,json,sys\n"
                             "f=open(sys.argv[1],encoding='utf-8',newline='')\n"
                             "print(json.dumps([r for r in csv.reader(f,delimiter=';')]))\n"),
              fileName });
    return QJsonDocument::fromJson(rows.toUtf8()).array();
}
