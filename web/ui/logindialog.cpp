#include "web/ui/logindialog.h"

#include "core/appconfig.h"
#include "core/iconcache.h"
#include "core/imageutils.h"
#include "core/languageitem.h"
#include "core/languageswitch.h"
#include "core/productinfo.h"
#include "web/loginmanager.h"
#include "web/networkmanager.h"
#include "web/serviceaccess.h"
#include "web/userdata.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"
#include "widgets/informationlabel.h"
#include "widgets/keyboardreach.h"
#include "widgets/progressindicator.h"

#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

LoginDialog::OfflineWindowFactory &offlineWindowFactory()
{
    static LoginDialog::OfflineWindowFactory factory;
    return factory;
}

LoginDialog::DeviceConfigFactory &deviceConfigFactory()
{
    static LoginDialog::DeviceConfigFactory factory;
    return factory;
}

QWidget *panel(QWidget *parent, const QString &name, QWidget *text, QWidget *button, int margin)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(name);
    auto *row = new QHBoxLayout(widget);
    row->setContentsMargins(margin, margin, margin, margin);
    row->addWidget(text);
    row->addStretch();
    row->addWidget(button);
    return widget;
}

// The icon of one of the window's stored pictures, from the file that suits the screen.
QIcon pictureIcon(const QString &path)
{
    return QIcon(cachedPixmap(path));
}

// The Login button's arrow points into the door along the reading direction, as the Log out
// arrow does out of it: mirrored for a language read from right to left.
QIcon loginIcon(Qt::LayoutDirection direction)
{
    const QPixmap picture = cachedPixmap(QStringLiteral(":/images/icons/login_white.argb32"));
    if (direction != Qt::RightToLeft)
        return QIcon(picture);
    QPixmap mirrored = QPixmap::fromImage(picture.toImage().mirrored(true, false));
    mirrored.setDevicePixelRatio(picture.devicePixelRatio());
    return QIcon(mirrored);
}

// The language box: each language's name with its flag. Only the chosen language's flag is in
// view until the list opens, so the others are read then (or when another language is chosen),
// not while the login window is made.
class LanguageBox : public QComboBox
{
public:
    explicit LanguageBox(QWidget *parent)
        : QComboBox(parent)
    {
        connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &LanguageBox::showFlag);
    }

    void showFlag(int index)
    {
        if (index >= 0 && itemIcon(index).isNull())
            setItemIcon(
                index,
                pictureIcon(
                    QStringLiteral(":/lang/images/%1.argb32").arg(itemData(index).toString())));
    }

    void showPopup() override
    {
        // The list is as wide as its longest name beside its flag: the box is sized for the
        // names in Latin script only, so that fonts of other scripts are not looked up at start.
        const QFontMetrics metrics = view()->fontMetrics();
        int widest = 0;
        for (int i = 0; i < count(); ++i) {
            showFlag(i);
            widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
        }
        // Room for the flag's column and the items' frame and margins, as a menu gives them.
        const int margins = 4 * metrics.averageCharWidth();
        view()->setMinimumWidth(widest + std::max(20, iconSize().width()) + margins
                                + view()->verticalScrollBar()->sizeHint().width());
        QComboBox::showPopup();
    }
};

template<typename T>
T *named(QWidget *parent, const char *name, const char *styleClass = nullptr)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    if (styleClass)
        widget->setProperty("class", QLatin1String(styleClass));
    return widget;
}

// Logs in without a question when the environment names the account (the run command uses
// it for the local service's demo account). Only the first window of the run does, so that a
// log-out leads to a login window that waits for the user.
bool environmentAccount(QString &login, QString &password)
{
    static bool used = false;
    if (used)
        return false;
    used = true;
    login = qEnvironmentVariable("LUMIVEX_LOGIN");
    password = qEnvironmentVariable("LUMIVEX_PASSWORD");
    return !login.trimmed().isEmpty() && !password.trimmed().isEmpty();
}

} // namespace

void LoginDialog::setOfflineWindowFactory(OfflineWindowFactory factory)
{
    offlineWindowFactory() = std::move(factory);
}

void LoginDialog::setDeviceConfigFactory(DeviceConfigFactory factory)
{
    deviceConfigFactory() = std::move(factory);
}

QString LoginDialog::accessDigestKey()
{
    return ServiceAccess::digestKey();
}

QString LoginDialog::defaultAccessDigest()
{
    return ServiceAccess::defaultDigest();
}

