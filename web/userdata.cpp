/*
 * Holds the signed-in account: its per-function options, which also grant permissions, its
 * profile, and the counts of experiments sent to it and still unseen. reset loads defaults from a
 * built-in JSON resource, and parseAccount replaces them with the service's reply. Both go through
 * readFunctions and setters that emit a signal only for values that changed. While a UserData
 * exists, DataFile asks it for permissions.
 */
#include "web/userdata.h"

#include "core/appconfig.h"
#include "core/checksums.h"
#include "core/fileutils.h"
#include "data/datafile.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace {

const char EditionResource[] = ":/userdata/userdata.json";
// This setting holds a map from each login to the sent count last seen under that login.
const QString ReceivedCountKey = QStringLiteral("main/receivedcount");

} // namespace

UserData::UserData()
{
    reset();
    // The lambda captures this, so the destructor removes it before the object goes away.
    DataFile::setPermissionCheck([this](const QString &function, const QString &option) {
        return checkPermission(function, option);
    });
}

UserData::~UserData()
{
    DataFile::setPermissionCheck({});
}

QVariant UserData::getFunctionOption(const QString &function, const QString &option,
                                     const QVariant &defaultValue) const
{
    // A function missing from the options yields the default; a function present with an empty
    // option name yields true, so listing a function grants it.
    const auto functionIt = m_options.constFind(function);
    if (functionIt == m_options.constEnd())
        return defaultValue;
    if (option.isEmpty())
        return QVariant(true);
    const auto optionIt = functionIt->constFind(option);
    if (optionIt == functionIt->constEnd())
        return defaultValue;
    // A stored JSON null comes back as an invalid QVariant rather than the default, so the Int and
    // String getters turn it into 0 or an empty string.
    return *optionIt;
}

bool UserData::checkPermission(const QString &function, const QString &option) const
{
    // The permission is false unless the value converts to true; any function listed in the
    // options passes checkPermission with an empty option.
    return getFunctionOption(function, option, false).toBool();
}

int UserData::getFunctionOptionInt(const QString &function, const QString &option,
                                   int defaultValue) const
{
    return getFunctionOption(function, option, defaultValue).toInt();
}

QString UserData::getFunctionOptionString(const QString &function, const QString &option,
                                          const QString &defaultValue) const
{
    return getFunctionOption(function, option, defaultValue).toString();
}

// The names that accounts give their kinds of scan and their views (the program's own defaults and
// the web service's): the options hold them in English, and they are translated when shown.
[[maybe_unused]] const char *const kOptionNames[] = {
    QT_TRANSLATE_NOOP("User option names", "Environment"),
    QT_TRANSLATE_NOOP("User option names", "Full Scan"),
    QT_TRANSLATE_NOOP("User option names", "One Finger"),
    QT_TRANSLATE_NOOP("User option names", "Stress Scan"),
    QT_TRANSLATE_NOOP("User option names", "Tension mode"),
    QT_TRANSLATE_NOOP("User option names", "Dynamic"),
    QT_TRANSLATE_NOOP("User option names", "Images"),
    QT_TRANSLATE_NOOP("User option names", "Analysis"),
    QT_TRANSLATE_NOOP("User option names", "Energy Scan Analysis"),
    QT_TRANSLATE_NOOP("User option names", "Vertebrae"),
};

QString UserData::getTranslated(const QString &function, const QString &option) const
{
    const QString text = getFunctionOptionString(function, option).trimmed();
    if (text.isEmpty())
        return text;
    // Text that has no translation comes back unchanged.
    return QCoreApplication::translate("User option names", text.toLocal8Bit().constData());
}

