/*
 * A modal dialog with a language picker and a login field. Accepting goes only through
 * attemptLogin, which refuses an empty trimmed login with an inline error. A chosen language is
 * applied at once through the application engine. The resulting LanguageChange event makes
 * retranslate rewrite every text, including a pending error.
 */
#include "logindialog.h"

#include "app/appenginewidgets.h"
#include "app/languageitem.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

LoginDialog::LoginDialog(QWidget *parent)
    : QDialog(parent)
    , m_title(new QLabel(this))
    , m_languageLabel(new QLabel(this))
    , m_language(new QComboBox(this))
    , m_loginLabel(new QLabel(this))
    , m_login(new QLineEdit(this))
    , m_error(new QLabel(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setModal(true);
    m_title->setProperty("class", QStringLiteral("largetitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_language->setObjectName(QStringLiteral("languageBox"));
    m_login->setObjectName(QStringLiteral("loginEdit"));
    m_error->setObjectName(QStringLiteral("errorLabel"));
    m_error->setProperty("class", QStringLiteral("text-danger"));
    m_error->setWordWrap(true);
    // Hidden until showError. Editing the login hides it again, but m_errorText stays until the
    // next attempt.
    m_error->hide();
    m_buttons->button(QDialogButtonBox::Ok)->setProperty("class", QStringLiteral("btn-primary"));

    auto *form = new QFormLayout;
    form->addRow(m_languageLabel, m_language);
    form->addRow(m_loginLabel, m_login);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addLayout(form);
    layout->addWidget(m_error);
    layout->addStretch();
    layout->addWidget(m_buttons);

    fillLanguages();
    // Runs after the widgets and buttons exist and is the only place their texts are set, both now
    // and on every language change.
    retranslate();
    setMinimumWidth(360);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &LoginDialog::attemptLogin);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_login, &QLineEdit::textEdited, this, [this] { m_error->hide(); });
    // activated fires only on a user's choice, not on setCurrentIndex in fillLanguages, so filling
    // the box switches nothing. The index is passed as it stands, which relies on the box listing
    // languageItems in the engine's order.
    connect(m_language, QOverload<int>::of(&QComboBox::activated), this,
            [](int index) { AppEngineWidgets::instance()->setCurrentLangIndex(index); });
}

QString LoginDialog::login() const
{
    // Trimmed, so a login of only spaces counts as empty.
    return m_login->text().trimmed();
}

QString LoginDialog::errorText() const
{
    return m_errorText;
}

void LoginDialog::attemptLogin()
{
    // Cleared first so that an accepted attempt leaves errorText() empty.
    m_errorText.clear();
    if (login().isEmpty()) {
        showError(tr("Enter your login."));
        m_login->setFocus();
        return;
    }
    accept();
}

void LoginDialog::showError(const QString &text)
{
    m_errorText = text;
    m_error->setText(text);
    m_error->show();
}

void LoginDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void LoginDialog::fillLanguages()
{
    const AppEngineWidgets *engine = AppEngineWidgets::instance();
    for (const LanguageItem *item : engine->languageItems())
        m_language->addItem(item->name(), item->locale());
    m_language->setCurrentIndex(engine->currentLanguageIndex());
}

void LoginDialog::retranslate()
{
    setWindowTitle(tr("Log in"));
    m_title->setText(AppEngine::productName());
    m_languageLabel->setText(tr("Language:"));
    m_loginLabel->setText(tr("Login:"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Log in"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    // m_errorText outlives the label being hidden by an edit. A language change while the field is
    // empty can therefore show the translated error again.
    if (!m_errorText.isEmpty() && login().isEmpty())
        showError(tr("Enter your login."));
}