LoginDialog::LoginDialog(QWidget *parent)
    // A dialog's usual title bar without the context help button. Given here rather than changed
    // afterwards: a change of the flags makes the widget anew.
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , m_manager(new LoginManager(this))
{
    buildForm();
    setWindowTitle(
        QStringLiteral("%1 %2").arg(productName(), productVersion()));
    m_topLogo->setPixmap(cachedPixmap(QStringLiteral(":/images/logo.argb32")));

    connect(m_manager, &LoginManager::beginlogin, this, &LoginDialog::beginlogin);
    connect(m_manager, &LoginManager::endlogin, this, &LoginDialog::endlogin);
    connect(m_manager, &LoginManager::notice, this, [](const QString &text) {
        auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Lumivex"), text);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
    });

    fillLanguages();
    retranslate();

    m_loginCombo->setFocus();
    setBusy(false);
    showStatus(QString());
    m_loginButton->setEnabled(false);

    connect(m_loginCombo, &QComboBox::editTextChanged, this, &LoginDialog::loginPassTextChanged);
    // With both fields filled, Enter in the login field presses the default button.
    connect(m_loginCombo->lineEdit(), &QLineEdit::returnPressed, this,
            &LoginDialog::tellMissingCredentials);
    connect(m_passwordEdit, &QLineEdit::textEdited, this, &LoginDialog::loginPassTextChanged);

    m_showPassword = m_passwordEdit->addAction(
        pictureIcon(QStringLiteral(":/images/icons/eye.argb32")), QLineEdit::TrailingPosition);
    m_showPassword->setObjectName(QStringLiteral("ShowPasswordAction"));
    m_showPassword->setCheckable(true);
    connect(m_showPassword, &QAction::triggered, this, [this](bool on) {
        m_passwordEdit->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
    });
    m_passwordEdit->installEventFilter(this);

    auto *deviceConfigShortcut = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_J), this);
    deviceConfigShortcut->setContext(Qt::ApplicationShortcut);
    connect(deviceConfigShortcut, &QShortcut::activated, this, &LoginDialog::showDeviceConfig);

    m_manager->readConfig();
    m_loginCombo->addItems(m_manager->logins());
    m_rememberCheckBox->setChecked(m_manager->remember());
    QString login;
    QString password;
    const bool fromEnvironment = environmentAccount(login, password);
    if (m_rememberCheckBox->isChecked() || fromEnvironment) {
        if (!fromEnvironment) {
            login = m_manager->login();
            password = m_manager->password();
        }
        const int index = m_loginCombo->findText(login, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            m_loginCombo->setCurrentIndex(index);
        else
            m_loginCombo->setEditText(login);
        m_passwordEdit->setText(password);
        loginPassTextChanged();
        if (!m_loginCombo->currentText().trimmed().isEmpty()
            && !m_passwordEdit->text().trimmed().isEmpty()) {
            repaint();
            QCoreApplication::processEvents();
            QTimer::singleShot(100, this, &LoginDialog::on_LoginButton_clicked);
        }
    }

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerOnScreen(this);
}

LoginDialog::~LoginDialog() = default;

void LoginDialog::buildForm()
{
    setWindowModality(Qt::ApplicationModal);
    resize(282, 454);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->setContentsMargins(16, 16, 16, 16);

    m_topLogo = named<QLabel>(this, "TopLogoLabel");
    m_topLogo->setFixedSize(250, 75);
    m_topLogo->setScaledContents(true);
    m_topLogo->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_topLogo, 0, Qt::AlignHCenter);

    m_langBox = named<LanguageBox>(this, "LangBox");
    m_langBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto *langRow = new QHBoxLayout;
    langRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    langRow->addWidget(m_langBox);
    layout->addLayout(langRow);

    m_loginLabel = named<QLabel>(this, "label", "subtitle");
    m_loginCombo = named<QComboBox>(this, "LoginCombo");
    m_loginCombo->setEditable(true);
    m_loginCombo->setMaxVisibleItems(15);
    m_passwordLabel = named<QLabel>(this, "label_3", "subtitle");
    m_passwordEdit = named<QLineEdit>(this, "PasswordEdit");
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    layout->addWidget(m_loginLabel);
    layout->addWidget(m_loginCombo);
    layout->addWidget(m_passwordLabel);
    layout->addWidget(m_passwordEdit);

    m_rememberCheckBox = named<QCheckBox>(this, "RememberCheckBox");
    m_forgotPasswordLabel = named<QLabel>(this, "ForgotPasswordLabel");
    m_forgotPasswordLabel->setTextFormat(Qt::RichText);
    linkByKeys(m_forgotPasswordLabel);
    auto *rememberRow = new QHBoxLayout;
    rememberRow->addWidget(m_rememberCheckBox);
    rememberRow->addStretch();
    rememberRow->addWidget(m_forgotPasswordLabel);
    layout->addLayout(rememberRow);

    m_loadingIndicator = named<ProgressIndicator>(this, "LoadingIndicator");
    m_statusLabel = named<InformationLabel>(this, "StatusLabel");
    m_statusLabel->setType(InformationLabel::Error);
    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(m_loadingIndicator);
    statusRow->addWidget(m_statusLabel, 1);
    layout->addLayout(statusRow);

    m_loginButton = named<QPushButton>(this, "LoginButton", "btn-info btn_big");
    m_loginButton->setIcon(loginIcon(layoutDirection()));
    m_loginButton->setIconSize(QSize(24, 24));
    m_loginButton->setAutoDefault(true);
    layout->addWidget(m_loginButton);
    layout->addSpacing(8);

    m_offlineTextLabel = named<QLabel>(this, "OfflineTextLabel", "text-primary");
    m_workOfflineButton = named<QToolButton>(this, "WorkOfflineButton", "btn-primary");
    m_workOfflinePanel = panel(this, QStringLiteral("WorkOfflinePanelWidget"), m_offlineTextLabel,
                               m_workOfflineButton, 0);
    m_workOfflinePanel->setVisible(bool(offlineWindowFactory()));
    layout->addWidget(m_workOfflinePanel);

    m_registerTextLabel = named<QLabel>(this, "RegisterTextLabel", "text-success");
    m_registerButton = named<QToolButton>(this, "RegisterButton", "btn-success");
    layout->addWidget(panel(this, QStringLiteral("RegisterPanelWidget"), m_registerTextLabel,
                            m_registerButton, 0));

    m_deleteAccountLabel = named<QLabel>(this, "DeleteAccountLabel");
    m_deleteAccountButton = named<QToolButton>(this, "DeleteAccountButton", "defbutton");
    layout->addWidget(panel(this, QStringLiteral("DeleteAccountPanelWidget"), m_deleteAccountLabel,
                            m_deleteAccountButton, 8));

    connect(m_forgotPasswordLabel, &QLabel::linkActivated, this, &LoginDialog::openAccountLink);
    QMetaObject::connectSlotsByName(this);
}

