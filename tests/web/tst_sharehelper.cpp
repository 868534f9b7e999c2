/*
 * Tests ShareHelper's share flows against LocalService: social share pages opened in a browser,
 * email shares stored by the service, and the dialog that shows a share link with its QR code.
 * ScriptedDialogs, installed as the current DialogChooser, answers text prompts and records every
 * message, and UrlCatcher records the URLs the helper opens. The expected values come from outside
 * Qt: python3 percent-encodes the share page parameters and reads the service's SQLite database to
 * count stored shares. A test can replace the service's share_put result by writing answers.json,
 * and init removes that file so the override lasts for one test only.
 */
#include "localservice.h"
#include "urlcatcher.h"
#include "zbardecoder.h"

#include "core/appconfig.h"
#include "core/checksums.h"
#include "web/contentsourcemanager.h"
#include "web/remotecontentsource.h"
#include "web/ui/sharehelper.h"
#include "web/ui/sharelinkdialog.h"
#include "widgets/dialogchooser.h"

#include <QtTest>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// Answers the share's questions as a user would and notes every message shown.
class ScriptedDialogs : public DialogChooser
{
public:
    // Returned from every text prompt; a null string acts as a cancelled prompt.
    QString answer;
    // Four entries per prompt: title, label, "password" or "normal", and the preset text.
    QStringList asked;
    // Each message is stored as kind|title|text.
    QStringList messages;
    // Whether the wait cursor was still set when each message was shown.
    QList<bool> waitCursorShown;

    QString textInput(QWidget *, const QString &title, const QString &label, bool password,
                      const QString &text) override
    {
        asked << title << label << (password ? "password" : "normal") << text;
        return answer;
    }
    void critical(QWidget *, const QString &title, const QString &text) override
    {
        note(QStringLiteral("critical"), title, text);
    }
    void information(QWidget *, const QString &title, const QString &text) override
    {
        note(QStringLiteral("information"), title, text);
    }

private:
    void note(const QString &kind, const QString &title, const QString &text)
    {
        messages << kind + QLatin1Char('|') + title + QLatin1Char('|') + text;
        // Records whether the helper still showed the wait cursor at the moment the message
        // appeared.
        waitCursorShown << (QApplication::overrideCursor() != nullptr
                            && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
    }
};

QString runPython(const QString &code, const QStringList &arguments)
{
    // Runs python3 -c with the code followed by the arguments, which Python sees from sys.argv[1]
    // on, and returns its trimmed standard output. If the process fails, the output is empty, so
    // callers get "" or 0 from toInt.
    QProcess python;
    python.start(QStringLiteral("python3"), QStringList { QStringLiteral("-c"), code } + arguments);
    python.waitForFinished(60000);
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

// How python3 percent-encodes a query value, independently of Qt.
QString pythonQuote(const QString &text)
{
    // safe='-._~' leaves only unreserved characters as they are and encodes everything else,
    // including the '/' that quote keeps by default.
    return runPython(QStringLiteral("import sys, urllib.parse; "
                                    "print(urllib.parse.quote(sys.argv[1], safe='-._~'))"),
                     { text });
}

// The link holds '&', '/', a space and a character outside ASCII, so every one of them must be
// percent-encoded when the link is put inside a share page's query.
const QString Link = QStringLiteral("http://127.0.0.1:9/s?a=1&b=/c d&t=\xe4");

} // namespace

class tst_ShareHelper : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<LocalService> m_service;
    ScriptedDialogs m_dialogs;
    UrlCatcher m_catcher;

