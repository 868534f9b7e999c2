#include "scanjournal.h"

#include "core/debuglogger.h"
#include "core/fileutils.h"
#include "data/datafile.h"
#include "data/scanjournaluploader.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtConcurrent>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

// The stream format of the journal: Qt 5.2's, version 15.
constexpr QDataStream::Version journalVersion = QDataStream::Qt_5_2;
// A journal larger than this is not a series this program wrote; it is left alone.
constexpr qint64 maximumJournalSize = qint64(512) * 1024 * 1024;

const QString recordSplitter = QStringLiteral("!expdatasplitter!");
const QString labelPrefix = QStringLiteral("lbl;");

// Every access to the journal file holds this lock, so that the re-send on its worker thread and
// a new series on the GUI thread never see each other's half-done work.
QMutex &journalMutex()
{
    static QMutex mutex;
    return mutex;
}

enum class ReadResult { Missing, TooLarge, Read };

ReadResult readJournalBytes(QByteArray &bytes)
{
    QFile file(scanJournalPath());
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Missing;
    if (file.size() > maximumJournalSize)
        return ReadResult::TooLarge;
    bytes = file.readAll();
    return ReadResult::Read;
}

// Reads one string as the data stream writes it (a byte count, then UTF-16), refusing a count
// beyond the bytes that are left, so a damaged count never sizes an allocation.
bool readString(QDataStream &in, QString &text)
{
    QIODevice *device = in.device();
    const QByteArray head = device->peek(4);
    if (head.size() < 4) {
        in.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    const quint32 count = qFromBigEndian<quint32>(head.constData());
    if (count != 0xFFFFFFFFu && qint64(count) > device->bytesAvailable() - 4) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    in >> text;
    return in.status() == QDataStream::Ok;
}

// The seconds of a measurement record, its first ";"-separated part.
qint64 recordTime(const QString &record)
{
    return record.section(QLatin1Char(';'), 0, 0).toInt(nullptr, 10);
}

// Fills the data file from the journal's bytes; the stored login and card id go to the outputs.
void parseJournal(const QByteArray &bytes, DataFile *dataFile, QString &login, int &cardId)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    in.setVersion(journalVersion);

    dataFile->setFileName(scanJournalPath());

    QString storedLogin;
    qint32 storedCard = 0;
    QString name;
    qint32 sex = 0;
    QDate birthday;
    QString chipId;
    QDateTime created;
    qint32 type = ExperimentTypes::UNKNOWN_SCAN;
    if (readString(in, storedLogin))
        in >> storedCard;
    if (in.status() == QDataStream::Ok && readString(in, name))
        in >> sex >> birthday;
    if (in.status() == QDataStream::Ok && readString(in, chipId))
        in >> created >> type;
    login = storedLogin;
    cardId = storedCard;

    dataFile->setUserName(name);
    dataFile->setUserSex(sex);
    dataFile->setUserBirthday(birthday);
    dataFile->setChipId(chipId);
    dataFile->setCreated(created);
    dataFile->setModified(created);
    dataFile->setExpType(DataFile::experimentType(type));
    dataFile->setIsOffline(true);
    dataFile->setComments(QString());

    QStringList records;
    QString record;
    while (in.status() == QDataStream::Ok && !in.atEnd() && readString(in, record))
        records.append(record);

    QString data;
    for (const QString &each : qAsConst(records))
        data += recordSplitter + each;
    dataFile->setOfflineDataString(data);

    // The series' length: from the first to the last measurement; labels do not count.
    qint64 length = 0;
    if (dataFile->expType() == ExperimentTypes::ENVIRONMENT_SCAN && records.size() >= 2) {
        qint64 first = 0;
        qint64 last = 0;
        bool any = false;
        for (const QString &each : qAsConst(records)) {
            if (each.startsWith(labelPrefix))
                continue;
            last = recordTime(each);
            if (!any)
                first = last;
            any = true;
        }
        length = std::clamp(last - first, qint64(std::numeric_limits<int>::min()),
                            qint64(std::numeric_limits<int>::max()));
    }
    dataFile->setExpLength(int(length));
}

