/*
 * Keeps the comparison list in a CompareModel and shows it through a CompareFilterModel keyed on
 * the type column. Adding and refreshing go straight to the source model. Removal takes an index
 * of the filter and maps it back to a source row. Row insertions and removals on either model are
 * passed on as numRowsChanged.
 */
#include "compare/compare.h"

#include "compare/comparefiltermodel.h"
#include "core/iconcache.h"
#include "lists/carditem.h"
#include "lists/compareitem.h"
#include "lists/comparemodel.h"
#include "lists/expitem.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"

#include <QIcon>

namespace {
// The column of the source model that the filter's key is set to.
constexpr int typeColumn = 3;
} // namespace

Compare::Compare()
    : m_model(new CompareModel(this))
    , m_filter(new CompareFilterModel(this))
{
    m_filter->setSourceModel(m_model);
    m_filter->setFilterKeyColumn(typeColumn);
    // Rows are filtered again as the source model changes, so added or edited entries appear in
    // the filtered view without a reset.
    m_filter->setDynamicSortFilter(true);
    // Both models are connected, so listeners hear from the source model and from the filter, and
    // one insertion may be reported twice.
    for (QAbstractItemModel *model : { static_cast<QAbstractItemModel *>(m_filter),
                                       static_cast<QAbstractItemModel *>(m_model) }) {
        connect(model, &QAbstractItemModel::rowsInserted, this, &Compare::numRowsChanged);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &Compare::numRowsChanged);
    }
    // Sets the person icon at construction; the slot renews it later.
    updateTableCompare();
}

Compare::~Compare() = default;

int Compare::expType() const
{
    return m_filter->expType();
}

int Compare::count() const
{
    return m_model->rowCount();
}

bool Compare::isComparableType(const QSharedPointer<ExpItem> &experiment)
{
    if (!experiment)
        return false;
    switch (experiment->exptype()) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
    case ExperimentTypes::FULL_SCAN:
    case ExperimentTypes::STRESSTEST_SCAN:
    case ExperimentTypes::ONEFINGER_SCAN:
        return true;
    default:
        return false;
    }
}

bool Compare::contains(int id) const
{
    return m_model->itemExists(id);
}

void Compare::addExperiment(const QSharedPointer<CardItem> &card,
                            const QSharedPointer<ExpItem> &experiment)
{
    // A null experiment fails isComparableType before experiment->id() is read.
    if (!isComparableType(experiment) || contains(experiment->id()))
        return;
    QSharedPointer<CompareItem> entry(new CompareItem);
    entry->assign(card, experiment);
    m_model->appendItem(entry);
    emit added(int(experiment->exptype()));
}

void Compare::updateExperiment(const QSharedPointer<CardItem> &card,
                               const QSharedPointer<ExpItem> &experiment)
{
    if (!experiment || !contains(experiment->id()))
        return;
    // The entry is rebuilt from card and experiment and handed to editItem rather than changed in
    // place.
    QSharedPointer<CompareItem> entry(new CompareItem);
    entry->assign(card, experiment);
    m_model->editItem(entry);
}

bool Compare::containsAll(const QVector<QSharedPointer<ExpItem>> &experiments) const
{
    for (const QSharedPointer<ExpItem> &experiment : experiments)
        if (!experiment || !contains(experiment->id()))
            return false;
    return true;
}

bool Compare::canCompare(const QVector<QSharedPointer<ExpItem>> &experiments)
{
    // The store is looked up once. Without a store every non-empty list fails, while an empty list
    // still returns true.
    DownloadSource *store = ContentSourceManager::instance()->getDownloadSource(
        ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    for (const QSharedPointer<ExpItem> &experiment : experiments) {
        if (!isComparableType(experiment))
            return false;
        if (!store || !store->exists(experiment->id()))
            return false;
    }
    return true;
}

void Compare::removeAt(const QModelIndex &index)
{
    // Indices of any other model are ignored. A filter index is mapped to its source row, and that
    // row's id selects the item to remove.
    if (!index.isValid() || index.model() != m_filter)
        return;
    const QModelIndex source = m_filter->mapToSource(index);
    if (source.isValid())
        m_model->removeItem(m_model->getIdByRow(source.row()));
}

void Compare::setExpType(int type)
{
    // Setting the current type again emits nothing.
    if (type == expType())
        return;
    m_filter->setExpType(type);
    // The type is also kept as the filter's dynamic property "exptype".
    m_filter->setProperty("exptype", type);
    emit expTypefilterChanged(type);
}

void Compare::clear()
{
    m_model->clearItems();
}

void Compare::updateTableCompare()
{
    m_model->setIcon(IconCache::icon(QStringLiteral(":/images/icons/account.svg")));
}