    // The service answers share_put with this result in place of its own.
    void scriptShareAnswer(const QJsonObject &result)
    {
        // The file maps the method name share_put to the result the service returns in place of
        // its own.
        QFile file(m_service->folder() + QStringLiteral("/answers.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject { { "share_put", result } }).toJson());
    }

    int storedShares()
    {
        // Counts the rows in the service's shares table.
        return runPython(QStringLiteral("import sqlite3, sys; print(sqlite3.connect(sys.argv[1])"
                                        ".execute('SELECT COUNT(*) FROM shares').fetchone()[0])"),
                         { m_service->folder() + QStringLiteral("/service.sqlite") })
            .toInt();
    }
    QString lastRecipient()
    {
        // Reads the recipient address of the share with the highest id, which is the newest one.
        return runPython(QStringLiteral("import sqlite3, sys; print(sqlite3.connect(sys.argv[1])"
                                        ".execute('SELECT emailaddress FROM shares ORDER BY id"
                                        " DESC LIMIT 1').fetchone()[0])"),
                         { m_service->folder() + QStringLiteral("/service.sqlite") });
    }

private slots:
    void initTestCase()
    {
        m_service = std::make_unique<LocalService>();
        QVERIFY2(m_service->isValid(), qPrintable(m_service->errors()));
        // The scripted dialogs stay installed for every test and are removed again in
        // cleanupTestCase.
        DialogChooser::setCurrent(&m_dialogs);
    }
    void cleanupTestCase()
    {
        DialogChooser::setCurrent(nullptr);
        QVERIFY(m_service->stop());
    }
    void init()
    {
        QFile::remove(m_dir.filePath(QStringLiteral("config.ini")));
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
        m_service->useForProgram();
        ContentSourceManager::instance()->setLoginPassword(QStringLiteral("demo"),
                                                           passwordHash(QStringLiteral("demo")));
        RemoteContentSource::setBlockingTimeout(0);
        QFile::remove(m_service->folder() + QStringLiteral("/answers.json"));
        // Assigning a fresh object clears the answer and the records, while the same object stays
        // registered with DialogChooser.
        m_dialogs = ScriptedDialogs();
        m_catcher.opened.clear();
    }
    void cleanup() { AppConfig::destroyInstance(); }

    void sharePages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("page");
        // Each page template has placeholders that the test fills with the python-encoded link and
        // title.
        QTest::newRow("Facebook") << int(ShareFacebook)
                                  << "https://www.facebook.com/sharer/sharer.php?u={link}";
        QTest::newRow("Twitter") << int(ShareTwitter)
                                 << "https://twitter.com/intent/tweet?url={link}";
        QTest::newRow("Telegram") << int(ShareTelegram)
                                  << "https://t.me/share/url?url={link}&text={title}";
    }
    void sharePages()
    {
        QFETCH(int, kind);
        QFETCH(QString, page);
        scriptShareAnswer({ { "errorcode", 0 }, { "url", Link } });
        // The title's '&' and '?' have to be encoded, or they would end the Telegram text
        // parameter early.
        const QString title = QStringLiteral("Hand & foot?");
        QPushButton button;
        // The helper is parented to the button, and after the share the button must be enabled
        // again.
        auto *helper = new ShareHelper(&button);
        helper->share(title, QStringLiteral("iVBORw0KGgo="), QString(), ShareKind(kind));
        QVERIFY(button.isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(m_dialogs.messages.isEmpty());
        QCOMPARE(m_catcher.opened.size(), 1);
        const QString expected = QString(page)
                                     .replace(QLatin1String("{link}"), pythonQuote(Link))
                                     .replace(QLatin1String("{title}"), pythonQuote(title));
        QCOMPARE(QString::fromLatin1(m_catcher.opened.first().toEncoded()), expected);
    }

    void sharePagesFollowTheSettings()
    {
        // The telegramHost setting replaces the host of the Telegram page; the arguments are
        // inserted as given.
        AppConfig::instance()->setValue(QStringLiteral("share/telegramHost"), "tg.test");
        QCOMPARE(ShareHelper::sharePageUrl(ShareTelegram, "a", "b"),
                 QStringLiteral("https://tg.test/share/url?url=a&text=b"));
        // A plain link share has no page to open, so the URL is empty.
        QCOMPARE(ShareHelper::sharePageUrl(ShareLink, "a", "b"), QString());
    }

    void email_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("message");
        // Surrounding blanks are trimmed before the address is checked.
        QTest::newRow("trimmed") << " a@b.cc "
                                 << "a@b.cc"
                                 << "information||Message sent.";
        // An address surrounded by words is accepted and sent as typed, words included.
        QTest::newRow("among words, sent whole") << "to a@b.cc please"
                                                 << "to a@b.cc please"
                                                 << "information||Message sent.";
        QTest::newRow("invalid") << "x@" << QString() << "critical||Invalid email address.";
        // A top-level domain of a single letter is rejected.
        QTest::newRow("one-letter top domain")
            << "a@b.c" << QString() << "critical||Invalid email address.";
        // A blank answer and a cancelled prompt both end the share with no message and nothing
        // stored.
        QTest::newRow("blank") << "   " << QString() << QString();
        QTest::newRow("cancelled") << QString() << QString() << QString();
    }
    void email()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QFETCH(QString, message);
        const int before = storedShares();
        m_dialogs.answer = typed;
        ShareHelper helper;
        helper.share(QStringLiteral("Card"), QStringLiteral("iVBORw0KGgo="), QString(), ShareEmail);
        QCOMPARE(m_dialogs.asked,
                 (QStringList { "Please enter email address",
                                "Please enter recipient email address.", "normal", "" }));
        QCOMPARE(m_dialogs.messages, message.isEmpty() ? QStringList() : QStringList { message });
        // The service stores a row only when the address was accepted.
        QCOMPARE(storedShares(), before + (sent.isEmpty() ? 0 : 1));
        if (!sent.isEmpty())
            QCOMPARE(lastRecipient(), sent);
        // An email share never opens a browser page.
        QVERIFY(m_catcher.opened.isEmpty());
        QVERIFY(!QApplication::overrideCursor());
    }

