/*
 * Exercises LoginDialog against a local service, with a fake password store, an engine fixture
 * holding settings, and hooks for the offline and device-configuration windows. init writes the
 * server, Russian server and cipher key settings, starts the engine so that languages are offered,
 * installs a fresh FakePasswordStore, and clears both the offline factory and the user data. Tests
 * type into the login combo and password edit, watch LoginManager's beginlogin and endlogin
 * signals, and check enabled states, status texts, focus, per-language texts and icons, and the
 * URLs the catcher saw. The service-access tests feed codes through FakeDialogChooser and count
 * calls of the device-config factory.
 */
#include "tests/app/enginefixture.h"
#include "fakepasswordstore.h"
#include "../widgets/fakedialogchooser.h"
#include "app/programstart.h"
#include "devicecontrol/devicecontroller.h"
#include "devicecontrol/ui/deviceconfigform.h"
#include "web/accessdigest.h"
#include "localservice.h"

#include "core/languageitem.h"
#include "web/loginmanager.h"
#include "web/ui/logindialog.h"
#include "web/userdata.h"

#include <QtTest>
#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QProcess>
#include <QPointer>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "urlcatcher.h"

class tst_LoginDialog : public QObject
{
    Q_OBJECT

private:
    // Recreated for each test, so settings written by one test do not reach the next.
    std::unique_ptr<EngineFixture> m_fixture;
    std::unique_ptr<LocalService> m_service;
    // Shared with LoginManager through setPasswordStore; tests fill its passwords map directly.
    std::shared_ptr<FakePasswordStore> m_store;

    // Widgets are found by object name, so these helpers depend on the names the dialog gives its
    // children.
    static QComboBox *loginCombo(LoginDialog &d) { return d.findChild<QComboBox *>("LoginCombo"); }
    static QLineEdit *passwordEdit(LoginDialog &d)
    {
        return d.findChild<QLineEdit *>("PasswordEdit");
    }
    static QPushButton *loginButton(LoginDialog &d)
    {
        return d.findChild<QPushButton *>("LoginButton");
    }
    static QToolButton *offlineButton(LoginDialog &d)
    {
        return d.findChild<QToolButton *>("WorkOfflineButton");
    }

    // Sets the remember flag and the last login under the defl keys and stores the password in the
    // fake; an empty password still makes an entry.
    void remember(const QString &login, const QString &password)
    {
        m_fixture->setSetting("defl/rm", true);
        m_fixture->setSetting("defl/lg", login);
        m_store->passwords.insert(login, password);
    }

private slots:
    void initTestCase()
    {
        m_service = std::make_unique<LocalService>();
        QVERIFY2(m_service->isValid(), qPrintable(m_service->errors()));
    }
    void cleanupTestCase() { QVERIFY(m_service->stop()); }

    void init()
    {
        m_fixture = std::make_unique<EngineFixture>();
        // RemovePath keeps scheme, host and port, so the setting is the bare service root.
        m_fixture->setSetting("web/server", m_service->url().toString(QUrl::RemovePath));
        // The Russian server differs from the service, so a language switch shows up in
        // NetworkManager::host().
        m_fixture->setSetting("web/server_ru", "127.0.0.1:9");
        m_fixture->setSetting("web/cipherKey", LocalService::testKey());
        // The engine reads those settings and offers the interface languages, as at a start.
        AppEngineWidgets::instance();
        m_store = std::make_shared<FakePasswordStore>();
        LoginManager::setPasswordStore(m_store);
        // Cleared so the offline panel stays hidden unless a test installs a factory.
        LoginDialog::setOfflineWindowFactory({});
        // UserData is a singleton, so account data parsed by an earlier test is dropped here.
        UserData::instance()->reset();
    }
    void cleanup()
    {
        // Factory and store are reset before the fixture goes, so nothing installed by this test
        // reaches the next.
        LoginDialog::setOfflineWindowFactory({});
        LoginManager::setPasswordStore(nullptr);
        m_fixture.reset();
    }

