#pragma once

#include "lists/expitem.h"

#include <QDate>
#include <QSharedPointer>
#include <QString>

class CardItem;

// A recent experiment together with the person data of its card.
class LastExpItem : public ExpItem
{
    Q_OBJECT
    Q_PROPERTY(int cardid READ cardid WRITE setCardid NOTIFY cardidChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int sex READ sex WRITE setSex NOTIFY sexChanged)
    Q_PROPERTY(QDate birthday READ birthday WRITE setBirthday NOTIFY birthdayChanged)

public:
    explicit LastExpItem(QObject *parent = nullptr);
    ~LastExpItem() override;

    // The id of the card the experiment belongs to.
    int cardid() const { return m_cardid; }
    void setCardid(int cardid);
    QString name() const { return m_name; }
    void setName(const QString &name);
    int sex() const { return m_sex; }
    void setSex(int sex);
    QDate birthday() const { return m_birthday; }
    void setBirthday(const QDate &birthday);

    // Reads "birthday" in its wire form (as a card does), then every other key as the base does.
    void fromJson(const QJsonObject &json) override;

    // Copies the card's id, name, sex and birthday into the card through its setters, then clears
    // its label. A null pointer is left alone.
    void fillCardItem(QSharedPointer<CardItem> &card) const;

signals:
    void cardidChanged();
    void nameChanged();
    void sexChanged();
    void birthdayChanged();

private:
    int m_cardid = -1;
    QString m_name;
    int m_sex = 0;
    QDate m_birthday;
};
