/*
 * Unit tests for the UserData singleton, which answers permission and option questions from
 * account JSON or from built-in defaults. Before every test, init deletes the config file in a
 * temporary folder, loads AppConfig from that path and resets UserData, so stored per-login counts
 * and parsed accounts do not carry over from an earlier test. Each test then feeds literal JSON
 * through parseAccount and checks lookups, trimming, signals and the received-experiments count.
 * cleanup destroys the AppConfig instance so that the next init builds a new one.
 */
#include "core/appconfig.h"
#include "core/checksums.h"
#include "web/userdata.h"

#include <QtTest>
#include <QJsonDocument>

namespace {

// Turns literal JSON text into the object parseAccount takes. QJsonDocument::object() gives an
// empty object when the text is not a JSON object, so a typo in a literal shows up as failed
// checks rather than as a crash.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

// Qt Test case. Every private slot is a test, and Qt Test calls init before each one and cleanup
// after it.
class tst_UserData : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so every test uses the same folder. init removes the file
    // inside it each time.
    QTemporaryDir m_dir;

private slots:
    void init()
    {
        // Without this, load would pick up values such as main/receivedcount written by an earlier
        // test.
        QFile::remove(m_dir.filePath(QStringLiteral("config.ini")));
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
        // reset comes after load, so UserData works with the fresh configuration. reset keeps the
        // login, as loginAndPasswordAreTrimmed checks, so tests that depend on a login set it
        // themselves.
        UserData::instance()->reset();
    }
    void cleanup() { AppConfig::destroyInstance(); }

    // No account has been parsed here, so every answer comes from the built-in defaults.
    void editionDefaults()
    {
        UserData *user = UserData::instance();
        QVERIFY(!user->loaded());
        QVERIFY(user->checkPermission("scan", "full_scan"));
        QCOMPARE(user->getTranslated("scan", "stress_test_name"), QStringLiteral("Stress Scan"));
        QCOMPARE(user->getFunctionOptionString("scan", "environment_skip_time"),
                 QStringLiteral("180000"));
        QCOMPARE(user->getFunctionOptionInt("scan", "one_finger_min_images"), 4);
        QVERIFY(user->getFunctionOptionString("urls", "account").endsWith("/accounts/lumivex/"));
        // Only the program's own edition is read.
        QVERIFY(!user->checkPermission("addons", "record_video"));
        // With no account, the birthday falls back to today's date.
        QCOMPARE(user->birthday(), QDate::currentDate());
    }

