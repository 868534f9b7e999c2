/*
 * Checks KeychainPasswordStore with its environment pointed into an empty temporary directory,
 * where the session bus address names a socket that does not exist. Writing must fail, reading
 * must return an empty string, and write, read and remove together must finish in under three
 * times the store's timeout. Afterwards every file under that home, hidden ones included, is
 * scanned for the password's bytes.
 */
#include "web/keychainpasswordstore.h"

#include <QtTest>
#include <QDirIterator>

// Without a keyring on the session bus the store must say so, quickly, and never fall back to
// keeping the password in a file.
class tst_KeychainPasswordStore : public QObject
{
    Q_OBJECT

private slots:
    void noKeyringKeepsNothing()
    {
        QTemporaryDir home;
        // HOME and the XDG variables point into the same directory, so any file the store writes
        // lands in the scanned tree.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-bus").toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        qputenv("HOME", home.path().toUtf8());

        KeychainPasswordStore store;
        const QString secret = QStringLiteral("Zq7-keyring-secret");
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(!store.write(QStringLiteral("demo"), secret));
        QCOMPARE(store.read(QStringLiteral("demo")), QString());
        store.remove(QStringLiteral("demo"));
        QVERIFY(elapsed.elapsed() < 3 * KeychainPasswordStore::timeout);

        // QDir::Hidden is needed because dot-files and dot-directories are skipped by default.
        QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(file.fileName()));
        }
    }
};

QTEST_GUILESS_MAIN(tst_KeychainPasswordStore)
#include "tst_keychainpasswordstore.moc"
