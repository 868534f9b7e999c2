/*
 * Keeps the label side of a labelled list: a label filter whose string form subclasses send, a
 * label catalogue set from outside, and each row's colour and name taken from that catalogue. Rows
 * hold their label id in the integer property "label"; findLabel maps it to a catalogue entry, and
 * an unknown id yields an empty label with id -1, which the background and foreground treat as no
 * label. Relabelling a row goes to the service as a SetSomeFields request.
 */
#include "lists/lfjsonmodel.h"

#include <QColor>
#include <QStringList>

LFJSONModel::LFJSONModel(QObject *parent)
    : JSONModel(parent)
{
    addRole(m_labelColorRole, QByteArrayLiteral("labelcolor"));
    addRole(m_labelNameRole, QByteArrayLiteral("labelname"));
    // The filter starts as {-1}, no restriction, without sending a request during construction.
    removeLabelFilters(false);
}

LFJSONModel::~LFJSONModel() = default;

void LFJSONModel::appendLabelFilter(int lbl, bool update)
{
    if (m_labelFilter.contains(lbl))
        return;
    // The filter holds either -1 alone or only real ids: from {-1}, adding 3 gives {3}, then 5
    // gives {3, 5}, and adding -1 gives {-1} again.
    if (lbl == FilterAll)
        m_labelFilter.clear();
    else
        m_labelFilter.removeAll(FilterAll);
    m_labelFilter.append(lbl);
    if (update)
        refreshData();
}

void LFJSONModel::removeLabelFilter(int lbl, bool update)
{
    if (!m_labelFilter.contains(lbl))
        return;
    m_labelFilter.removeAll(lbl);
    // Removing the last id falls back to no restriction: {3} minus 3 is {-1}.
    if (m_labelFilter.isEmpty())
        m_labelFilter.append(FilterAll);
    if (update)
        refreshData();
}

void LFJSONModel::removeLabelFilters(bool update)
{
    m_labelFilter = { FilterAll };
    if (update)
        refreshData();
}

QString LFJSONModel::getLabelFilterString() const
{
    QStringList ids;
    ids.reserve(m_labelFilter.size());
    for (int id : m_labelFilter)
        ids.append(QString::number(id));
    return ids.join(QLatin1Char(','));
}

void LFJSONModel::setLabels(const QVariantList &labels)
{
    QVector<QSharedPointer<LabelItem>> items;
    items.reserve(labels.size());
    for (const QVariant &entry : labels) {
        auto label = QSharedPointer<LabelItem>::create();
        // Each map fills a fresh label through setValues.
        label->setValues(entry.toMap());
        items.append(label);
    }
    setLabels(items);
}

void LFJSONModel::setLabels(const QVector<QSharedPointer<LabelItem>> &labels)
{
    m_labels = labels;
    // A list reply on its way rebuilds the rows anyway; the rows there now may be gone.
    if (isBusy())
        return;
    for (int row = 0; row < count(); ++row) {
        const ItemPtr item = getItemByRow(row);
        const int label = item->property("label").toInt();
        // Rows without a label need neither a check nor a repaint.
        if (label <= 0)
            continue;
        // A row whose label left the catalogue drops to 0; each labelled row is then repainted
        // with all roles, since its colour or name may have changed.
        if (findLabel(label)->id() == -1)
            item->setProperty("label", 0);
        const QModelIndex cell = index(row, 0);
        emit dataChanged(cell, cell, {});
    }
}

void LFJSONModel::setLabel(int id, int lblid)
{
    addRequest(JSONRequest::SetSomeFields,
               QVariantMap { { QStringLiteral("id"), id }, { QStringLiteral("label"), lblid } });
}

QVariantMap LFJSONModel::getLabelObject(int id) const
{
    return findLabel(id)->values();
}

int LFJSONModel::getRowLabelId(int row) const
{
    if (row < 0 || row >= count())
        return -1;
    return getItemByRow(row)->property("label").toInt();
}

QSharedPointer<LabelItem> LFJSONModel::findLabel(int id) const
{
    for (const auto &label : m_labels) {
        if (label && label->id() == id)
            return label;
    }
    return QSharedPointer<LabelItem>::create();
}

QVariant LFJSONModel::extraRoleData(const ItemPtr &item, int role) const
{
    if (role == m_labelColorRole)
        return findLabel(item->property("label").toInt())->color();
    if (role == m_labelNameRole)
        return findLabel(item->property("label").toInt())->name();
    return JSONModel::extraRoleData(item, role);
}

QVariant LFJSONModel::backgroundData(int row, int column) const
{
    Q_UNUSED(column)
    const auto label = findLabel(getRowLabelId(row));
    // An invalid value leaves the view's default background.
    if (label->id() == -1)
        return QVariant();
    return label->color();
}

QVariant LFJSONModel::foregroundData(int row, int column) const
{
    Q_UNUSED(column)
    const auto label = findLabel(getRowLabelId(row));
    if (label->id() == -1)
        return QVariant();
    const QRgb rgb = label->color().rgb();
    // Weights summing to 32: a brightness of about 128 divides light text from dark.
    const int brightness = 11 * qRed(rgb) + 16 * qGreen(rgb) + 5 * qBlue(rgb);
    return QColor(brightness <= 4095 ? Qt::white : Qt::black);
}

bool LFJSONModel::changeLeavesPlace(const QVariantMap &changes) const
{
    const QString labelKey = QStringLiteral("label");
    // Under the filter {3, 5}, giving a record label 3 counts as a move; under {-1}, a label
    // change alone does not.
    return (!sortColumn().isEmpty() && changes.contains(sortColumn()))
        || (!getFilter().isEmpty() && changes.contains(QStringLiteral("name")))
        || (changes.contains(labelKey) && containsLabelFilterId(changes.value(labelKey).toInt()));
}