    // Each row gives the answers of checkPermission, getFunctionOptionInt with default 7 and
    // getFunctionOptionString with default "dflt". The defaults come back only when the function
    // or option is missing, or when the function is not an object. An empty option asks only
    // whether the function exists, which gives true, 1 and "true" even for the non-object
    // "broken". For example, "count" holds 12, which gives true, 12 and "12", while "zero" gives
    // false.
    void lookups_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("permission");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        // Defaults asked for: 7 and "dflt".
        QTest::newRow("missing function") << "nothing"
                                          << "x" << false << 7 << "dflt";
        QTest::newRow("function alone") << "view"
                                        << "" << true << 1 << "true";
        QTest::newRow("empty function object alone") << "empty"
                                                     << "" << true << 1 << "true";
        QTest::newRow("missing option") << "view"
                                        << "teeth" << false << 7 << "dflt";
        QTest::newRow("JSON null") << "view"
                                   << "nulled" << false << 0 << "";
        QTest::newRow("non-object function") << "broken"
                                             << "x" << false << 7 << "dflt";
        QTest::newRow("non-object function alone") << "broken"
                                                   << "" << true << 1 << "true";
        QTest::newRow("true") << "view"
                              << "chakras" << true << 1 << "true";
        QTest::newRow("number") << "view"
                                << "count" << true << 12 << "12";
        QTest::newRow("zero") << "view"
                              << "zero" << false << 0 << "0";
        QTest::newRow("text not a number") << "view"
                                           << "name" << true << 0 << "Vitality";
        // The text "False" denies the permission but is kept as the string.
        QTest::newRow("text false") << "view"
                                    << "off" << false << 0 << "False";
        QTest::newRow("number as text") << "view"
                                        << "numtext" << true << 42 << "42";
    }
    void lookups()
    {
        QFETCH(QString, function);
        QFETCH(QString, option);
        QFETCH(bool, permission);
        QFETCH(int, number);
        QFETCH(QString, text);
        UserData *user = UserData::instance();
        // The same account is parsed for every row, because init has reset UserData.
        user->parseAccount(json(R"({"functions": {
            "view": {"chakras": true, "count": 12, "zero": 0, "name": "Vitality",
                     "off": "False", "numtext": "42", "nulled": null},
            "empty": {}, "broken": 5}})"));
        QCOMPARE(user->checkPermission(function, option), permission);
        QCOMPARE(user->getFunctionOptionInt(function, option, 7), number);
        QCOMPARE(user->getFunctionOptionString(function, option, "dflt"), text);
    }

    // A JSON null yields an invalid QVariant rather than the default 5, which is why the null row
    // above gives 0 and "" instead of 7 and "dflt".
    void nullIsNotTheDefault()
    {
        UserData *user = UserData::instance();
        user->parseAccount(json(R"({"functions": {"view": {"nulled": null}}})"));
        QVERIFY(!user->getFunctionOption("view", "nulled", 5).isValid());
    }

    // getTranslated trims the text, and a text of blanks only becomes a null QString.
    void translatedBlanks()
    {
        UserData *user = UserData::instance();
        user->parseAccount(
            json(R"({"functions": {"view": {"blank": "   ", "name": " Vitality "}}})"));
        QCOMPARE(user->getTranslated("view", "blank"), QString());
        QCOMPARE(user->getTranslated("view", "name"), QStringLiteral("Vitality"));
    }

    // The stored count for "anna" is 1 and sentexpcount is 3, so 3 - 1 = 2 experiments are new.
    // Bert's 5 is ignored. An account without "functions" replaces the defaults entirely, and
    // reset brings them back.
    void accountReplacesTheDefaults()
    {
        UserData *user = UserData::instance();
        QSignalSpy loaded(user, &UserData::loadedChanged);
        QSignalSpy account(user, &UserData::accountNameChanged);
        user->setLogin("anna");
        AppConfig::instance()->setValue("main/receivedcount",
                                        QVariantMap { { "anna", 1 }, { "bert", 5 } });
        user->parseAccount(json(R"({"fname": "Anna", "lname": "Berg", "sex": 2,
            "birthday": "1990-04-30", "account": "Clinic", "sentexpcount": 3})"));
        QVERIFY(user->loaded());
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(user->fname(), QStringLiteral("Anna"));
        QCOMPARE(user->sex(), 2);
        QCOMPARE(user->birthday(), QDate(1990, 4, 30));
        QCOMPARE(user->accountName(), QStringLiteral("Clinic"));
        QCOMPARE(account.last().first().toString(), QStringLiteral("Clinic"));
        // Only this account's seen count counts, not the one of another account.
        QCOMPARE(user->receivedExperimentsCount(), 2);
        // No "functions": "scan" is no longer granted.
        QVERIFY(!user->checkPermission("scan"));

        user->reset();
        QVERIFY(user->checkPermission("scan"));
        QCOMPARE(user->fname(), QString());
        QCOMPARE(user->birthday(), QDate::currentDate());
    }

    // viewReceived marks the current count as seen. 9 drops to 0 with one signal, and the second
    // call changes nothing and emits nothing. A later sentexpcount of 11 gives 11 - 9 = 2. Bert
    // has no stored count, so he sees all 11.
    void viewReceived()
    {
        UserData *user = UserData::instance();
        user->setLogin("anna");
        user->parseAccount(json(R"({"sentexpcount": 9})"));
        QCOMPARE(user->receivedExperimentsCount(), 9);
        QSignalSpy received(user, &UserData::receivedExperimentsCountChanged);
        user->viewReceived();
        user->viewReceived();
        QCOMPARE(received.count(), 1);
        QCOMPARE(user->receivedExperimentsCount(), 0);
        user->parseAccount(json(R"({"sentexpcount": 11})"));
        QCOMPARE(user->receivedExperimentsCount(), 2);
        // Another login starts from its own count.
        user->setLogin("bert");
        user->parseAccount(json(R"({"sentexpcount": 11})"));
        QCOMPARE(user->receivedExperimentsCount(), 11);
    }

    // Both values are trimmed. password() holds the stored hash of the trimmed text, not the text
    // itself. passwordChanged fires on each call, even when the value repeats.
    void loginAndPasswordAreTrimmed()
    {
        UserData *user = UserData::instance();
        QSignalSpy password(user, &UserData::passwordChanged);
        user->setLogin("  anna ");
        user->setPassword(" secret ");
        user->setPassword(" secret ");
        QCOMPARE(user->login(), QStringLiteral("anna"));
        QCOMPARE(user->password(), QStringLiteral("5eb65d433a752f20d1da4eb86c784c8a"));
        QCOMPARE(password.count(), 2);
        user->reset();
        QCOMPARE(user->login(), QStringLiteral("anna"));
    }
};

// Creates a QCoreApplication without a GUI and runs every test slot in order.
QTEST_GUILESS_MAIN(tst_UserData)
#include "tst_userdata.moc"
