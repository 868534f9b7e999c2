/*
 * Runs the login exchange with a content source and keeps the remembered login in step between the
 * settings and a process-wide password store. doLogin fills the shared UserData and sends
 * user_getInfo. The source's ready signal brings the answer to readLoginResponse. On success it
 * records the login, stores or forgets the remembered password, reloads the reference texts and
 * compares the service's data versions with the saved ones. readConfig reads the same settings
 * back, and logout forgets the remembered password.
 */
#include "web/loginmanager.h"

#include "core/appconfig.h"
#include "core/checksums.h"
#include "core/debuglogger.h"
#include "core/productinfo.h"
#include "params/chakrainformation.h"
#include "params/doshainformation.h"
#include "web/contentsource.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"
#include "web/keychainpasswordstore.h"
#include "web/networkmanager.h"
#include "web/userdata.h"
#include "web/webreplies.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSysInfo>

namespace {

const QString LoginsKey = QStringLiteral("logins/list");
const QString RememberKey = QStringLiteral("defl/rm");
const QString RememberedLoginKey = QStringLiteral("defl/lg");
const QString VersionsGroup = QStringLiteral("data_res_versions");

// One store for every LoginManager. setPasswordStore replaces it, and passwordStore() creates a
// KeychainPasswordStore on first use when none was set.
std::shared_ptr<PasswordStore> &storeSlot()
{
    static std::shared_ptr<PasswordStore> store;
    return store;
}

// Names the service sends become settings keys only when they are plain words.
bool isPlainName(const QString &name)
{
    // Example: "abc" or "report_2" match, while "a/b", "a.b", an empty name or a 65-character name
    // do not and never reach the settings.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    return plain.match(name).hasMatch();
}

} // namespace

LoginManager::LoginManager(QObject *parent)
    : QObject(parent)
    , m_softVersion(productVersion())
    , m_osType(platformName())
    , m_osVersion(QSysInfo::productVersion())
    , m_cpuType(QSysInfo::currentCpuArchitecture())
    , m_source(ContentSourceManager::instance()->createSource(this))
{
    connect(m_source, &ContentSource::ready, this, &LoginManager::readLoginResponse);
}

LoginManager::~LoginManager() = default;

void LoginManager::setPasswordStore(std::shared_ptr<PasswordStore> store)
{
    storeSlot() = std::move(store);
}

std::shared_ptr<PasswordStore> LoginManager::passwordStore()
{
    if (!storeSlot())
        storeSlot() = std::make_shared<KeychainPasswordStore>();
    return storeSlot();
}

void LoginManager::forgetRemembered()
{
    AppConfig *config = AppConfig::instance();
    const QString remembered = config->stringValue(RememberedLoginKey);
    // The flag is cleared even when no login was remembered. The store is only touched when there
    // is a login to remove.
    config->setValue(RememberKey, false);
    if (!remembered.isEmpty())
        passwordStore()->remove(remembered);
}

void LoginManager::setLanguage(const QString &language)
{
    if (m_language == language)
        return;
    m_language = language;
    emit languageChanged();
}

// Maps the service's codes to user texts. 0 means success and gives an empty string, -1 asks to
// check the connection, and any unlisted code reports its number.
QString LoginManager::errorText(int code)
{
    switch (code) {
    case 0:
        return QString();
    case -1:
        return tr("Please check internet connection.");
    case 1:
        return tr("Invalid login or password. Please try again.");
    case 2:
        return tr("Incorrect password, please try again.");
    case 6:
        return tr("You are using old version of %1 software. Please update your %1.")
            .arg(QStringLiteral("Lumivex"));
    default:
        return tr("The server could not log you in (error %1). Please try again later.").arg(code);
    }
}

void LoginManager::doLogin(const QString &login, const QString &password, bool remember)
{
    // The attempt ends with endlogin: here when the source can't be used, otherwise in
    // readLoginResponse, where an empty text means success.
    emit beginlogin();
    UserData *user = UserData::instance();
    user->reset();
    user->setLogin(login);
    user->setPassword(password);
    // Updated before the request, so storeRemembered later uses this attempt's remember flag and
    // password.
    if (m_remember != remember) {
        m_remember = remember;
        emit rememberChanged();
    }
    if (m_login != login) {
        m_login = login;
        emit loginChanged();
    }
    if (m_password != password) {
        m_password = password;
        emit passwordChanged();
    }
    if (!m_source->isInitialized()) {
        emit endlogin(tr("Can't init data source."));
        return;
    }
    // Only this manager's source gets the credentials now. The manager-wide ones are set after a
    // successful answer.
    m_source->setLoginPassword(user->login(), user->password());
    const QJsonObject environment { { QStringLiteral("ostype"), m_osType },
                                    { QStringLiteral("osversion"), m_osVersion },
                                    { QStringLiteral("cpu"), m_cpuType } };
    m_source->sendRequest(QStringLiteral("user_getInfo"),
                          { { QStringLiteral("softversion"), m_softVersion },
                            { QStringLiteral("lang"), m_language },
                            { QStringLiteral("environment"), environment } });
}