void LoginDialog::retranslateForm()
{
    // The field's label names the account's login name, the button logs in: most languages say
    // the two differently, so each has its own translation.
    m_loginLabel->setText(tr("Login", "the login name (field label)"));
    m_passwordLabel->setText(tr("Password"));
    m_passwordEdit->clear();
    m_rememberCheckBox->setText(tr("Remember me"));
    m_forgotPasswordLabel->setText(tr("Forgot your password?"));
    m_loginButton->setText(tr("Login", "log in (button)"));
    m_offlineTextLabel->setText(tr("Don't need to connect?"));
    m_workOfflineButton->setText(tr("Work offline"));
    m_registerTextLabel->setText(tr("Don't have an account?"));
    m_registerButton->setText(tr("Sign up"));
    m_deleteAccountLabel->setText(tr("Delete my account"));
    m_deleteAccountButton->setText(tr("Delete"));
}

void LoginDialog::retranslate()
{
    retranslateForm();
    const QString account = UserData::instance()->getFunctionOptionString(
        QStringLiteral("urls"), QStringLiteral("account"));
    m_forgotPasswordLabel->setText(
        QStringLiteral("<a href=\"%1\">%2</a>")
            .arg((account + QLatin1String("forgotpassword.html")).toHtmlEscaped(),
                 tr("Forgot password?").toHtmlEscaped()));
}

void LoginDialog::fillLanguages()
{
    m_langBox->clear();
    LanguageSwitch *languages = LanguageSwitch::instance();
    if (!languages)
        return;
    m_langBox->blockSignals(true);
    // The box is as wide as the widest name in Latin script; names in other scripts (shorter
    // ones here) are not measured, since each would have a font of its script looked up before
    // the window can appear.
    const QFontMetrics metrics = m_langBox->fontMetrics();
    int widest = 0;
    for (const LanguageItem *item : languages->languageItems()) {
        const QString name = item->name();
        m_langBox->addItem(name, item->locale());
        const bool latin = std::all_of(name.cbegin(), name.cend(), [](QChar c) {
            return c.script() == QChar::Script_Latin || c.script() == QChar::Script_Common
                || c.script() == QChar::Script_Inherited;
        });
        if (latin)
            widest = std::max(widest, metrics.horizontalAdvance(name));
    }
    const int unit = std::max(1, metrics.horizontalAdvance(QLatin1Char('X')));
    m_langBox->setMinimumContentsLength((widest + unit - 1) / unit);
    m_langBox->blockSignals(false);
    connect(m_langBox, QOverload<int>::of(&QComboBox::currentIndexChanged), languages,
            &LanguageSwitch::setCurrentLangIndex);
    connect(languages, &LanguageSwitch::currentLangIndexChanged, this,
            &LoginDialog::onLangCurrentIndexChanged);
    m_langBox->setCurrentIndex(languages->currentLanguageIndex());
    static_cast<LanguageBox *>(m_langBox)->showFlag(m_langBox->currentIndex());
    onLangCurrentIndexChanged();
}

