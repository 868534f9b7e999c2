#include "updater/src/commandline.h"

#include <QtTest>

using namespace fernlift;

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void options_data();
    void options();
    void programNames();
    void argumentsKeepValuesWhole();
    void versions_data();
    void versions();
    void versionOrder();
    void decimal_data();
    void decimal();
    void replaceAllTexts_data();
    void replaceAllTexts();
    void urlHost_data();
    void urlHost();
};

static CommandLine parsed(const QStringList &arguments)
{
    std::vector<std::string> texts { "/opt/lumivex/Fernlift" };
    for (const QString &argument : arguments)
        texts.push_back(argument.toStdString());
    std::vector<const char *> argv;
    for (const std::string &text : texts)
        argv.push_back(text.c_str());
    CommandLine line;
    line.parse(int(argv.size()), argv.data());
    return line;
}

void TestCommandLine::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("dash and slash")
        << QStringList { "-cU", "/v1.2.3.4" } << QStringList { "-cU", "-v1.2.3.4" };
    QTest::newRow("keys are case-sensitive")
        << QStringList { "-cu", "-Cx" } << QStringList { "-Cx", "-cu" };
    QTest::newRow("no value, later wins")
        << QStringList { "-l", "-w1", "-w22" } << QStringList { "-l", "-w22" };
    QTest::newRow("lone dash and plain words ignored")
        << QStringList { "-", "/", "word", "-a" } << QStringList { "-a" };
    QTest::newRow("quotes stay in the value")
        << QStringList { "-u\"http://h/x\"" } << QStringList { "-u\"http://h/x\"" };
}

void TestCommandLine::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, options);
    QStringList result;
    for (const std::string &argument : parsed(arguments).toArguments())
        result << QString::fromStdString(argument);
    QCOMPARE(result, options);
}

void TestCommandLine::programNames()
{
    const CommandLine line = parsed({ "-cF" });
    QCOMPARE(line.baseName(), std::string("Fernlift"));
    // Where the program lies is the system's word, not argv[0]'s.
    QCOMPARE(QString::fromStdString(line.programLocation()),
             QCoreApplication::applicationFilePath());
    QVERIFY(line.has("c"));
    QVERIFY(!line.has("v"));
    QCOMPARE(line.value("v"), std::string());
    QVERIFY(!line.has("v")); // reading a value adds no key

    std::vector<const char *> argv { "bin/fern.lift.exe" };
    CommandLine relative;
    relative.parse(1, argv.data());
    QCOMPARE(relative.baseName(), std::string("fern.lift"));
    QCOMPARE(relative.captionName(), std::string("Fern.lift"));
    QCOMPARE(QString::fromStdString(relative.programLocation()),
             QCoreApplication::applicationFilePath());
    QVERIFY(relative.empty());
}

void TestCommandLine::argumentsKeepValuesWhole()
{
    CommandLine line = parsed({ "-cU", "-r/opt/my program/run", "-a", "-w12" });
    line.remove("a");
    line.set("w", "345");
    const std::vector<std::string> expected { "-cU", "-r/opt/my program/run", "-w345" };
    QCOMPARE(line.toArguments(), expected);
    QCOMPARE(line.commandLineText(),
             std::string("/opt/lumivex/Fernlift -cU \"-r/opt/my program/run\" -w345"));
}

void TestCommandLine::versions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("formatted");
    QTest::newRow("four numbers") << "1.2.3.4" << true << "1.2.3.4";
    QTest::newRow("spaces before numbers") << " 1. 2.3. 4" << true << "1.2.3.4";
    QTest::newRow("text after the fourth") << "1.2.0.1\r" << true << "1.2.0.1";
    QTest::newRow("negative") << "-1.0.0.0" << true << "-1.0.0.0";
    QTest::newRow("three numbers") << "1.2.3" << false << "";
    QTest::newRow("trailing dot") << "1.2.3." << false << "";
    QTest::newRow("letters") << "1.2.x.4" << false << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("beyond 32 bits") << "1.2.3.2147483648" << false << "";
    QTest::newRow("largest") << "2147483647.0.0.-2147483648" << true
                             << "2147483647.0.0.-2147483648";
}

