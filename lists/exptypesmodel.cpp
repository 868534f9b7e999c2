/*
 * Builds the experiment-type list from the account's scan options and translations, and serves the
 * visible items as the rows of a flat list model. reload removes the old rows under an
 * announcement. It then makes one item for each governed type, named from the account's
 * translation when permitted and from the fixed name otherwise, and one for each hidden type. Only
 * permitted types are made visible before the visible count is announced. Row numbers count
 * visible items only, so data walks the items to find the n-th visible one, while get, getExpName
 * and visible search all items.
 */
#include "lists/exptypesmodel.h"

#include "data/iconsource.h"
#include "lists/expitemtype.h"
#include "web/userdata.h"

#include <QIcon>

#include <algorithm>

namespace {

// The types the account's "scan" options govern, in the order they are listed.
struct GovernedType
{
    ExperimentTypes::Type type;
    // The permission name checked under the "scan" function; granting it shows the type.
    const char *optionKey;
    // The key of the account's translated name, used only when the permission is granted.
    const char *nameKey;
    // Marked for translation in the ExpTypesModel context, so tr inside the model finds it at
    // reload.
    const char *fixedName;
};

// The order of this table is the order of the rows.
const GovernedType kGovernedTypes[] = {
    { ExperimentTypes::FULL_SCAN, "full_scan", "full_scan_name",
      QT_TRANSLATE_NOOP("ExpTypesModel", "Full Scan") },
    { ExperimentTypes::STRESSTEST_SCAN, "stress_test", "stress_test_name",
      QT_TRANSLATE_NOOP("ExpTypesModel", "Stress Scan") },
    { ExperimentTypes::ONEFINGER_SCAN, "one_finger", "one_finger_name",
      QT_TRANSLATE_NOOP("ExpTypesModel", "One Finger Scan") },
    { ExperimentTypes::ENVIRONMENT_SCAN, "environment", "environment_name",
      QT_TRANSLATE_NOOP("ExpTypesModel", "Environment") },
};

// Types that are never offered for scanning but whose names are asked for.
struct HiddenType
{
    ExperimentTypes::Type type;
    const char *fixedName;
};

const HiddenType kHiddenTypes[] = {
    { ExperimentTypes::BA_SCAN, QT_TRANSLATE_NOOP("ExpTypesModel", "Before-After") },
    { ExperimentTypes::MEDITATION_SCAN, QT_TRANSLATE_NOOP("ExpTypesModel", "Meditation Scan") },
};

// Passed both to checkPermission and to getTranslated.
const QString kScanFunction = QStringLiteral("scan");

int countVisible(const QVector<ExpItemType *> &items)
{
    return int(std::count_if(items.cbegin(), items.cend(),
                             [](const ExpItemType *item) { return item->visible(); }));
}

} // namespace

ExpTypesModel *ExpTypesModel::s_instance = nullptr;

ExpTypesModel::ExpTypesModel()
{
    // Filled from UserData at creation, so the first instance() reflects the account logged in at
    // that moment.
    reload();
}

ExpTypesModel::~ExpTypesModel()
{
    qDeleteAll(m_items);
}

ExpTypesModel *ExpTypesModel::instance()
{
    if (!s_instance)
        s_instance = new ExpTypesModel;
    return s_instance;
}

void ExpTypesModel::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

void ExpTypesModel::clearItems()
{
    if (m_items.isEmpty())
        return;
    // Only visible items were ever announced as rows, so only they are removed; with none visible
    // no removal is announced.
    const bool announce = m_visibleCount > 0;
    if (announce)
        beginRemoveRows(QModelIndex(), 0, m_visibleCount - 1);
    qDeleteAll(m_items);
    m_items.clear();
    m_visibleCount = 0;
    if (announce)
        endRemoveRows();
}

