#pragma once

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// The modal login window: the interface language and the account's login name. exec() gives
// Accepted when a login attempt ended without an error text, Rejected when the user cancels.
class LoginDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LoginDialog(QWidget *parent = nullptr);

    QString login() const;
    QString errorText() const;

public slots:
    void attemptLogin();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void fillLanguages();
    void showError(const QString &text);

    QLabel *m_title;
    QLabel *m_languageLabel;
    QComboBox *m_language;
    QLabel *m_loginLabel;
    QLineEdit *m_login;
    QLabel *m_error;
    QDialogButtonBox *m_buttons;
    QString m_errorText;
};