void TestCommandLine::versions()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, formatted);
    Version version { 9, 9, 9, 9 };
    QCOMPARE(parseVersionString(text.toStdString(), version), valid);
    if (valid)
        QCOMPARE(QString::fromStdString(formatVersionString(version)), formatted);
    else
        QVERIFY(version == (Version { 9, 9, 9, 9 }));
}

void TestCommandLine::versionOrder()
{
    QVERIFY((Version { 1, 2, 0, 0 }) < (Version { 1, 2, 0, 1 }));
    QVERIFY((Version { 1, 2, 9, 9 }) < (Version { 1, 3, 0, 0 }));
    QVERIFY((Version { 1, 10, 0, 0 }) < (Version { 2, 0, 0, 0 }));
    QVERIFY(!((Version { 1, 2, 0, 0 }) < (Version { 1, 2, 0, 0 })));
    QVERIFY(!((Version { 1, 3, 0, 0 }) < (Version { 1, 2, 9, 9 })));
}

void TestCommandLine::decimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("number") << "4242" << true << 4242;
    QTest::newRow("spaces and tail") << "  17abc" << true << 17;
    QTest::newRow("no digits") << "abc" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("too large") << "99999999999" << false << 0;
}

void TestCommandLine::decimal()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    int result = 0;
    QCOMPARE(parseDecimal(text.toStdString(), result), valid);
    if (valid)
        QCOMPARE(result, value);
}

void TestCommandLine::replaceAllTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("result");
    QTest::newRow("twice") << "/u/[version]/l?v=[version]"
                           << "[version]"
                           << "1.2.0.0"
                           << "/u/1.2.0.0/l?v=1.2.0.0";
    QTest::newRow("no overlap") << "aaa"
                                << "aa"
                                << "b"
                                << "ba";
    QTest::newRow("replacement not searched again") << "ab"
                                                    << "a"
                                                    << "aa"
                                                    << "aab";
    QTest::newRow("empty pattern") << "abc"
                                   << ""
                                   << "x"
                                   << "abc";
}

void TestCommandLine::replaceAllTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, result);
    QCOMPARE(QString::fromStdString(
                 replaceAll(text.toStdString(), from.toStdString(), to.toStdString())),
             result);
}

void TestCommandLine::urlHost_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("result");
    QTest::newRow("host keeps the port") << "http://up.example:8080/list?v=1"
                                         << "127.0.0.1"
                                         << "http://127.0.0.1:8080/list?v=1";
    QTest::newRow("host and port replace both") << "http://up.example:8080/list"
                                                << "127.0.0.1:4711"
                                                << "http://127.0.0.1:4711/list";
    QTest::newRow("port added") << "https://up.example/p.zip"
                                << "127.0.0.1:4711"
                                << "https://127.0.0.1:4711/p.zip";
    QTest::newRow("host only, no path") << "http://up.example"
                                        << "local"
                                        << "http://local";
    QTest::newRow("query right after the host") << "http://a?x=1"
                                                << "b"
                                                << "http://b?x=1";
    QTest::newRow("user information goes with the host") << "http://user@up.example/x"
                                                         << "b"
                                                         << "http://b/x";
    QTest::newRow("user name and password go with the host")
        << "http://user:secret@up.example:8080/x"
        << "b"
        << "http://b:8080/x";
    QTest::newRow("an @ after the host stays") << "http://up.example/x@y"
                                               << "b"
                                               << "http://b/x@y";
    QTest::newRow("bracketed address with port") << "http://up.example:1/x"
                                                 << "[::1]:2"
                                                 << "http://[::1]:2/x";
    QTest::newRow("bracketed address alone keeps port") << "http://up.example:1/x"
                                                        << "[::1]"
                                                        << "http://[::1]:1/x";
    QTest::newRow("empty host") << "http://a:1/x"
                                << ""
                                << "http://a:1/x";
    QTest::newRow("no scheme") << "a:1/x"
                               << "b"
                               << "a:1/x";
}

void TestCommandLine::urlHost()
{
    QFETCH(QString, url);
    QFETCH(QString, host);
    QFETCH(QString, result);
    QCOMPARE(QString::fromStdString(replaceUrlHost(url.toStdString(), host.toStdString())), result);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
