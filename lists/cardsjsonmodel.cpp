/*
 * Lists the account's client cards from the web service a page at a time and turns each reply into
 * CardItem rows. buildRequest maps every request type to a service method and its parameters.
 * readResult sends list replies to readList, a Get reply to a fetched item, a Find reply to a page
 * change, and edits to readChange. readList also rebuilds the letter alphabet through
 * collatedAlphabet. m_addedCardPending carries a card just added in paging mode over to the next
 * Find reply.
 */
#include "lists/cardsjsonmodel.h"

#include "core/textutils.h"
#include "lists/carditem.h"

#include <QCollator>
#include <QDate>
#include <QJsonArray>

CardsJSONModel::CardsJSONModel(QObject *parent)
    : LFJSONModel(parent)
{
    // The two extra roles back the "sexname" and "birthdaystring" columns, and extraRoleData
    // answers them.
    addRole(m_sexNameRole, QByteArrayLiteral("sexname"));
    addRole(m_birthdayStringRole, QByteArrayLiteral("birthdaystring"));
    m_columns = { { QByteArrayLiteral("id"), QStringLiteral("id") },
                  { QByteArrayLiteral("name"), tr("Name") },
                  { QByteArrayLiteral("sexname"), tr("Sex") },
                  { QByteArrayLiteral("birthdaystring"), tr("Birthday") },
                  { QByteArrayLiteral("labelname"), tr("Label") } };
}

CardsJSONModel::~CardsJSONModel() = default;

void CardsJSONModel::clearItems()
{
    // Emptying the rows also empties the alphabet. clearAlphabet emits alphabetChanged only when
    // there were letters.
    LFJSONModel::clearItems();
    clearAlphabet();
}

void CardsJSONModel::clearAlphabet()
{
    if (m_alphabet.isEmpty())
        return;
    m_alphabet.clear();
    emit alphabetChanged();
}

void CardsJSONModel::fullRefresh()
{
    // Calls the JSONModel version by its qualified name, so it runs that class's fullRefresh
    // directly.
    JSONModel::fullRefresh();
}

BaseListModel::ItemPtr CardsJSONModel::newItem() const
{
    return ItemPtr(new CardItem);
}

int CardsJSONModel::getIdByFindValue()
{
    const QString value = getFindFieldValue();
    if (value.isEmpty())
        return -1;
    const QLatin1String head("###");
    // A letter of the index: one character, which may take two UTF-16 units (an emoji).
    const QString middle = value.mid(3, value.size() - 6);
    // A letter value needs more than six characters: "###A***" has 7, and mid(3, 1) gives "A". The
    // first row whose upper-cased, trimmed name starts with that letter gives the id. With no
    // match the result is -1.
    if (value.size() > 6 && value.startsWith(head) && value.endsWith(QLatin1String("***"))
        && textCharacters(middle).size() == 1) {
        const QString letter = middle.toUpper();
        for (int row = 0; row < count(); ++row) {
            const ItemPtr card = getItemByRow(row);
            if (card->property("name").toString().toUpper().trimmed().startsWith(letter))
                return card->id();
        }
        return -1;
    }
    // An id value such as "###42+++" gives mid(3, 2) = "42". The id is returned only if such an
    // item is loaded, and -1 otherwise.
    if (value.size() > 6 && value.startsWith(head) && value.endsWith(QLatin1String("+++"))) {
        const int id = value.mid(3, value.size() - 6).toInt();
        return itemExists(id) ? id : -1;
    }
    // Any other text is looked up as a name.
    return findByProperty("name", value);
}

QVariant CardsJSONModel::extraRoleData(const ItemPtr &item, int role) const
{
    // A sex code of 0 shows as "M"; every other code shows as "F".
    if (role == m_sexNameRole)
        return item->property("sex").toInt() == 0 ? tr("M") : tr("F");
    if (role == m_birthdayStringRole) {
        const QDate birthday = item->property("birthday").toDate();
        // An invalid birthday shows as an empty text, not as a formatted placeholder.
        return birthday.isValid() ? birthday.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    }
    return LFJSONModel::extraRoleData(item, role);
}