// Deletes the journal only when it still holds the bytes that were sent: a new series may have
// replaced it while the re-send waited for the service.
void removeJournalIfUnchanged(const QByteArray &sent)
{
    QMutexLocker lock(&journalMutex());
    QByteArray current;
    if (readJournalBytes(current) == ReadResult::Read && current == sent)
        QFile::remove(scanJournalPath());
}

ScanJournalResend resend(ScanJournalUploader &uploader, const QString &currentLogin)
{
    QByteArray bytes;
    {
        QMutexLocker lock(&journalMutex());
        switch (readJournalBytes(bytes)) {
        case ReadResult::Missing:
            return scanJournalExists() ? ScanJournalResend::Unreadable
                                       : ScanJournalResend::NoJournal;
        case ReadResult::TooLarge:
            DebugLogger::instance()->write(QStringLiteral("Scan journal too large to be sent"));
            return ScanJournalResend::Unreadable;
        case ReadResult::Read:
            break;
        }
    }

    DataFile dataFile;
    QString storedLogin;
    int cardId = 0;
    parseJournal(bytes, &dataFile, storedLogin, cardId);

    if (dataFile.offlineDataString().isEmpty()) {
        removeJournalIfUnchanged(bytes);
        DebugLogger::instance()->write(QStringLiteral("Scan journal without records deleted"));
        return ScanJournalResend::Discarded;
    }
    // Never under another account, and not while nobody is logged in.
    if (currentLogin.isEmpty() || currentLogin != storedLogin) {
        DebugLogger::instance()->write(QStringLiteral("Scan journal kept for another account"));
        return ScanJournalResend::KeptForOtherAccount;
    }
    const int result = uploader.uploadExperiment(&dataFile, cardId);
    if (result != 0) {
        DebugLogger::instance()->write(
            QStringLiteral("Scan journal not sent, result %1").arg(result));
        return ScanJournalResend::SendFailed;
    }
    removeJournalIfUnchanged(bytes);
    DebugLogger::instance()->write(QStringLiteral("Scan journal sent"));
    return ScanJournalResend::Sent;
}

} // namespace

QString scanJournalPath()
{
    return dataSubDirPath(QStringLiteral("cache")) + QStringLiteral("tmpdata.tmp");
}

bool scanJournalExists()
{
    return QFile::exists(scanJournalPath());
}

void removeScanJournal()
{
    QMutexLocker lock(&journalMutex());
    QFile::remove(scanJournalPath());
}

bool writeScanJournal(const QString &login, int cardId, const QString &name, int sex,
                      const QDate &birthday, const QString &chipId, const QDateTime &created,
                      ExperimentTypes::Type type)
{
    QMutexLocker lock(&journalMutex());
    QFile file(scanJournalPath());
    file.remove();
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QDataStream out(&file);
        out.setVersion(journalVersion);
        out << login << qint32(cardId) << name << qint32(sex) << birthday << chipId
            << created.toUTC() << qint32(type);
        if (out.status() == QDataStream::Ok && file.flush())
            return true;
    }
    DebugLogger::instance()->write(
        QStringLiteral("Scan journal not written: %1").arg(file.errorString()));
    return false;
}

bool appendScanJournalRecord(const QString &record)
{
    QMutexLocker lock(&journalMutex());
    QFile file(scanJournalPath());
    if (!file.exists())
        return true; // only a series that started a journal is journalled
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        QDataStream out(&file);
        out.setVersion(journalVersion);
        out << record;
        if (out.status() == QDataStream::Ok && file.flush())
            return true;
    }
    DebugLogger::instance()->write(
        QStringLiteral("Scan journal record not written: %1").arg(file.errorString()));
    return false;
}

bool loadScanJournal(DataFile *dataFile, QString &login, int &cardId)
{
    QByteArray bytes;
    {
        QMutexLocker lock(&journalMutex());
        if (readJournalBytes(bytes) != ReadResult::Read)
            return false;
    }
    parseJournal(bytes, dataFile, login, cardId);
    return true;
}

QFuture<ScanJournalResend> resendScanJournal(std::shared_ptr<ScanJournalUploader> uploader)
{
    if (!uploader)
        return QtConcurrent::run([] { return ScanJournalResend::SendFailed; });
    // The login is taken here, on the caller's thread; the rest runs on a worker thread.
    const QString currentLogin = uploader->currentLogin();
    return QtConcurrent::run([uploader, currentLogin] { return resend(*uploader, currentLogin); });
}
