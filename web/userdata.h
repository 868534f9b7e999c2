#pragma once

#include "core/singleton.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QVariant>

// The account that is logged in: login, password hash, profile, the counters of experiments
// other users sent, and the option map (function -> option -> value) that tells the program what
// to offer. Before any login, and from the start of every login attempt, the map holds the
// defaults of the program's edition.
class UserData : public Singleton<UserData>
{
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QString login READ login WRITE setLogin NOTIFY loginChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString fname READ fname NOTIFY fnameChanged)
    Q_PROPERTY(QString lname READ lname NOTIFY lnameChanged)
    Q_PROPERTY(int sex READ sex NOTIFY sexChanged)
    Q_PROPERTY(QDate birthday READ birthday NOTIFY birthdayChanged)
    Q_PROPERTY(QString accountName READ accountName NOTIFY accountNameChanged)
    Q_PROPERTY(int sentExperimentCount READ sentExperimentCount NOTIFY sentExperimentCountChanged)
    Q_PROPERTY(int receivedExperimentsCount READ receivedExperimentsCount NOTIFY
                   receivedExperimentsCountChanged)

public:
    using Options = QHash<QString, QVariant>;

    ~UserData() override;

    bool loaded() const { return m_loaded; }
    QString login() const { return m_login; }
    // The lower-case hexadecimal MD5 of the trimmed password; never the password itself.
    QString password() const { return m_password; }
    QString fname() const { return m_fname; }
    QString lname() const { return m_lname; }
    int sex() const { return m_sex; }
    QDate birthday() const { return m_birthday; }
    QString accountName() const { return m_accountName; }
    int sentExperimentCount() const { return m_sentExperimentCount; }
    int receivedExperimentsCount() const { return m_receivedExperimentsCount; }

    // A missing function or option gives the default; an empty option asks whether the
    // function exists (true when it does); a stored JSON null comes back as an invalid value.
    Q_INVOKABLE QVariant getFunctionOption(const QString &function, const QString &option,
                                           const QVariant &defaultValue = QVariant()) const;
    Q_INVOKABLE bool checkPermission(const QString &function,
                                     const QString &option = QString()) const;
    Q_INVOKABLE int getFunctionOptionInt(const QString &function, const QString &option,
                                         int defaultValue = 0) const;
    Q_INVOKABLE QString getFunctionOptionString(const QString &function, const QString &option,
                                                const QString &defaultValue = QString()) const;
    // The text option, trimmed and translated in "User option names".
    Q_INVOKABLE QString getTranslated(const QString &function, const QString &option) const;

    // Back to the logged-out state with the edition defaults; login and hash stay.
    Q_INVOKABLE void reset();
    // Marks the experiments other users sent as seen.
    Q_INVOKABLE void viewReceived();
    // Reads the result object of a successful login reply.
    void parseAccount(const QJsonObject &reply);
    // Replaces the option map with the object's "functions" member (empty when it is none).
    void readFunctions(const QJsonObject &object);

public slots:
    void setLogin(const QString &login);
    // Stores the hash of the trimmed text.
    void setPassword(const QString &password);

signals:
    void loadedChanged();
    void loginChanged(const QString &val);
    void passwordChanged(const QString &val);
    void fnameChanged();
    void lnameChanged();
    void sexChanged();
    void birthdayChanged();
    void accountNameChanged(const QString &value);
    void sentExperimentCountChanged();
    void receivedExperimentsCountChanged();

private:
    friend class Singleton<UserData>;
    UserData();

    int seenCount() const;
    void setLoaded(bool on);
    void setProfile(const QString &fname, const QString &lname, int sex, const QDate &birthday);
    void setCounts(int sent, int received);

    bool m_loaded = false;
    QString m_fname;
    QString m_lname;
    int m_sex = 0;
    QDate m_birthday;
    int m_sentExperimentCount = 0;
    int m_receivedExperimentsCount = 0;
    QString m_login;
    QString m_password;
    QString m_accountName;
    QHash<QString, Options> m_options;
};
