/*
 * Builds one entry of the compare list from an experiment and its card through notifying setters.
 * assign copies the experiment's fields and the card's person data, so the row shows both.
 */
#include "lists/compareitem.h"

#include "lists/carditem.h"
#include "lists/expitem.h"

CompareItem::CompareItem(QObject *parent)
    : BaseItem(parent)
{ }

CompareItem::~CompareItem() = default;

void CompareItem::setSex(int sex)
{
    // Each setter returns early on an equal value, so its signal fires only on a real change.
    if (m_sex == sex)
        return;
    m_sex = sex;
    emit sexChanged();
}

void CompareItem::setDt(int dt)
{
    if (m_dt == dt)
        return;
    m_dt = dt;
    emit dtChanged();
}

void CompareItem::setLength(int length)
{
    if (m_length == length)
        return;
    m_length = length;
    emit lengthChanged();
}

void CompareItem::setType(ExperimentTypes::Type type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged();
}

void CompareItem::setComments(const QString &comments)
{
    if (m_comments == comments)
        return;
    m_comments = comments;
    emit commentsChanged();
}

void CompareItem::setBirthday(const QDate &birthday)
{
    if (m_birthday == birthday)
        return;
    m_birthday = birthday;
    emit birthdayChanged();
}

void CompareItem::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void CompareItem::assign(const QSharedPointer<CardItem> &carditem,
                         const QSharedPointer<ExpItem> &expitem)
{
    // A missing half leaves its fields as they are.
    if (expitem) {
        // The id comes only from the experiment. Passing a card alone leaves the id, type, dt,
        // length and comments as they were.
        setId(expitem->id());
        setType(expitem->exptype());
        setDt(expitem->dt());
        setLength(expitem->length());
        setComments(expitem->comments());
    }
    if (carditem) {
        // The card fills only sex, birthday and name. Its own id and comments are not copied.
        setSex(carditem->sex());
        setBirthday(carditem->birthday());
        setName(carditem->name());
    }
}