QVariant CardsJSONModel::decorationData(int row, int column) const
{
    Q_UNUSED(row)
    return column == 1 ? QVariant(m_icon) : QVariant();
}

bool CardsJSONModel::dropIds(const QVector<int> &ids, const QModelIndex &parent)
{
    // A drop outside a card row is refused. On a row, each dropped id is reported with that card's
    // id and nothing is inserted here.
    if (!parent.isValid())
        return false;
    const int cardId = getIdByRow(parent.row());
    for (int id : ids)
        emit dropped(id, cardId);
    return true;
}

void CardsJSONModel::buildRequest(QString &method, QJsonObject &params, const RequestPtr &request)
{
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend:
        method = QStringLiteral("cards_getCards");
        // The start position counts from the page number: page 3 with 25 lines gives frompos 50.
        params.insert(QStringLiteral("frompos"), (getPageNum() - 1) * numLines());
        params.insert(QStringLiteral("limit"), numLines());
        params.insert(QStringLiteral("qfilter"), getFilter());
        params.insert(QStringLiteral("qlabelfilter"), getLabelFilterString());
        params.insert(QStringLiteral("orderfield"), orderField());
        params.insert(QStringLiteral("adddata"), QString());
        break;
    case JSONRequest::Append:
        method = QStringLiteral("cards_addCard");
        params.insert(QStringLiteral("fieldsarray"), itemOf(request)->toJson());
        break;
    case JSONRequest::Edit:
        method = QStringLiteral("cards_editCard");
        params.insert(QStringLiteral("fieldsarray"), itemOf(request)->toJson());
        break;
    case JSONRequest::SetSomeFields:
        method = QStringLiteral("cards_editCard");
        // A partial edit sends only the keys in the request's map, through the same edit method as
        // a full edit.
        params.insert(QStringLiteral("fieldsarray"),
                      QJsonObject::fromVariantMap(request->data().toMap()));
        break;
    case JSONRequest::Delete:
        method = QStringLiteral("cards_deleteCard");
        params.insert(QStringLiteral("id"), request->data().toInt());
        break;
    case JSONRequest::Get:
        method = QStringLiteral("cards_getCard");
        params.insert(QStringLiteral("id"), request->data().toInt());
        break;
    case JSONRequest::Find:
        method = QStringLiteral("cards_findCard");
        params.insert(QStringLiteral("fname"), request->data().toString());
        params.insert(QStringLiteral("orderfield"), orderField());
        params.insert(QStringLiteral("pagesize"), numLines());
        break;
    // Move sets no method, and readResult answers it with success without reading the reply.
    case JSONRequest::Move:
        break;
    }
}

QString CardsJSONModel::collatedAlphabet(const QString &letters)
{
    // The service orders the letters by their codes, which puts every Cyrillic letter after the
    // Latin ones; the index follows the names' order in the interface language instead. Letters
    // the language does not tell apart (a small and a capital one) are listed once.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList sorted;
    for (const QString &letter : textCharacters(letters)) {
        const QString upper = letter.toUpper();
        // Blank characters, such as a space, are dropped. For "ba B" the list becomes "B", "A",
        // "B".
        if (upper.trimmed().isEmpty())
            continue;
        sorted << upper;
    }
    // A stable sort keeps equal letters in their first-seen order, so the dedup below keeps the
    // earliest one. The example sorts to "A", "B", "B" and yields "AB".
    std::stable_sort(sorted.begin(), sorted.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(a, b) < 0;
    });
    QString result;
    QString last;
    for (const QString &letter : qAsConst(sorted)) {
        if (!last.isNull() && collator.compare(last, letter) == 0)
            continue;
        result += letter;
        last = letter;
    }
    return result;
}

