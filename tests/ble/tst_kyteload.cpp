#include <QtCore/QLibrary>
#include <QtTest/QtTest>

#include <dlfcn.h>

// Loads the built library by file name and resolves its five functions, as the program does.
class TestKyteLoad : public QObject
{
    Q_OBJECT

private slots:
    void exportsTheFiveFunctions()
    {
        QLibrary library(QStringLiteral(KYTE_LIBRARY_FILE));
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        for (const char *name : {"connectKyte", "sendKyte", "closeKyte", "getLastErrorKyte", "getConnectedDeviceMAC"})
            QVERIFY2(library.resolve(name), name);
        // Nothing else of the library is visible to its client.
        QVERIFY(!library.resolve("_ZN4kyte7backendEv"));
    }

    void failsCleanlyWithoutAdapter()
    {
        QLibrary library(QStringLiteral(KYTE_LIBRARY_FILE));
        QVERIFY(library.load());
        using Connect = bool (*)(const char *, const char *, const char *, const char *, const char *,
                                 void (*)(const unsigned char *, int, void *), void *);
        using Text = const char *(*)();
        using Send = bool (*)(const unsigned char *, int);
        auto connectKyte = reinterpret_cast<Connect>(library.resolve("connectKyte"));
        auto lastError = reinterpret_cast<Text>(library.resolve("getLastErrorKyte"));
        auto send = reinterpret_cast<Send>(library.resolve("sendKyte"));
        auto close = reinterpret_cast<void (*)()>(library.resolve("closeKyte"));
        QVERIFY(connectKyte && lastError && send && close);
        // A build machine has no Bluetooth adapter: the search fails with a text, and sending refuses.
        QVERIFY(!connectKyte("LX-", nullptr, "{331a36f5-2459-45ea-9d95-6142f0c4b307}",
                             "{a73e9a10-628f-4494-a099-12efaf72258f}", "{a9da6040-0823-4995-94ec-9ce41ca28833}",
                             nullptr, nullptr));
        QVERIFY(QByteArray(lastError()).size() > 0);
        const unsigned char byte = 0;
        QVERIFY(!send(&byte, 1));
        close();
        QCOMPARE(QByteArray(lastError()), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestKyteLoad)
#include "tst_kyteload.moc"
