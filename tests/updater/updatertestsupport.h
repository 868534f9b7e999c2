#pragma once

#include "updater/src/updatelog.h"
#include "updater/src/updateui.h"
#include "updateserver.h"

#include <QtTest>

#include <cstdio>
#include <filesystem>
#include <memory>

// A console interface on temporary files and a log in a temporary folder: what a job reports.
class Capture
{
public:
    Capture()
        : m_out(std::tmpfile())
        , m_err(std::tmpfile())
        , ui(std::make_unique<fernlift::UpdateUIConsole>(m_out, m_err))
    {
        log.open(m_dir.filePath("app.log").toStdString());
    }
    ~Capture()
    {
        ui.reset();
        std::fclose(m_out);
        std::fclose(m_err);
    }
    fernlift::Reporter reporter() { return { *ui, log }; }
    QByteArray output() const { return read(m_out); }
    QByteArray errors() const { return read(m_err); }
    QByteArray logText()
    {
        QFile file(m_dir.filePath("app.log"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    static QByteArray read(std::FILE *file)
    {
        std::fflush(file);
        std::rewind(file);
        QByteArray text;
        char block[4096];
        for (std::size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;)
            text.append(block, int(n));
        return text;
    }

    QTemporaryDir m_dir;
    std::FILE *m_out;
    std::FILE *m_err;

public:
    std::unique_ptr<fernlift::UpdateUIConsole> ui;
    fernlift::UpdateLog log;
};

inline void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), qint64(data.size()));
}

// Every entry below a folder, links not followed: path -> kind, content or link target, mode.
inline QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString key = QDir(folder).relativeFilePath(path);
        QByteArray value;
        if (info.isSymLink()) {
            value = "link "
                + QByteArray(
                        std::filesystem::read_symlink(QFile::encodeName(path).constData()).c_str());
        } else if (info.isDir()) {
            value = "folder";
        } else {
            QFile file(path);
            value = "file " + QByteArray::number(int(info.permissions()), 16) + " ";
            if (file.open(QIODevice::ReadOnly))
                value += file.readAll();
        }
        entries.insert(key, value);
    }
    return entries;
}

// A patch archive from python3's zipfile: entries as name -> data (a name ending in "/" is a
// folder entry).
inline bool makeZip(const QString &archive, const QList<QPair<QString, QByteArray>> &entries,
                    bool deflate = true)
{
    QStringList arguments { archive, deflate ? "8" : "0" };
    for (const auto &entry : entries)
        arguments << entry.first << QString::fromLatin1(entry.second.toHex());
    return runPython("import sys, zipfile\n"
                     "z = zipfile.ZipFile(sys.argv[1], 'w', int(sys.argv[2]))\n"
                     "a = sys.argv[3:]\n"
                     "for i in range(0, len(a), 2):\n"
                     "    z.writestr(a[i], bytes.fromhex(a[i + 1]))\n"
                     "z.close()\n",
                     arguments);
}