void UserData::readFunctions(const QJsonObject &object)
{
    // The options are cleared first, so a reply without a "functions" object leaves no options and
    // no permissions.
    m_options.clear();
    const QJsonValue functions = object.value(QStringLiteral("functions"));
    if (!functions.isObject())
        return;
    const QJsonObject map = functions.toObject();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        Options options;
        // A function whose value is not an object still gets an empty option set, which is enough
        // to grant it.
        const QJsonObject values = it.value().toObject();
        for (auto value = values.constBegin(); value != values.constEnd(); ++value)
            // A JSON null is an invalid value, not Qt's variant of nullptr.
            options.insert(value.key(),
                           value.value().isNull() ? QVariant() : value.value().toVariant());
        m_options.insert(it.key(), options);
    }
}

void UserData::reset()
{
    // Marked not loaded before the defaults are read, so listeners see the logged-out state.
    setLoaded(false);
    m_options.clear();
    const QByteArray bytes = readFileBytes(QString::fromLatin1(EditionResource));
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // Only the object under this key supplies the default functions; a missing or unreadable
    // resource leaves none.
    if (document.isObject() && document.object().contains(QStringLiteral("lumivex")))
        readFunctions(document.object().value(QStringLiteral("lumivex")).toObject());
    // Resets to an empty profile with today's date as the birthday, and zero counts.
    setProfile(QString(), QString(), 0, QDate::currentDate());
    setCounts(0, 0);
    m_accountName.clear();
    emit accountNameChanged(m_accountName);
}

void UserData::parseAccount(const QJsonObject &reply)
{
    setLoaded(true);
    readFunctions(reply);
    setProfile(reply.value(QStringLiteral("fname")).toString(),
               reply.value(QStringLiteral("lname")).toString(),
               reply.value(QStringLiteral("sex")).toInt(0),
               QDate::fromString(reply.value(QStringLiteral("birthday")).toString(), Qt::ISODate));
    m_accountName = reply.value(QStringLiteral("account")).toString();
    const int sent = reply.value(QStringLiteral("sentexpcount")).toInt(0);
    // New experiments are those sent since the last view under this login: 12 sent with 9 seen
    // gives 3.
    setCounts(sent, sent - seenCount());
    emit accountNameChanged(m_accountName);
}

// The count of sent experiments seen is kept per login (as one map value), so that another
// account seen on this computer does not shift this one's count of new experiments.
int UserData::seenCount() const
{
    // A login that was never seen reads 0, so all of its sent experiments count as new.
    return AppConfig::instance()->value(ReceivedCountKey).toMap().value(m_login, 0).toInt();
}

void UserData::viewReceived()
{
    AppConfig *config = AppConfig::instance();
    QVariantMap counts = config->value(ReceivedCountKey).toMap();
    // Storing the current sent count marks every sent experiment as seen, and the count of new
    // ones drops to 0.
    counts.insert(m_login, m_sentExperimentCount);
    config->setValue(ReceivedCountKey, counts);
    setCounts(m_sentExperimentCount, 0);
}

void UserData::setLogin(const QString &login)
{
    m_login = login.trimmed();
    emit loginChanged(m_login);
}

void UserData::setPassword(const QString &password)
{
    // Only the hash of the trimmed password is kept and emitted.
    m_password = passwordHash(password.trimmed());
    emit passwordChanged(m_password);
}

void UserData::setLoaded(bool on)
{
    // A repeated call with the same state emits nothing.
    if (m_loaded == on)
        return;
    m_loaded = on;
    emit loadedChanged();
}

void UserData::setProfile(const QString &fname, const QString &lname, int sex,
                          const QDate &birthday)
{
    if (m_fname != fname) {
        m_fname = fname;
        emit fnameChanged();
    }
    if (m_lname != lname) {
        m_lname = lname;
        emit lnameChanged();
    }
    if (m_sex != sex) {
        m_sex = sex;
        emit sexChanged();
    }
    if (m_birthday != birthday) {
        m_birthday = birthday;
        emit birthdayChanged();
    }
}

void UserData::setCounts(int sent, int received)
{
    if (m_sentExperimentCount != sent) {
        m_sentExperimentCount = sent;
        emit sentExperimentCountChanged();
    }
    if (m_receivedExperimentsCount != received) {
        m_receivedExperimentsCount = received;
        emit receivedExperimentsCountChanged();
    }
}
