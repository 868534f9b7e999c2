#pragma once

// A file that the system refuses to write, for root as well (CI runs as root, whom a folder's
// permissions do not stop), and the reason the system gives, found by a write of the test's own
// rather than by the code under test:
// - MissingFolder: its folder does not exist ("No such file or directory");
// - PlainFileInPath: its folder is a plain file ("Not a directory");
// - LockedFolder: its folder is immutable (chattr +i: "Operation not permitted"); an ordinary
//   user, who cannot make one, gets a folder without write permission ("Permission denied"), and
//   root on a file system without immutable folders (tmpfs) a "folder" that is a plain file ("Not
//   a directory"): the save is refused at the same step, so the row still checks the message;
// - DiskFull: its folder takes no more bytes (FullDisk: "File too large").
// A test makes one right before the save and keeps it until it has read the message: the full
// disk lasts as long as the object, and the locked folder is unlocked when it goes.

#include "tests/fulldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

class WriteFailure
{
public:
    enum Kind { MissingFolder, PlainFileInPath, LockedFolder, DiskFull };

    // The failure inside folder (which exists and can be written) for a file of that name.
    WriteFailure(Kind kind, const QString &folder, const QString &name)
    {
        const QDir base(folder);
        switch (kind) {
        case MissingFolder:
            m_path = base.filePath(QStringLiteral("missing/") + name);
            break;
        case PlainFileInPath: {
            const QString plain = base.filePath(QStringLiteral("plain"));
            QFile file(plain);
            if (!file.open(QIODevice::WriteOnly)) {
                m_unavailable = QStringLiteral("no plain file: ") + file.errorString();
                return;
            }
            m_path = plain + QLatin1Char('/') + name;
            break;
        }
        case LockedFolder:
            lockFolder(base.filePath(QStringLiteral("locked")), name);
            break;
        case DiskFull:
            m_path = base.filePath(name);
            m_disk = std::make_unique<FullDisk>(room);
            if (!m_disk->isValid()) {
                m_unavailable = QStringLiteral("the file-size limit cannot be set");
                return;
            }
            break;
        }
        if (m_unavailable.isEmpty())
            m_reason = kind == DiskFull ? reasonOfFullDisk(base) : reasonOfNewFile();
    }
    ~WriteFailure()
    {
        m_disk.reset();
        if (m_locked.isEmpty())
            return;
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("-i"), m_locked });
        else
            QFile::setPermissions(m_locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    WriteFailure(const WriteFailure &) = delete;
    WriteFailure &operator=(const WriteFailure &) = delete;

    // Empty when the failure is in place; else why it could not be made (a broken test world).
    QString unavailable() const { return m_unavailable; }
    // The file to write, and the folder it is to be in.
    QString path() const { return m_path; }
    QString folder() const { return QFileInfo(m_path).absolutePath(); }
    // What the system says when a new file is written there.
    QString reason() const { return m_reason; }

private:
    // The bytes a file may still take while the disk is full.
    static constexpr rlim_t room = 16;

    void lockFolder(const QString &folder, const QString &name)
    {
        if (!QDir().mkpath(folder)) {
            m_unavailable = QStringLiteral("no folder ") + folder;
            return;
        }
        m_locked = folder;
        m_path = folder + QLatin1Char('/') + name;
        // Immutable stops root; an ordinary user cannot make a folder so, but permissions stop
        // such a user.
        m_immutable = QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("+i"), folder })
            == 0;
        if (m_immutable)
            return;
        if (::geteuid() != 0) {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            return;
        }
        // Root, whom only an immutable folder stops, where the file system has none.
        m_locked.clear();
        QDir(folder).removeRecursively();
        QFile plain(folder);
        if (!plain.open(QIODevice::WriteOnly))
            m_unavailable = QStringLiteral("no plain file: ") + plain.errorString();
    }

    // The reason of a new file at the path, written by the system's own call.
    QString reasonOfNewFile() const
    {
        const QByteArray native = QFile::encodeName(m_path);
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0)
            return QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        ::unlink(native.constData());
        return QString();
    }

    // The reason of a file that grows past the room left, written by the system's own calls.
    static QString reasonOfFullDisk(const QDir &folder)
    {
        const QByteArray probe = QFile::encodeName(folder.filePath(QStringLiteral(".full")));
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return QString();
        const QByteArray bytes(int(room) + 1, 'x');
        QString reason;
        for (qint64 done = 0; done < bytes.size();) {
            const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (written < 0) {
                reason = QString::fromLocal8Bit(std::strerror(errno));
                break;
            }
            done += written;
        }
        ::close(fd);
        ::unlink(probe.constData());
        return reason;
    }

    QString m_path;
    QString m_reason;
    QString m_unavailable;
    QString m_locked;
    bool m_immutable = false;
    std::unique_ptr<FullDisk> m_disk;
};

// Checks that the failure is in place and that the system gave a reason.
#define PREPARE_WRITE_FAILURE(failure)                                                             \
    do {                                                                                           \
        QVERIFY2((failure).unavailable().isEmpty(), qPrintable((failure).unavailable()));          \
        QVERIFY2(!(failure).reason().isEmpty(), qPrintable((failure).path()));                     \
    } while (false)

// Checks that a message names the file and the system's reason of the failure.
#define VERIFY_NAMES_REFUSAL(message, file, failure)                                               \
    do {                                                                                           \
        const QString shown = (message);                                                           \
        QVERIFY2(shown.contains(QDir::toNativeSeparators(file)), qPrintable(shown));               \
        QVERIFY2(shown.contains((failure).reason()), qPrintable(shown));                           \
    } while (false)