void LoginDialog::onLangCurrentIndexChanged()
{
    applyLayoutDirection(this);
    m_loginButton->setIcon(loginIcon(layoutDirection()));
    retranslate();
    // The retranslation emptied the password: the Login button follows, so that no login goes
    // out without one.
    updateLoginButton();
    const LanguageSwitch *languages = LanguageSwitch::instance();
    const QString code = languages ? languages->currentLanguageLocale() : QString();
    m_manager->setLanguage(code);
    NetworkManager::instance()->setServer(code);
    centerOnScreen(this);
}

void LoginDialog::loginPassTextChanged(const QString &)
{
    updateLoginButton();
    m_workOfflineButton->setEnabled(!m_loginCombo->currentText().trimmed().isEmpty());
}

void LoginDialog::updateLoginButton()
{
    m_loginButton->setEnabled(!m_loginCombo->currentText().trimmed().isEmpty()
                              && !m_passwordEdit->text().trimmed().isEmpty());
}

void LoginDialog::on_LoginButton_clicked()
{
    m_manager->doLogin(m_loginCombo->currentText(), m_passwordEdit->text(),
                       m_rememberCheckBox->isChecked());
}

void LoginDialog::on_PasswordEdit_returnPressed()
{
    if (m_loginButton->isEnabled())
        on_LoginButton_clicked();
    else
        tellMissingCredentials();
}

void LoginDialog::tellMissingCredentials()
{
    // Enter with a field left empty cannot log in: say so, in place of the last attempt's error,
    // which no longer speaks of what is typed. Not while a login runs (the fields are disabled).
    if (!m_loginCombo->isEnabled() || m_loginButton->isEnabled())
        return;
    showStatus(tr("Please enter your login and password."));
}

void LoginDialog::beginlogin()
{
    setBusy(true);
    showStatus(QString());
    m_loginCombo->setEnabled(false);
    m_passwordEdit->setEnabled(false);
    m_rememberCheckBox->setEnabled(false);
    m_loginButton->setEnabled(false);
}

void LoginDialog::endlogin(const QString &error)
{
    setBusy(false);
    m_loginCombo->setEnabled(true);
    m_passwordEdit->setEnabled(true);
    m_rememberCheckBox->setEnabled(true);
    m_loginButton->setEnabled(true);
    if (error.isEmpty()) {
        accept();
        return;
    }
    showStatus(error);
    // Disabling the fields during the attempt moved the focus away: give it back to the password with its
    // text selected, so that the next try is typed over the wrong one.
    m_passwordEdit->setFocus(Qt::OtherFocusReason);
    m_passwordEdit->selectAll();
}

void LoginDialog::on_WorkOfflineButton_clicked()
{
    if (!offlineWindowFactory())
        return;
    QDialog *window = offlineWindowFactory()(this);
    if (window)
        window->exec();
}

void LoginDialog::showDeviceConfig()
{
    const QString entry =
        DialogChooser::current()->textInput(this, windowTitle(), tr("Please enter password"), true);
    if (entry.isNull())
        return;
    if (!m_serviceAccess.check(entry))
        return;
    if (!deviceConfigFactory())
        return;
    if (QWidget *window = deviceConfigFactory()())
        window->show();
}

void LoginDialog::on_RegisterButton_clicked()
{
    openAccountLink(UserData::instance()->getFunctionOptionString(QStringLiteral("urls"),
                                                                  QStringLiteral("account")));
}

void LoginDialog::on_DeleteAccountButton_clicked()
{
    openAccountLink(UserData::instance()->getFunctionOptionString(QStringLiteral("urls"),
                                                                  QStringLiteral("account"))
                    + QLatin1String("delete.html"));
}

void LoginDialog::openAccountLink(const QString &address)
{
    // The address comes from the service: nothing but web pages is opened from here.
    openWebPageOrTell(this, address);
}

bool LoginDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_passwordEdit) {
        if (event->type() == QEvent::FocusIn)
            m_showPassword->setIcon(pictureIcon(QStringLiteral(":/images/icons/eye_hover.argb32")));
        else if (event->type() == QEvent::FocusOut)
            m_showPassword->setIcon(pictureIcon(QStringLiteral(":/images/icons/eye.argb32")));
    }
    return QDialog::eventFilter(watched, event);
}

void LoginDialog::showStatus(const QString &text)
{
    m_statusLabel->setText(text);
    m_statusLabel->setVisible(!text.isEmpty());
}

void LoginDialog::setBusy(bool busy)
{
    m_loadingIndicator->setVisible(busy);
}
