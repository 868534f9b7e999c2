/*
 * Checks for updates and launches the updater program. check fills the platform word into the
 * update address, validates it and starts one bounded GET through a ReplyReader.
 * updateDownloadFinished splits the reply into lines, and parseUpdateReply looks for a version
 * above the one given to check; a find emits updateAvailable. startUpdate later passes
 * m_updateUrl, m_currentVersion and the host from m_hostSource to the updater program, then ends
 * the event loop.
 */
#include "web/updater.h"

#include "core/checksums.h"
#include "core/debuglogger.h"
#include "core/fileutils.h"
#include "web/networkmanager.h"
#include "web/replyreader.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QProcess>
#include <QUrl>

Updater::Updater(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{ }

Updater::~Updater() = default;

Updater *Updater::shared()
{
    // Parented to the application object, so it is deleted with it; the QPointer then reads null
    // and the next call makes a fresh one.
    static QPointer<Updater> updater;
    if (!updater) {
        updater = new Updater(QCoreApplication::instance());
        updater->setServerHostSource([] { return NetworkManager::instance()->host(); });
    }
    return updater;
}

void Updater::setServerHostSource(std::function<QString()> source)
{
    m_hostSource = std::move(source);
}

QString Updater::updaterFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Fernlift.exe");
#else
    return QStringLiteral("Fernlift");
#endif
}

void Updater::check(const QString &url, const QString &version)
{
    // Stored before the address is checked, so updaterArguments reports this version even when no
    // request goes out.
    m_currentVersion.parse(version);
    // "%1" in url becomes the platform word, so one address pattern names each platform's own
    // list.
    m_updateUrl = url.arg(platformName());
    writeDebugLog(QStringLiteral("Start checking for updates: %1").arg(m_updateUrl));

    // Only the latest check is answered: an earlier one still waiting is dropped, so that its
    // late answer can neither be mistaken for this one nor delete this one's reply.
    if (m_reader) {
        // The old reader is dropped before the new address is checked, so an invalid address also
        // cancels any pending check.
        m_reader->discard();
        m_reader->deleteLater();
    }
    const QUrl address(m_updateUrl);
    if (!address.isValid()
        || (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https"))
        || address.host().isEmpty()) {
        writeDebugLog(QStringLiteral("No update check: not an http(s) address"));
        return;
    }
    // The address goes on the updater's command line, which every user of the machine can read.
    if (!address.userInfo().isEmpty()) {
        writeDebugLog(QStringLiteral("No update check: the address holds a user name or password"));
        // Cleared so that startUpdate never passes these credentials on.
        m_updateUrl.clear();
        return;
    }
    auto *reader =
        new ReplyReader(m_network->get(QNetworkRequest(address)),
                        BoundedRead(BoundedRead::RpcReply, maxReplySize), ReplyReader::Keep, this);
    m_reader = reader;
    connect(reader, &ReplyReader::finished, this,
            [this, reader] { updateDownloadFinished(reader); });
}

void Updater::updateDownloadFinished(ReplyReader *reader)
{
    // Every finished reader is deleted, whether it is current or not.
    reader->deleteLater();
    // A reader discarded by a later check still finishes; its answer is ignored here.
    if (reader != m_reader)
        return;
    m_reader = nullptr;
    if (reader->outcome() != ReplyReader::Complete) {
        writeDebugLog(QStringLiteral("Error downloding update data: %1").arg(reader->errorText()));
        return;
    }
    QByteArray body = reader->body();
    // Everything from the first NUL byte on is ignored, so "1\n2.4.0=x\0..." keeps only
    // "1\n2.4.0=x".
    const int zero = body.indexOf('\0');
    if (zero >= 0)
        body.truncate(zero);
    const QString text = QString::fromUtf8(body).trimmed();
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    VersionNumber found;
    if (parseUpdateReply(lines, found)) {
        writeDebugLog(QStringLiteral("New version: %1").arg(found.toString()));
        emit updateAvailable(found.toString());
    } else {
        writeDebugLog(QStringLiteral("No new versions."));
    }
}

bool Updater::parseUpdateReply(const QStringList &lines, VersionNumber &found) const
{
    if (lines.isEmpty())
        return false;
    bool ok = false;
    // The first line is a decimal code: -1 means an error whose text is on the next line, 0 no
    // update, and 1 a version list; any other code offers nothing.
    const int code = lines.first().trimmed().toInt(&ok, 10);
    if (!ok) {
        writeDebugLog(QStringLiteral("Wrong retcode: %1").arg(lines.first()));
        return false;
    }
    switch (code) {
    case -1:
        writeDebugLog(lines.size() > 1 ? lines.at(1).trimmed()
                                       : QStringLiteral("Can't read next line"));
        return false;
    case 0:
        writeDebugLog(QStringLiteral("No updates on server."));
        return false;
    case 1:
        // Each following "version=..." line is tried in order, and the first version above the
        // current one wins: with current 2.3.0, the lines "2.2.9=a" and "2.4.0=b" give 2.4.0.
        // Lines without "=", or with a version that does not parse, are skipped.
        for (int i = 1; i < lines.size(); ++i) {
            const QString line = lines.at(i).trimmed();
            const int equals = line.indexOf(QLatin1Char('='));
            if (equals < 0)
                continue;
            if (found.parse(line.left(equals)) && found > m_currentVersion)
                return true;
        }
        return false;
    default:
        return false;
    }
}

QStringList Updater::updaterArguments() const
{
    // Without a host source the -s argument carries an empty host.
    const QString host = m_hostSource ? m_hostSource() : QString();
    return { QStringLiteral("-cU"),
             QStringLiteral("-u") + m_updateUrl,
             QStringLiteral("-s") + host,
             QStringLiteral("-v") + m_currentVersion.toString(),
             QStringLiteral("-a"),
             QStringLiteral("-w") + QString::number(QCoreApplication::applicationPid()),
             QStringLiteral("-r") + QCoreApplication::applicationFilePath() };
}

bool Updater::startUpdate()
{
    writeDebugLog(QStringLiteral("Run updater and exit."));
    const QString program = appDirPath() + updaterFileName();
    const QStringList arguments = updaterArguments();
    writeDebugLog(QStringLiteral("%1 %2").arg(program, arguments.join(QLatin1Char(' '))));

    // Each argument reaches the updater as it is: no shell splits or interprets them.
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // Started detached, so the updater outlives this process; -w gives it this process's pid.
    const bool started = process.startDetached();
    writeDebugLog(QStringLiteral("Result: %1").arg(started ? 1 : 0));
    if (!started) {
        emit updateStartFailed(
            tr("The update program %1 could not be started: %2. Lumivex keeps running.")
                .arg(program, process.errorString()));
        return false;
    }
    // The program quits only after a successful start; on failure it keeps running.
    QCoreApplication::quit();
    return true;
}