    void linkDialogShowsTheLinkAndItsCode()
    {
        scriptShareAnswer({ { "errorcode", 0 }, { "url", Link } });
        QString label;
        QString decoded;
        QString title;
        bool linkOpens = true;
        // The dialog runs modally: it is inspected and closed as soon as it shows.
        QTimer poll;
        // The timer fires every 10 ms while the modal dialog runs its own event loop, and only the
        // first poll that finds the dialog inspects it.
        connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<ShareLinkDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll.stop();
            title = dialog->windowTitle();
            auto *urlLabel = dialog->findChild<QLabel *>(QStringLiteral("URLLabel"));
            label = urlLabel->text();
            linkOpens = urlLabel->openExternalLinks();
            decoded = decodeWithZbar(dialog->findChild<QLabel *>(QStringLiteral("QRLabel"))
                                         ->pixmap(Qt::ReturnByValue)
                                         .toImage());
            // Clicking the copy button must put the link on the clipboard, which is checked after
            // the share returns.
            dialog->findChild<QToolButton *>(QStringLiteral("CopyUrlButton"))->click();
            dialog->accept();
        });
        poll.start(10);
        ShareHelper helper;
        helper.share(QStringLiteral("A <b>title</b>"), QStringLiteral("iVBORw0KGgo="),
                     QStringLiteral("pdf"), ShareLink);
        // The title reaches the window title as given, tags included.
        QCOMPARE(title, QStringLiteral("A <b>title</b>"));
        // The service's text is escaped in the label, and the code holds the very link.
        QCOMPARE(label, QStringLiteral("<a href=\"%1\">%1</a>").arg(Link.toHtmlEscaped()));
        QVERIFY(linkOpens);
        QCOMPARE(decoded, Link);
        QCOMPARE(QGuiApplication::clipboard()->text(), Link);
        QVERIFY(m_catcher.opened.isEmpty());
        QVERIFY(m_dialogs.messages.isEmpty());
    }

    void linkThatIsNoWebPageIsOnlyShown()
    {
        // For a link that is not a web address, the label escapes the text and does not open it
        // when clicked.
        ShareLinkDialog dialog(QStringLiteral("javascript:alert(1)<i>"));
        auto *urlLabel = dialog.findChild<QLabel *>(QStringLiteral("URLLabel"));
        QCOMPARE(urlLabel->text(), QStringLiteral("javascript:alert(1)&lt;i&gt;"));
        QVERIFY(!urlLabel->openExternalLinks());
    }

    void failedStore_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::newRow("errorcode") << QJsonObject { { "errorcode", 5 } };
        // A nonzero errorcode fails the share even when a url comes with it.
        QTest::newRow("errorcode with a link")
            << QJsonObject { { "errorcode", 7 }, { "url", Link } };
    }
    void failedStore()
    {
        QFETCH(QJsonObject, answer);
        scriptShareAnswer(answer);
        QPushButton button;
        auto *helper = new ShareHelper(&button);
        helper->share(QStringLiteral("t"), QStringLiteral("iVBORw0KGgo="), QString(),
                      ShareFacebook);
        // The message has an empty title.
        QCOMPARE(m_dialogs.messages, QStringList { "critical||Error sharing." });
        // The wait cursor stays until the message is closed.
        QCOMPARE(m_dialogs.waitCursorShown, QList<bool> { true });
        // After the message the wait cursor is gone, the button is enabled again and no page has
        // been opened.
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(button.isEnabled());
        QVERIFY(m_catcher.opened.isEmpty());
    }
};

QTEST_MAIN(tst_ShareHelper)
#include "tst_sharehelper.moc"
#include "moc_urlcatcher.cpp"