void LoginManager::readLoginResponse(const JsonRpcMessage &response)
{
    // Anything but a Response, including a JSON-RPC error or a failed exchange turned into one, is
    // reported as a connection problem.
    if (response.type() != JsonRpcMessage::Response) {
        emit endlogin(tr("Error connect to server. Please check internet connection."));
        logRpcError(response);
        return;
    }
    const QJsonObject result = response.result().toObject();
    int code = 0;
    // A reply without an outcome is no success.
    if (!integerValue(result.value(QStringLiteral("errorcode")), code)) {
        DebugLogger::instance()->write(QStringLiteral("Login reply without an error code"));
        emit endlogin(
            tr("The server sent a reply that could not be read. Please try again later."));
        return;
    }
    if (code != 0) {
        emit endlogin(errorText(code));
        return;
    }

    UserData *user = UserData::instance();
    user->parseAccount(result);
    ContentSourceManager::instance()->setLoginPassword(user->login(), user->password());

    AppConfig *config = AppConfig::instance();
    QStringList logins = config->value(LoginsKey).toStringList();
    // Each login is added once, in the order of its first successful login.
    if (!logins.contains(user->login())) {
        logins.append(user->login());
        config->setValue(LoginsKey, logins);
    }
    storeRemembered();
    // The reference texts follow the current language of the account's session.
    ChakraInformation::instance()->loadItems();
    DoshaInformation::instance()->loadItems();
    // A missing or non-object value gives an empty object, and no version changes.
    applyDataVersions(result.value(QStringLiteral("data_res_versions")).toObject());
    emit endlogin(QString());
}

void LoginManager::storeRemembered()
{
    AppConfig *config = AppConfig::instance();
    const QString login = UserData::instance()->login();
    const QString previous = config->stringValue(RememberedLoginKey);
    // Read before the flag is overwritten below, so the cleanup knows whether a password may have
    // been stored.
    const bool wasRemembered = config->boolValue(RememberKey, false);
    config->setValue(RememberKey, m_remember);
    if (!m_remember) {
        // "Remember me" turned off: no password of this or the last remembered login stays
        // behind. While it stays off the keyring is left alone (it may ask to be unlocked).
        if (wasRemembered) {
            passwordStore()->remove(login);
            if (!previous.isEmpty() && previous != login)
                passwordStore()->remove(previous);
        }
        return;
    }
    config->setValue(RememberedLoginKey, login);
    // Switching to another remembered login removes the previous login's password so it does not
    // stay behind.
    if (!previous.isEmpty() && previous != login)
        passwordStore()->remove(previous);
    // The trimmed password is stored. A failed write keeps the remembered login and flag; only the
    // notice tells the user the password was not kept.
    if (!passwordStore()->write(login, m_password.trimmed()))
        emit notice(tr("The system keyring did not answer: only your login is remembered, "
                       "the password has to be typed at the next start."));
}

void LoginManager::applyDataVersions(const QJsonObject &versions)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(VersionsGroup);
    for (auto it = versions.constBegin(); it != versions.constEnd(); ++it) {
        if (!isPlainName(it.key()))
            continue;
        int newer = 0;
        // newer starts at 0, the value that stays when integerValue does not set it.
        integerValue(it.value(), newer);
        const int old = config->intValue(it.key(), 0);
        // The network cache is cleared along with the source's, even when getDownloadSource
        // returns null.
        auto clear = [](ContentSourceManager::DownloadSourceType type) {
            if (DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(type))
                source->clearCache();
            NetworkManager::clearCache();
        };
        // Only these two keys clear anything, and only when the saved version is lower. Saved 3
        // and received 4 clears; received 3 or 2 clears nothing. Each accepted key's value is
        // saved either way, so a lower version also overwrites the saved one.
        if (old < newer && it.key() == QLatin1String("lvd"))
            clear(ContentSourceManager::EXP_DOWNLOAD_SOURCE);
        else if (old < newer && it.key() == QLatin1String("qv"))
            clear(ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
        config->setValue(it.key(), newer);
    }
    config->endGroup();
}

void LoginManager::readConfig()
{
    AppConfig *config = AppConfig::instance();
    const QStringList logins = config->value(LoginsKey).toStringList();
    // Each property emits its change signal only when its value really differs.
    if (logins != m_logins) {
        m_logins = logins;
        emit loginsChanged();
    }
    const bool remember = config->boolValue(RememberKey, false);
    if (remember != m_remember) {
        m_remember = remember;
        emit rememberChanged();
    }
    QString login;
    QString password;
    // With remember off, login and password become empty and the store is not asked.
    if (remember) {
        login = config->stringValue(RememberedLoginKey);
        if (!login.isEmpty())
            password = passwordStore()->read(login);
    }
    if (login != m_login) {
        m_login = login;
        emit loginChanged();
    }
    if (password != m_password) {
        m_password = password;
        emit passwordChanged();
    }
}

void LoginManager::logout()
{
    // Clears the remember flag and password before resetting the user. The list of known logins is
    // kept.
    forgetRemembered();
    UserData::instance()->reset();
}
