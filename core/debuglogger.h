#pragma once

#include "core/singleton.h"

#include <QMutex>
#include <QString>

class QImage;

// The program's debug log: one UTF-8 text file ("debug.txt" in the log folder) to which every
// component appends time-stamped messages, plus the debug images saved beside it and the
// debug-information archive that users send to support.
//
// Safe to call from any thread. Credentials are masked in every message before it is written.
class DebugLogger : public Singleton<DebugLogger>
{
    Q_OBJECT

public:
    ~DebugLogger() override;

    // Appends one message. Dropped while no log folder is set.
    Q_INVOKABLE void write(const QString &str);
    // Saves a picture into the log folder, named by its time of day, and notes it in the log.
    Q_INVOKABLE void writeImage(const QImage &img, const QString &prefix = QString());
    // Empties the current log file. False when there is none or it could not be emptied (it then
    // keeps its content).
    Q_INVOKABLE bool clear();
    // The last numlines lines of the current log file (empty for a count of 0 or less).
    Q_INVOKABLE QString lastLogLines(int numlines);

    // Sets the log folder below the data folder ("logs"), creating it, and derives the log file
    // paths. An empty name leaves the logger without a folder.
    void setLogFolder(const QString &name);
    // The log folder (created when missing) with a trailing separator; empty while none is set.
    QString logFolderPath() const;
    QString logFilePath() const;

    // While buffering, the messages of every writer are collected and then written by
    // flushBuffer() as one entry.
    void startBuffering();
    void flushBuffer();

    // Deletes the oldest "*.png" files of the folder until fewer than the kept count remain.
    void pruneImages(const QString &folder);
    // Packs the log folder's text files and pictures and the updater's log into a zip archive.
    // False when the archive could not be created or an entry could not be written; error, when
    // given, then says why (the system's reason where the disk refused).
    bool saveDebugInfo(const QString &zipPath, QString *error = nullptr);

    // Where the updater program keeps its own log.
    static QString updaterLogFilePath();

private:
    friend class Singleton<DebugLogger>;
    DebugLogger();

    void writeLocked(const QString &message);

    const qint64 m_rotationLimit = 10485760;
    const int m_keptImages = 200;
    const QString m_logFileName = QStringLiteral("debug.txt");
    const QString m_oldLogFileName = QStringLiteral("debug_old.txt");
    QString m_logFilePath;
    QString m_oldLogFilePath;
    QString m_logFolderPath;
    mutable QMutex m_mutex;
    QString m_lastMessage;
    bool m_hasLastMessage = false;
    int m_repeatCount = 1;
    bool m_buffering = false;
    QString m_buffer;
};

// The log line of a Qt message: "Qt <level>: <text>" and its source location when it has one.
QString debugMessageLine(QtMsgType type, const QMessageLogContext &context, const QString &text);
// Qt's message handler, installed by the logger: routes Qt's messages into the log.
void debugMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text);
// Writes a text through the process-wide logger.
void writeDebugLog(const QString &text);
