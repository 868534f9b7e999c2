#pragma once

// What the main window tests run in: the program's engine on a private data folder, the local web
// service on a free port, and the demo account logged in through the login window, as after a
// real login.

#include "../app/enginefixture.h"
#include "../web/localservice.h"
#include "app/appenginewidgets.h"
#include "lists/carditem.h"
#include "lists/cardsjsonmodel.h"
#include "lists/exptypesmodel.h"
#include "web/ui/logindialog.h"
#include "web/userdata.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// The last top-level window of that class, null when none is open.
template<class Window>
Window *openWindow()
{
    Window *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *candidate = qobject_cast<Window *>(widget))
            found = candidate;
    }
    return found;
}

class MainWindowEnv
{
public:
    // Starts the service and the engine; the device setting and the interface language (its code)
    // are written when given, and so are the other settings given (a key such as "theme/dark"
    // with its value). A test that starts the engine again and again (once per language) may
    // hand in a service of its own that it keeps running: its demo experiments are then
    // calculated once.
    bool start(const QString &hardware = QString(), const QString &language = QString(),
               LocalService *sharedService = nullptr, const QVariantMap &settings = QVariantMap())
    {
        if (!sharedService) {
            m_service = std::make_unique<LocalService>();
            sharedService = m_service.get();
        }
        m_usedService = sharedService;
        if (!m_usedService->isValid())
            return false;
        m_fixture = std::make_unique<EngineFixture>();
        // The Russian interface has a server of its own: both are the local service.
        for (const char *key : { "web/server", "web/server_ru" })
            m_fixture->setSetting(QLatin1String(key),
                                  m_usedService->url().toString(QUrl::RemovePath));
        m_fixture->setSetting(QStringLiteral("web/cipherKey"), LocalService::testKey());
        if (!hardware.isEmpty())
            m_fixture->setSetting(QStringLiteral("device/hardware"), hardware);
        if (!language.isEmpty())
            m_fixture->setSetting(QStringLiteral("lang/sellang"), language);
        for (auto it = settings.constBegin(); it != settings.constEnd(); ++it)
            m_fixture->setSetting(it.key(), it.value());
        AppEngineWidgets::instance();
        return true;
    }

    // Logs the demo account in through the login window, in the language of that code when one is
    // given (chosen in the window's list, as the user does); true once the window accepted.
    static bool logIn(const QString &language = QString())
    {
        return logIn(language.isEmpty() ? QStringList() : QStringList { language });
    }

    // The same, with the languages of these codes chosen in the window's list in turn.
    static bool logIn(const QStringList &languages)
    {
        LoginDialog dialog;
        auto *list = dialog.findChild<QComboBox *>(QStringLiteral("LangBox"));
        for (const QString &language : languages) {
            const int index = list ? list->findData(language) : -1;
            if (index < 0)
                return false;
            list->setCurrentIndex(index);
        }
        dialog.findChild<QComboBox *>(QStringLiteral("LoginCombo"))
            ->setEditText(QStringLiteral("demo"));
        auto *password = dialog.findChild<QLineEdit *>(QStringLiteral("PasswordEdit"));
        password->setText(QStringLiteral("demo"));
        emit password->textEdited(QStringLiteral("demo"));
        dialog.findChild<QPushButton *>(QStringLiteral("LoginButton"))->click();
        if (!QTest::qWaitFor([&dialog] { return dialog.result() == QDialog::Accepted; }, 60000))
            return false;
        ExpTypesModel::instance()->reload();
        return true;
    }

    // Every option the windows read, as the service gives them to the demo account, with the
    // add-ons and views besides.
    static QByteArray allOptions()
    {
        return R"({
            "scan": {"full_scan": true, "full_scan_name": "Full Scan", "stress_test": true,
                     "stress_test_name": "Stress Scan", "one_finger": true,
                     "one_finger_name": "One Finger", "environment": true,
                     "environment_name": "Environment", "calibration": true},
            "view": {"report": true, "fingers": true, "analysis": true, "export_to_csv": true,
                     "chakras": true},
            "database": {"can_edit": true},
            "addons": {"tracker": true, "record_video": true}
        })";
    }

    // Replaces the account's options with these ({"function": {"option": value}}).
    static void setFunctions(const QByteArray &json)
    {
        UserData::instance()->readFunctions(QJsonObject {
            { QStringLiteral("functions"), QJsonDocument::fromJson(json).object() } });
    }

    void stop()
    {
        m_fixture.reset();
        if (m_service)
            m_service->stop();
    }

    LocalService *service() const { return m_usedService; }
    EngineFixture *fixture() const { return m_fixture.get(); }

private:
    std::unique_ptr<LocalService> m_service;
    LocalService *m_usedService = nullptr;
    std::unique_ptr<EngineFixture> m_fixture;
};
