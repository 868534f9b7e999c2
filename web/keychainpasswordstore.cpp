/*
 * Writes, reads and removes passwords in the system keyring through QtKeychain jobs under one
 * fixed service name, keyed by login. runJob drives each job synchronously in a local event loop
 * bounded by the store's time-out.
 */
#include "web/keychainpasswordstore.h"

#include "core/debuglogger.h"

#include <qt5keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

namespace {

const QString Service = QStringLiteral("Lumivex");

// Runs the job to its end; false when it failed or the keyring did not answer in time.
bool runJob(QKeychain::Job &job)
{
    // The job lives on the caller's stack, so it must not delete itself when it finishes.
    job.setAutoDelete(false);
    QEventLoop loop;
    bool done = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    // Bound to the loop as context, so the quit cannot fire after this function returns.
    QTimer::singleShot(KeychainPasswordStore::timeout, &loop, &QEventLoop::quit);
    job.start();
    if (!done)
        loop.exec();
    if (!done) {
        DebugLogger::instance()->write(QStringLiteral("Keyring: no answer"));
        return false;
    }
    // A missing entry is a normal outcome for read and remove, so it is not logged, although it
    // still returns false.
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        DebugLogger::instance()->write(QStringLiteral("Keyring: %1").arg(job.errorString()));
    return job.error() == QKeychain::NoError;
}

} // namespace

bool KeychainPasswordStore::write(const QString &login, const QString &password)
{
    QKeychain::WritePasswordJob job(Service);
    // With the fallback off, a write without a usable keyring fails rather than being stored some
    // other way.
    job.setInsecureFallback(false);
    job.setKey(login);
    job.setTextData(password);
    return runJob(job);
}

QString KeychainPasswordStore::read(const QString &login)
{
    QKeychain::ReadPasswordJob job(Service);
    job.setKey(login);
    return runJob(job) ? job.textData() : QString();
}

void KeychainPasswordStore::remove(const QString &login)
{
    QKeychain::DeletePasswordJob job(Service);
    job.setKey(login);
    runJob(job);
}
