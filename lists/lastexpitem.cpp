/*
 * Keeps a recent experiment's card fields with change signals, reads them from the service's
 * record, and copies them onto a card item in fillCardItem.
 */
#include "lists/lastexpitem.h"

#include "lists/carditem.h"

LastExpItem::LastExpItem(QObject *parent)
    : ExpItem(parent)
{ }

LastExpItem::~LastExpItem() = default;

void LastExpItem::setCardid(int cardid)
{
    if (m_cardid == cardid)
        return;
    m_cardid = cardid;
    emit cardidChanged();
}

void LastExpItem::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void LastExpItem::setSex(int sex)
{
    if (m_sex == sex)
        return;
    m_sex = sex;
    emit sexChanged();
}

void LastExpItem::setBirthday(const QDate &birthday)
{
    if (m_birthday == birthday)
        return;
    m_birthday = birthday;
    emit birthdayChanged();
}

void LastExpItem::fromJson(const QJsonObject &json)
{
    // A copy, since the argument is const; erasing "birthday" means the base pass never sees the
    // raw value, so the converted date is what stays.
    QJsonObject rest = json;
    const auto birthday = rest.find(QStringLiteral("birthday"));
    if (birthday != rest.end()) {
        setBirthday(CardItem::dateFromWire(*birthday));
        rest.erase(birthday);
    }
    BaseItem::fromJson(rest);
}

void LastExpItem::fillCardItem(QSharedPointer<CardItem> &card) const
{
    if (!card)
        return;
    card->setId(m_cardid);
    card->setName(m_name);
    card->setSex(m_sex);
    card->setBirthday(m_birthday);
    // The card ends with label 0, no label, whatever label it carried before.
    card->setLabel(0);
}