void ExpTypesModel::reload()
{
    clearItems();

    const UserData *user = UserData::instance();
    QVector<ExpItemType *> items;
    QVariantList showList;
    for (const GovernedType &governed : kGovernedTypes) {
        QString name;
        // The permission decides both where the name comes from and whether the type is shown.
        if (user->checkPermission(kScanFunction, QLatin1String(governed.optionKey))) {
            name = user->getTranslated(kScanFunction, QLatin1String(governed.nameKey));
            showList.append(int(governed.type));
        } else {
            // tr runs at each reload, so a reload after a language change picks up the new names.
            name = tr(governed.fixedName);
        }
        auto *item = new ExpItemType(this);
        item->setType(governed.type);
        item->setName(name);
        items.append(item);
    }
    for (const HiddenType &hidden : kHiddenTypes) {
        auto *item = new ExpItemType(this);
        item->setType(hidden.type);
        item->setName(tr(hidden.fixedName));
        items.append(item);
    }
    // Hidden types never enter showList, so reload leaves them hidden.
    for (ExpItemType *item : qAsConst(items))
        item->setVisible(showList.contains(int(item->type())));

    // The new rows take effect inside the announcement, so that a view asks for them only once
    // it has been told they are there.
    const int visibleCount = countVisible(items);
    // No insertion is announced for an empty list.
    if (visibleCount > 0)
        beginInsertRows(QModelIndex(), 0, visibleCount - 1);
    m_items = items;
    m_visibleCount = visibleCount;
    if (visibleCount > 0)
        endInsertRows();
}

int ExpTypesModel::rowCount(const QModelIndex &parent) const
{
    // A row has no children: a view that asked for them would see the list again below it.
    return parent.isValid() ? 0 : m_visibleCount;
}

const ExpItemType *ExpTypesModel::visibleAt(int row) const
{
    // With full scan hidden and stress and one finger shown, row 0 gives stress and row 1 gives
    // one finger; each call walks from the start.
    int position = 0;
    for (const ExpItemType *item : m_items) {
        if (!item->visible())
            continue;
        if (position == row)
            return item;
        ++position;
    }
    return nullptr;
}

QVariant ExpTypesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0)
        return QVariant();
    const ExpItemType *item = visibleAt(index.row());
    if (!item)
        return QVariant();
    switch (role) {
    case TypeRole:
        return int(item->type());
    // Display, tooltip and name roles all give the type's name.
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case NameRole:
        return item->name();
    case Qt::DecorationRole:
    case IconRole:
        return IconSource::instance()->icon(item->type());
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ExpTypesModel::roleNames() const
{
    return { { TypeRole, QByteArrayLiteral("type") },
             { NameRole, QByteArrayLiteral("name") },
             { IconRole, QByteArrayLiteral("icon") } };
}

ExpItemType *ExpTypesModel::get(int row) const
{
    // Indexes all items, hidden ones included, so get(row) need not be the item that data() shows
    // at that row.
    if (row < 0 || row >= m_items.size())
        return nullptr;
    return m_items.at(row);
}

bool ExpTypesModel::isEmpty() const
{
    return m_visibleCount <= 0;
}

ExpItemType *ExpTypesModel::firstOfType(ExperimentTypes::Type type) const
{
    for (ExpItemType *item : m_items) {
        if (item->type() == type)
            return item;
    }
    return nullptr;
}

QString ExpTypesModel::getExpName(ExperimentTypes::Type exptype) const
{
    const ExpItemType *item = firstOfType(exptype);
    return item ? item->name() : QString();
}

bool ExpTypesModel::visible(ExperimentTypes::Type type) const
{
    const ExpItemType *item = firstOfType(type);
    return item && item->visible();
}

void ExpTypesModel::recount()
{
    // The row count follows the items' flags, so it must be recomputed after any setVisible.
    m_visibleCount = countVisible(m_items);
}

void ExpTypesModel::hideItems(const QVariantList &hidelist, bool hide)
{
    for (const QVariant &entry : hidelist) {
        const int type = entry.toInt();
        // Every item of a listed type changes; types the list does not hold are ignored.
        for (ExpItemType *item : qAsConst(m_items)) {
            if (int(item->type()) == type)
                item->setVisible(!hide);
        }
    }
    recount();
}

void ExpTypesModel::onlyShowItems(const QVariantList &showlist)
{
    // An empty list hides every type.
    for (ExpItemType *item : qAsConst(m_items))
        item->setVisible(false);
    hideItems(showlist, false);
}
