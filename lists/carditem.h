#pragma once

#include "lists/baseitem.h"

#include <QDate>
#include <QJsonValue>
#include <QString>

// A client card of the account: a person with name, sex, birthday, comments and a label.
class CardItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int sex READ sex WRITE setSex NOTIFY sexChanged)
    Q_PROPERTY(QDate birthday READ birthday WRITE setBirthday NOTIFY birthdayChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY commentsChanged)
    Q_PROPERTY(int label READ label WRITE setLabel NOTIFY labelChanged)

public:
    explicit CardItem(QObject *parent = nullptr);
    ~CardItem() override;

    QString name() const { return m_name; }
    void setName(const QString &name);
    // The web service's code for the person's sex.
    int sex() const { return m_sex; }
    void setSex(int sex);
    QDate birthday() const { return m_birthday; }
    void setBirthday(const QDate &birthday);
    QString comments() const { return m_comments; }
    void setComments(const QString &comments);
    // The id of the card's label; 0 for none.
    int label() const { return m_label; }
    void setLabel(int label);

    // A stored card: its id is positive.
    bool isValid() const { return id() > 0; }

    // The base diff, with "birthday" in its wire form.
    Q_INVOKABLE QVariantMap diff(const QVariantMap &other) const override;
    // The base form, with "birthday" as "yyyy-MM-dd" or an empty text.
    QJsonObject toJson() const override;
    // Reads "birthday" in its wire form (when present), then every other key as the base does.
    void fromJson(const QJsonObject &json) override;

    // A birthday as the web service sends it: "yyyy-MM-dd"; "0000-00-00", an empty text, a text
    // of another length, a date that does not parse and a value that is no text give no date.
    static QDate dateFromWire(const QJsonValue &value);
    // A date as the web service takes it: "yyyy-MM-dd", or an empty text for no date.
    static QString dateToWire(const QDate &date);

signals:
    void nameChanged();
    void sexChanged();
    void birthdayChanged();
    void commentsChanged();
    void labelChanged();

private:
    QString m_name;
    int m_sex = 0;
    QDate m_birthday;
    QString m_comments;
    int m_label = 0;
};
