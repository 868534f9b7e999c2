#pragma once

#include "web/serviceaccess.h"

#include <QDialog>

#include <functional>

class InformationLabel;
class LoginManager;
class ProgressIndicator;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

// The first window: login and password (with the logins used before and "Remember me"), the
// interface language (which also chooses the service's server), the account pages, and
// working offline without a login. Accepted only by a successful login; rejecting it ends the
// program. The network work is the LoginManager's.
class LoginDialog : public QDialog
{
    Q_OBJECT

public:
    // Makes the window that "Work offline" opens modally over the dialog (it is parented to the
    // dialog). Without one, the offline panel is not shown.
    using OfflineWindowFactory = std::function<QDialog *(QWidget *parent)>;
    static void setOfflineWindowFactory(OfflineWindowFactory factory);
    // Makes the device configuration window (without parent; it deletes itself when closed)
    // that the service access code opens. Without one, the code opens nothing.
    using DeviceConfigFactory = std::function<QWidget *()>;
    static void setDeviceConfigFactory(DeviceConfigFactory factory);
    // The setting that holds the digest of the service access code, and its default.
    static QString accessDigestKey();
    static QString defaultAccessDigest();
    // The pause after the first wrong access code; each further one doubles it up to the most.
    static constexpr int firstAccessPause = ServiceAccess::firstPause;
    static constexpr int maxAccessPause = ServiceAccess::maxPause;

    explicit LoginDialog(QWidget *parent = nullptr);
    ~LoginDialog() override;

    LoginManager *loginManager() const { return m_manager; }

public slots:
    void beginlogin();
    void endlogin(const QString &error);
    void loginPassTextChanged(const QString &text = QString());
    void on_LoginButton_clicked();
    void on_PasswordEdit_returnPressed();
    void on_WorkOfflineButton_clicked();
    void onLangCurrentIndexChanged();
    void on_RegisterButton_clicked();
    void on_DeleteAccountButton_clicked();
    // Asks for the service access code and opens the device configuration window.
    void showDeviceConfig();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void retranslateForm();
    void retranslate();
    void fillLanguages();
    void updateLoginButton();
    // The status row asks for the login and the password when Enter finds one of them empty.
    void tellMissingCredentials();
    // Opens an address from the account's options: only http and https.
    void openAccountLink(const QString &address);
    // The status row: an error text, or the busy indicator while a login runs.
    void showStatus(const QString &text);
    void setBusy(bool busy);

    LoginManager *m_manager;
    QLabel *m_topLogo;
    QComboBox *m_langBox;
    QLabel *m_loginLabel;
    QComboBox *m_loginCombo;
    QLabel *m_passwordLabel;
    QLineEdit *m_passwordEdit;
    QCheckBox *m_rememberCheckBox;
    QLabel *m_forgotPasswordLabel;
    ProgressIndicator *m_loadingIndicator;
    InformationLabel *m_statusLabel;
    QPushButton *m_loginButton;
    QWidget *m_workOfflinePanel;
    QLabel *m_offlineTextLabel;
    QToolButton *m_workOfflineButton;
    QLabel *m_registerTextLabel;
    QToolButton *m_registerButton;
    QLabel *m_deleteAccountLabel;
    QToolButton *m_deleteAccountButton;
    QAction *m_showPassword;
    ServiceAccess m_serviceAccess;
};