bool CardsJSONModel::readList(const QJsonObject &object)
{
    // The total is reset first, so a failed reply leaves no stale count.
    setTotalRecords(0);
    if (object.value(QStringLiteral("errorcode")).toInt() != 0) {
        // No letters of cards that are no longer listed. A good reply keeps an equal alphabet
        // without a signal, so the rows are emptied before it without touching the alphabet.
        clearAlphabet();
        return false;
    }
    setTotalRecords(object.value(QStringLiteral("total")).toInt());
    // When the total shrinks below the current page, for example to 2 pages while on page 4, the
    // page moves to the last one.
    if (getPageNum() > getTotalPages())
        setCurrentPage(getTotalPages());
    const QJsonArray list = object.value(QStringLiteral("cardslist")).toArray();
    for (const QJsonValue &entry : list) {
        const ItemPtr card = newItem();
        card->fromJson(entry.toObject());
        appendItem(card);
    }
    const QString alphabet = collatedAlphabet(object.value(QStringLiteral("alphabet")).toString());
    // alphabetChanged is emitted only when the collated letters differ from the current ones.
    if (alphabet != m_alphabet) {
        m_alphabet = alphabet;
        emit alphabetChanged();
    }
    return true;
}

bool CardsJSONModel::readChange(const QJsonValue &result, const RequestPtr &request)
{
    if (!isSuccessCode(result))
        return false;
    // In paging mode the edited row may now sit on another page. After an append, the card's name
    // becomes the find value and the flag is set, so the next Find reply refreshes even when the
    // page is unchanged. Any other change reloads the current page.
    if (fetchMode() == FetchPaging) {
        if (request->type() == JSONRequest::Append) {
            m_addedCardPending = true;
            setFindFieldValue(itemOf(request)->property("name").toString());
        } else {
            refreshData();
        }
        return true;
    }
    switch (request->type()) {
    case JSONRequest::Append:
        fullRefresh();
        break;
    case JSONRequest::Delete:
        removeItem(request->data().toInt());
        break;
    default: {
        // A partial edit carries its own map of values, and a full edit takes the item's values.
        const QVariantMap values = request->type() == JSONRequest::SetSomeFields
            ? request->data().toMap()
            : itemOf(request)->values();
        const int row = getRowById(values.value(QStringLiteral("id")).toInt());
        // A card that is not loaded cannot be edited in place, so the whole list is reloaded.
        if (row < 0) {
            fullRefresh();
            break;
        }
        // When changeLeavesPlace judges the diff to move the row, the list is reloaded; otherwise
        // the row is edited in place.
        if (changeLeavesPlace(getItemByRow(row)->diff(values)))
            fullRefresh();
        else
            editItem(values);
        break;
    }
    }
    return true;
}

bool CardsJSONModel::readResult(const QJsonValue &result, const RequestPtr &request)
{
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend:
        return readList(result.toObject());
    case JSONRequest::Get: {
        const QJsonObject object = result.toObject();
        // A Get reply counts only with no error code and exactly one card.
        if (object.value(QStringLiteral("errorcode")).toInt() != 0
            || object.value(QStringLiteral("total")).toInt() != 1)
            return false;
        const ItemPtr card = newItem();
        card->fromJson(object.value(QStringLiteral("cardslist")).toArray().at(0).toObject());
        setFetchedItem(card);
        return true;
    }
    case JSONRequest::Find: {
        const QJsonObject object = result.toObject();
        if (object.value(QStringLiteral("errorcode")).toInt() != 0)
            return false;
        // The service's page number is zero-based: pagenum 2 gives page 3. A missing pagenum reads
        // as 0 and gives page 1.
        const int page = object.value(QStringLiteral("pagenum")).toInt() + 1;
        // A page of 0 (pagenum -1) changes the page only when an added card is pending, and qMax
        // then takes page 1.
        if ((page > 0 && page != getPageNum()) || m_addedCardPending) {
            m_addedCardPending = false;
            // A card that the service could not place is looked for on the first page.
            setCurrentPage(qMax(1, page));
            refreshData();
        }
        return true;
    }
    case JSONRequest::Move:
        return true;
    default:
        return readChange(result, request);
    }
}