    // The empty dialog allows offline work, yet two typed spaces disable it until a visible
    // character follows; Login waits for a password as well.
    void buttonsFollowTheTyping()
    {
        LoginDialog dialog;
        QVERIFY(!loginButton(dialog)->isEnabled());
        QVERIFY(offlineButton(dialog)->isEnabled());
        QTest::keyClicks(loginCombo(dialog)->lineEdit(), "  ");
        QVERIFY(!offlineButton(dialog)->isEnabled());
        QTest::keyClicks(loginCombo(dialog)->lineEdit(), "demo");
        QVERIFY(offlineButton(dialog)->isEnabled());
        QVERIFY(!loginButton(dialog)->isEnabled());
        QTest::keyClicks(passwordEdit(dialog), "x");
        QVERIFY(loginButton(dialog)->isEnabled());
    }

    // Return in the password edit starts nothing while the password is empty; once one is typed,
    // Return emits beginlogin once and the demo pair is accepted within 30 seconds.
    void returnLogsInOnlyWhenLoginIsPossible()
    {
        LoginDialog dialog;
        QSignalSpy begun(dialog.loginManager(), &LoginManager::beginlogin);
        QTest::keyClicks(loginCombo(dialog)->lineEdit(), "demo");
        QTest::keyClick(passwordEdit(dialog), Qt::Key_Return);
        QCOMPARE(begun.count(), 0);
        QTest::keyClicks(passwordEdit(dialog), "demo");
        QTest::keyClick(passwordEdit(dialog), Qt::Key_Return);
        QCOMPARE(begun.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(dialog.result(), int(QDialog::Accepted), 30000);
    }

    // While the attempt runs the password edit is disabled; when endlogin arrives, the rejection
    // text shows in StatusLabel, the edit is enabled again and the dialog stays open as Rejected.
    void failedLoginShowsTheError()
    {
        LoginDialog dialog;
        dialog.show();
        QTest::keyClicks(loginCombo(dialog)->lineEdit(), "demo");
        QTest::keyClicks(passwordEdit(dialog), "nope");
        // The spy is attached before the click, so an endlogin emitted during the request is
        // counted.
        QSignalSpy ended(dialog.loginManager(), &LoginManager::endlogin);
        loginButton(dialog)->click();
        QVERIFY(!passwordEdit(dialog)->isEnabled());
        QVERIFY(ended.wait(30000));
        auto *status = dialog.findChild<QLabel *>("StatusLabel");
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), QStringLiteral("Incorrect password, please try again."));
        QVERIFY(passwordEdit(dialog)->isEnabled());
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // Enter with the login or the password empty logs in nothing, and says why in place of the
    // last attempt's error, from either field.
    void enterWithAnEmptyFieldAsksForBoth_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("inPassword");
        QTest::newRow("empty login, Enter in the login") << "" << "demo" << false;
        QTest::newRow("empty login, Enter in the password") << "" << "demo" << true;
        QTest::newRow("blank login, Enter in the password") << "   " << "demo" << true;
        QTest::newRow("empty password, Enter in the login") << "demo" << "" << false;
        QTest::newRow("empty password, Enter in the password") << "demo" << "" << true;
    }
    // Each row starts from a failed attempt so the label already holds an error, then retypes both
    // fields and presses Return in the chosen one; beginlogin must stay silent while the label
    // switches to the prompt.
    void enterWithAnEmptyFieldAsksForBoth()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(bool, inPassword);
        LoginDialog dialog;
        dialog.show();
        // Making the dialog active lets setFocus and the key events reach the field as in real
        // use.
        QApplication::setActiveWindow(&dialog);
        auto *status = dialog.findChild<QLabel *>("StatusLabel");
        // A failed attempt first: its error shows.
        QTest::keyClicks(loginCombo(dialog)->lineEdit(), "demo");
        QTest::keyClicks(passwordEdit(dialog), "nope");
        QSignalSpy ended(dialog.loginManager(), &LoginManager::endlogin);
        loginButton(dialog)->click();
        QVERIFY(ended.wait(30000));
        QCOMPARE(status->text(), QStringLiteral("Incorrect password, please try again."));

        // Typed over, as the user does.
        for (QLineEdit *edit : { loginCombo(dialog)->lineEdit(), passwordEdit(dialog) }) {
            // Select-all plus Backspace clears each field through key events, the way typing over
            // does, rather than through setText.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
        }
        QTest::keyClicks(loginCombo(dialog)->lineEdit(), login);
        QTest::keyClicks(passwordEdit(dialog), password);
        QSignalSpy begun(dialog.loginManager(), &LoginManager::beginlogin);
        QWidget *field = inPassword ? static_cast<QWidget *>(passwordEdit(dialog))
                                    : loginCombo(dialog)->lineEdit();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(begun.count(), 0);
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), QStringLiteral("Please enter your login and password."));
        QVERIFY(dialog.isVisible());
    }

    void wrongPasswordKeepsTheFocusInThePassword()
    {
        LoginDialog dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QTest::keyClicks(loginCombo(dialog)->lineEdit(), "demo");
        QLineEdit *password = passwordEdit(dialog);
        password->setFocus();
        QTest::keyClicks(password, "nope");
        // A local loop that quits on endlogin lets the test wait exactly until the attempt has
        // ended.
        QEventLoop loop;
        connect(dialog.loginManager(), &LoginManager::endlogin, &loop, &QEventLoop::quit);
        QSignalSpy begun(dialog.loginManager(), &LoginManager::beginlogin);
        QTest::keyClick(password, Qt::Key_Return);
        QCOMPARE(begun.count(), 1);
        // While the attempt runs the field is disabled, which takes the focus from it.
        QVERIFY(!password->hasFocus());
        loop.exec();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // After the failure the focus returns to the password edit with its whole text selected.
        QCOMPARE(QApplication::focusWidget(), password);
        QCOMPARE(password->selectedText(), QStringLiteral("nope"));
        // Typing replaces the wrong password instead of going elsewhere.
        QTest::keyClicks(QApplication::focusWidget(), "demo");
        QCOMPARE(password->text(), QStringLiteral("demo"));
    }

    // With the remember flag, login and stored password, the dialog preselects the login in a
    // combo built from logins/list, here two entries with demo among them, and logs in by itself.
    void rememberedDataLogInOnce()
    {
        remember("demo", "demo");
        m_fixture->setSetting("logins/list", QStringList { "other", "demo" });
        LoginDialog dialog;
        QSignalSpy begun(dialog.loginManager(), &LoginManager::beginlogin);
        QCOMPARE(loginCombo(dialog)->currentText(), QStringLiteral("demo"));
        QCOMPARE(loginCombo(dialog)->count(), 2);
        QVERIFY(dialog.findChild<QCheckBox *>("RememberCheckBox")->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(dialog.result(), int(QDialog::Accepted), 30000);
        // The automatic login is planned once, when the dialog is built; it has run by now, and
        // anything else would still be pending.
        QCoreApplication::processEvents();
        QCOMPARE(begun.count(), 1);
        QVERIFY(UserData::instance()->loaded());
    }

    // A remembered login absent from logins/list is shown as the combo's text but not added as an
    // item, so findText gives -1.
    void rememberedLoginOutsideTheList()
    {
        remember("demo", "");
        m_fixture->setSetting("logins/list", QStringList { "other" });
        LoginDialog dialog;
        QSignalSpy begun(dialog.loginManager(), &LoginManager::beginlogin);
        QCOMPARE(loginCombo(dialog)->currentText(), QStringLiteral("demo"));
        QCOMPARE(loginCombo(dialog)->findText("demo"), -1);
        // No password: no automatic login. One would start from the dialog's 100 ms timer,
        // planned as it was built; a longer one started afterwards fires after it.
        QTimer later;
        later.setSingleShot(true);
        // A precise timer keeps the 500 ms timeout from drifting early, so its firing reliably
        // comes after the dialog's 100 ms timer.
        later.setTimerType(Qt::PreciseTimer);
        QSignalSpy fired(&later, &QTimer::timeout);
        later.start(500);
        QVERIFY(fired.wait(30000));
        QCOMPARE(begun.count(), 0);
        QVERIFY(!loginButton(dialog)->isEnabled());
    }

    // Choosing ru switches NetworkManager's host to the web/server_ru value, hands the code to
    // LoginManager and empties the password; index 0 brings back the service's host, whose
    // authority is the host and port written in init.
    void languageChoosesTheServerAndClearsThePassword()
    {
        LoginDialog dialog;
        auto *langBox = dialog.findChild<QComboBox *>("LangBox");
        const int ru = langBox->findData("ru");
        // ru > 0 also proves ru is not the first entry, which the switch back to index 0 relies
        // on.
        QVERIFY(ru > 0);
        QTest::keyClicks(loginCombo(dialog)->lineEdit(), "demo");
        QTest::keyClicks(passwordEdit(dialog), "demo");
        QVERIFY(loginButton(dialog)->isEnabled());
        langBox->setCurrentIndex(ru);
        QCOMPARE(NetworkManager::instance()->host(), QStringLiteral("127.0.0.1:9"));
        QCOMPARE(dialog.loginManager()->language(), QStringLiteral("ru"));
        QCOMPARE(passwordEdit(dialog)->text(), QString());
        // No login with an empty password.
        QVERIFY(!loginButton(dialog)->isEnabled());
        QVERIFY(offlineButton(dialog)->isEnabled());
        langBox->setCurrentIndex(0);
        QCOMPARE(NetworkManager::instance()->host(), m_service->url().authority());
    }

    // The login name's label and the button that logs in are one English word but two texts:
    // each language says them its own way, chosen from the window's language list as the user
    // does.
    void loginLabelAndButtonPerLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("button");
        QTest::newRow("English") << "en" << "Login" << "Login";
        QTest::newRow("German") << "de" << "Benutzername" << "Anmelden";
        QTest::newRow("Greek") << "el" << "Όνομα σύνδεσης" << "Σύνδεση";
        QTest::newRow("Arabic") << "ar" << "اسم الدخول" << "تسجيل الدخول";
        QTest::newRow("Japanese") << "jp" << "ログイン ID" << "ログイン";
        QTest::newRow("Serbian") << "sr" << "Корисничко име" << "Пријава";
        QTest::newRow("Simplified Chinese") << "cn" << "登录名" << "登录";
        QTest::newRow("Traditional Chinese") << "tw" << "帳號" << "登入";
        QTest::newRow("Korean") << "ko" << "로그인 ID" << "로그인";
        QTest::newRow("Russian") << "ru" << "Логин" << "Войти";
        QTest::newRow("Spanish") << "es" << "Usuario" << "Iniciar sesión";
    }
    // Items are found by their language code in the item data, not by display text; the box is set
    // back to en at the end.
    void loginLabelAndButtonPerLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, label);
        QFETCH(QString, button);
        LoginDialog dialog;
        auto *langBox = dialog.findChild<QComboBox *>("LangBox");
        const int index = langBox->findData(code);
        // A negative index would mean the box does not offer that code at all.
        QVERIFY(index >= 0);
        langBox->setCurrentIndex(index);
        QCOMPARE(dialog.findChild<QLabel *>("label")->text(), label);
        QCOMPARE(loginButton(dialog)->text(), button);
        langBox->setCurrentIndex(langBox->findData("en"));
    }

    // The Login button's arrow points along the reading direction (as Log out's does): mirrored
    // once a language read from right to left is chosen, and back again after it.
    void loginArrowFollowsTheReadingDirection()
    {
        LoginDialog dialog;
        auto *langBox = dialog.findChild<QComboBox *>("LangBox");
        QPushButton *button = loginButton(dialog);
        // Each drawing is reduced to an alpha mask, so only the arrow's shape is compared, not its
        // colours.
        const auto drawn = [button] {
            return button->icon()
                .pixmap(button->iconSize())
                .toImage()
                .convertToFormat(QImage::Format_Alpha8);
        };
        langBox->setCurrentIndex(langBox->findData("en"));
        const QImage leftToRight = drawn();
        QVERIFY(!leftToRight.isNull());
        QVERIFY(leftToRight != leftToRight.mirrored(true, false)); // it has a direction
        langBox->setCurrentIndex(langBox->findData("ar"));
        QCOMPARE(button->layoutDirection(), Qt::RightToLeft);
        // mirrored(true, false) flips horizontally only, the way right-to-left reading turns the
        // arrow.
        QCOMPARE(drawn(), leftToRight.mirrored(true, false));
        // German reads left to right, so the original drawing must come back.
        langBox->setCurrentIndex(langBox->findData("de"));
        QCOMPARE(drawn(), leftToRight);
        langBox->setCurrentIndex(langBox->findData("en"));
    }

    // Each language has its flag: the chosen one's at once, the others' once the list opens or
    // their language is chosen; the box is as wide as its widest name with the flag.
    void languageFlags()
    {
        LoginDialog dialog;
        auto *langBox = dialog.findChild<QComboBox *>("LangBox");
        QVERIFY(langBox->count() > 2);
        const int current = langBox->currentIndex();
        // Before any list is shown, only the current item is checked, and after setCurrentIndex
        // the chosen one.
        QVERIFY(!langBox->itemIcon(current).isNull());
        const int ru = langBox->findData("ru");
        QVERIFY(ru > 0 && ru != current);
        langBox->setCurrentIndex(ru);
        QVERIFY(!langBox->itemIcon(ru).isNull());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        langBox->showPopup();
        for (int i = 0; i < langBox->count(); ++i) {
            const QIcon flag = langBox->itemIcon(i);
            QVERIFY2(!flag.pixmap(16, 16).isNull(), qPrintable(langBox->itemText(i)));
        }
        langBox->hidePopup();
        // Measures three Latin-script names; the box must be wider than the widest of them plus
        // the flag's width.
        const QFontMetrics metrics = langBox->fontMetrics();
        int widest = 0;
        for (const char *name : { "English", "Deutsch", "Nederlands" })
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromLatin1(name)));
        QVERIFY2(langBox->width() > widest + langBox->iconSize().width(),
                 qPrintable(QString::number(langBox->width())));
        langBox->setCurrentIndex(current);
    }

    // The open list shows every language's whole name beside its flag, however narrow the
    // closed box is (it is sized for the names in Latin script, and fonts differ).
    void languageListShowsWholeNames()
    {
        LoginDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *langBox = dialog.findChild<QComboBox *>("LangBox");
        // The closed box is squeezed to a flag plus 20 px, so whatever width the open list has
        // must come from the list itself.
        langBox->setFixedWidth(langBox->iconSize().width() + 20);
        langBox->showPopup();
        QAbstractItemView *list = langBox->view();
        QTRY_VERIFY(list->isVisible());
        const int width = list->viewport()->width();
        // Each row as the list paints it, and as a list far wider would: an elided name differs.
        auto row = [list](const QModelIndex &index, int rowWidth) {
            QStyleOptionViewItem option;
            option.initFrom(list->viewport());
            option.font = list->font();
            option.decorationSize = list->iconSize();
            // Row height comes from the view's own size hint; only the width differs between the
            // two paintings of a row.
            option.rect = QRect(QPoint(), QSize(rowWidth, list->sizeHintForIndex(index).height()));
            QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
            // The white fill makes both images start identical wherever the delegate paints
            // nothing.
            image.fill(Qt::white);
            QPainter painter(&image);
            list->itemDelegate()->paint(&painter, option, index);
            return image;
        };
        for (int i = 0; i < langBox->count(); ++i) {
            const QModelIndex index = langBox->model()->index(i, langBox->modelColumn());
            const QImage shown = row(index, width);
            // The same row painted 400 px wider is the reference to compare against.
            const QImage whole = row(index, width + 400);
            // The right end of a row is its margin (and the selection's edge), not its text.
            const QRect text(0, 0, width - 24, shown.height());
            // Only the left width - 24 columns are compared; with a 150 px viewport that is
            // columns 0 to 125.
            QVERIFY2(shown.copy(text) == whole.copy(text),
                     qPrintable(QStringLiteral("\"%1\" is cut in a list %2 pixels wide")
                                    .arg(langBox->itemText(i))
                                    .arg(width)));
        }
        langBox->hidePopup();
    }

    // The factory counts its calls and parents a new dialog to its argument; work offline must
    // call it once with the login dialog as parent, leave that dialog open and Rejected, and start
    // no login.
    void workOfflineKeepsTheDialog()
    {
        int opened = 0;
        // QPointer clears itself when the window is deleted, so the later check does not touch a
        // freed dialog.
        QPointer<QDialog> window;
        LoginDialog::setOfflineWindowFactory([&](QWidget *parent) {
            ++opened;
            window = new QDialog(parent);
            // Closed by the first event loop it meets, which is its own.
            QTimer::singleShot(0, window, &QDialog::accept);
            return window.data();
        });
        LoginDialog dialog;
        dialog.show();
        QSignalSpy begun(dialog.loginManager(), &LoginManager::beginlogin);
        QVERIFY(dialog.findChild<QWidget *>("WorkOfflinePanelWidget")->isVisible());
        offlineButton(dialog)->click();
        QCOMPARE(opened, 1);
        QVERIFY(window && window->parent() == &dialog);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(begun.count(), 0);
    }

    // With the factory cleared in init, the offline panel is hidden.
    void noOfflineWindowNoPanel()
    {
        LoginDialog dialog;
        dialog.show();
        QVERIFY(!dialog.findChild<QWidget *>("WorkOfflinePanelWidget")->isVisible());
    }

    // The https and http bases each yield three opened URLs in click order: the base from
    // Register, delete.html from Delete account and forgotpassword.html from the forgot-password
    // link. The file, javascript and empty bases open nothing.
    void accountLinks_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("https") << "https://acc.test/accounts/lumivex/"
                               << QStringList {
                                      "https://acc.test/accounts/lumivex/",
                                      "https://acc.test/accounts/lumivex/delete.html",
                                      "https://acc.test/accounts/lumivex/forgotpassword.html"
                                  };
        QTest::newRow("http") << "http://acc.test/a/"
                              << QStringList { "http://acc.test/a/",
                                               "http://acc.test/a/delete.html",
                                               "http://acc.test/a/forgotpassword.html" };
        QTest::newRow("file") << "file:///etc/" << QStringList();
        QTest::newRow("script") << "javascript:alert(1)//" << QStringList();
        QTest::newRow("missing") << "" << QStringList();
    }
    void accountLinks()
    {
        QFETCH(QString, account);
        QFETCH(QStringList, opened);
        UrlCatcher catcher;
        // The account base is placed under functions.urls.account, the path parseAccount reads it
        // from.
        const QByteArray reply =
            QJsonDocument(
                QJsonObject {
                    { "functions",
                      QJsonObject { { "urls", QJsonObject { { "account", account } } } } } })
                .toJson();
        UserData::instance()->parseAccount(QJsonDocument::fromJson(reply).object());
        LoginDialog dialog;
        dialog.findChild<QToolButton *>("RegisterButton")->click();
        dialog.findChild<QToolButton *>("DeleteAccountButton")->click();
        auto *forgot = dialog.findChild<QLabel *>("ForgotPasswordLabel");
        const QString html = forgot->text();
        // The link target is cut from the label's HTML between href=" and the next quote; the +6
        // skips those six characters, and the target then goes to linkActivated as a click would
        // send it.
        const int start = html.indexOf("href=\"") + 6;
        emit forgot->linkActivated(html.mid(start, html.indexOf('"', start) - start));
        QStringList urls;
        for (const QUrl &url : catcher.opened)
            urls.append(url.toString());
        QCOMPARE(urls, opened);
    }

    // Renders the dialog with a login list and a typed password into an image, and saves it only
    // when LOGIN_DIALOG_PICTURE names a path.
    void picture()
    {
        m_fixture->setSetting("logins/list", QStringList { "demo" });
        // A factory is installed so the offline panel is part of the picture.
        LoginDialog::setOfflineWindowFactory([](QWidget *parent) { return new QDialog(parent); });
        LoginDialog dialog;
        dialog.show();
        QTest::keyClicks(passwordEdit(dialog), "demo");
        const QImage image = dialog.grab().toImage();
        QVERIFY(!image.isNull());
        const QString path = qEnvironmentVariable("LOGIN_DIALOG_PICTURE");
        if (!path.isEmpty())
            QVERIFY(image.save(path));
    }

    // The service access code opens the device configuration window through the installed
    // factory; it is compared with the stored digest after trimming.
    void serviceAccess_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("opens");
        QTest::newRow("the code") << "qz7305" << true;
        QTest::newRow("blanks around") << "  qz7305 \t" << true;
        QTest::newRow("upper case") << "QZ7305" << false;
        QTest::newRow("other") << "qz7306" << false;
        QTest::newRow("cancelled") << QString() << false;
    }
    // The fake chooser answers the dialog's text prompt with the row's entry, and a null QString
    // stands for the cancelled case. QPointer shows whether a made window is still alive once the
    // dialog's scope has ended.
    void serviceAccess()
    {
        QFETCH(QString, entry);
        QFETCH(bool, opens);
        int made = 0;
        QPointer<QWidget> window;
        LoginDialog::setDeviceConfigFactory([&made, &window] {
            ++made;
            window = new QWidget;
            window->setAttribute(Qt::WA_DeleteOnClose);
            return window.data();
        });
        FakeDialogChooser chooser;
        chooser.nextText = entry;
        {
            LoginDialog dialog;
            dialog.showDeviceConfig();
            // The prompt must have been a password-style entry.
            QVERIFY(chooser.lastTextPassword);
        }
        // Reset at once, because the installed lambda holds references to this function's locals.
        LoginDialog::setDeviceConfigFactory(nullptr);
        QCOMPARE(made, opens ? 1 : 0);
        // Without a parent, the window outlives the login dialog.
        QCOMPARE(!window.isNull(), opens);
        delete window;
    }

    // With the program's own factories, the correct code must leave a visible, parentless,
    // application-modal DeviceConfigForm among the top-level widgets.
    void programOpensDeviceConfig()
    {
        ProgramStart::installLoginWindowFactories();
        FakeDialogChooser chooser;
        chooser.nextText = QStringLiteral("qz7305");
        {
            LoginDialog dialog;
            dialog.showDeviceConfig();
        }
        LoginDialog::setDeviceConfigFactory(nullptr);
        QPointer<DeviceConfigForm> window;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *form = qobject_cast<DeviceConfigForm *>(widget))
                window = form;
        }
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!window->parent());
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QVERIFY(window->close());
        // Closing must lead to the form's deletion; QTRY spins the event loop until the QPointer
        // clears.
        QTRY_VERIFY(window.isNull());
        // The controller singleton is torn down so later tests start without it.
        DeviceController::destroyInstance();
    }

    void serviceAccessPause()
    {
        int made = 0;
        // The factory closes its window at once, so a call would be counted without leaving
        // anything open.
        LoginDialog::setDeviceConfigFactory([&made] {
            ++made;
            auto *window = new QWidget;
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->close();
            return window;
        });
        FakeDialogChooser chooser;
        LoginDialog dialog;
        chooser.nextText = QStringLiteral("wrong");
        dialog.showDeviceConfig();
        // The right code inside the pause after a wrong one opens nothing.
        chooser.nextText = QStringLiteral("qz7305");
        dialog.showDeviceConfig();
        LoginDialog::setDeviceConfigFactory(nullptr);
        QCOMPARE(made, 0);
    }

    // Runs the tool from the source tree to make a pbkdf2-sha256 digest with 1000 iterations, then
    // checks AccessDigest against it: surrounding blanks are trimmed and case matters. A digest
    // with its last character cut, or one claiming 99999999 iterations, does not match.
    void pythonDigest()
    {
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     { QStringLiteral(LUMIVEX_SOURCE_DIR "/tools/accessdigest.py"),
                       QStringLiteral("se4rvice"), QStringLiteral("--iterations"),
                       QStringLiteral("1000") });
        QVERIFY(python.waitForFinished(60000));
        QCOMPARE(python.exitCode(), 0);
        const QString digest = QString::fromUtf8(python.readAllStandardOutput()).trimmed();
        QVERIFY(digest.startsWith(QLatin1String("pbkdf2-sha256$1000$")));
        QVERIFY(AccessDigest::matches(QStringLiteral(" se4rvice "), digest));
        QVERIFY(!AccessDigest::matches(QStringLiteral("se4rvicE"), digest));
        QVERIFY(!AccessDigest::matches(QStringLiteral("se4rvice"), digest.chopped(1)));
        QVERIFY(!AccessDigest::matches(QStringLiteral("se4rvice"),
                                       QStringLiteral("pbkdf2-sha256$99999999$00$00")));
        // The setting holds it: the stored digest, not a built-in code, decides.
        m_fixture->setSetting(LoginDialog::accessDigestKey(), digest);
        int made = 0;
        LoginDialog::setDeviceConfigFactory([&made] {
            ++made;
            // Returning no window is enough, since only the call count is checked.
            return nullptr;
        });
        FakeDialogChooser chooser;
        chooser.nextText = QStringLiteral("se4rvice");
        {
            LoginDialog dialog;
            dialog.showDeviceConfig();
        }
        LoginDialog::setDeviceConfigFactory(nullptr);
        QCOMPARE(made, 1);
    }
};

QTEST_MAIN(tst_LoginDialog)
#include "tst_logindialog.moc"
#include "moc_urlcatcher.cpp"
