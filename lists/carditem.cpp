/*
 * Holds one client card's fields as notifying properties and converts its birthday between QDate
 * and the web service's text form. toJson, fromJson and diff hand every other field to BaseItem
 * and rewrite only the "birthday" entry, through dateToWire and dateFromWire.
 */
#include "lists/carditem.h"

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

} // namespace

CardItem::CardItem(QObject *parent)
    : BaseItem(parent)
{ }

CardItem::~CardItem() = default;

void CardItem::setName(const QString &name)
{
    // Each setter returns early on an equal value, so its change signal fires only on a real
    // change.
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void CardItem::setSex(int sex)
{
    if (m_sex == sex)
        return;
    m_sex = sex;
    emit sexChanged();
}

void CardItem::setBirthday(const QDate &birthday)
{
    if (m_birthday == birthday)
        return;
    m_birthday = birthday;
    emit birthdayChanged();
}

void CardItem::setComments(const QString &comments)
{
    if (m_comments == comments)
        return;
    m_comments = comments;
    emit commentsChanged();
}

void CardItem::setLabel(int label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit labelChanged();
}

QVariantMap CardItem::diff(const QVariantMap &other) const
{
    QVariantMap result = BaseItem::diff(other);
    // Only a birthday the base diff already reported is rewritten. It takes the other side's date
    // in wire form, such as "1990-05-07", or an empty text when that date is invalid.
    const auto birthday = result.find(QStringLiteral("birthday"));
    if (birthday != result.end())
        *birthday = dateToWire(other.value(QStringLiteral("birthday")).toDate());
    return result;
}

QJsonObject CardItem::toJson() const
{
    QJsonObject json = BaseItem::toJson();
    json.insert(QStringLiteral("birthday"), dateToWire(m_birthday));
    return json;
}

void CardItem::fromJson(const QJsonObject &json)
{
    // The birthday is taken out of a copy before the base reads the rest, so the base never reads
    // its text form.
    QJsonObject rest = json;
    const auto birthday = rest.find(QStringLiteral("birthday"));
    if (birthday != rest.end()) {
        setBirthday(dateFromWire(*birthday));
        rest.erase(birthday);
    }
    BaseItem::fromJson(rest);
}

QDate CardItem::dateFromWire(const QJsonValue &value)
{
    const QString text = value.toString();
    // The length check comes before parsing: "1990-5-7" has 8 characters and gives an invalid date
    // at once. A value that is not text reads as an empty text and is caught the same way.
    if (text.size() != 10 || text == QLatin1String("0000-00-00"))
        return QDate();
    return QDate::fromString(text, kDateFormat);
}

QString CardItem::dateToWire(const QDate &date)
{
    return date.isValid() ? date.toString(kDateFormat) : QString();
}
