/*
 * Builds and runs the filter and label menus of a labelled list from a LabelJSONModel. Each
 * accepted labels answer clears both menus, refills them with one entry per label, and passes the
 * labels on to the list model. Just before a menu opens, its check marks are reset: the filter
 * menu's from the model's filter, the label menu's from the labels of the selected rows. Choosing
 * a filter entry rewrites the model's filter from every checked entry and reloads the list.
 * Choosing a label entry sets that label on each selected record.
 */
#include "lists/ui/labelmenus.h"

#include "core/imageutils.h"
#include "lists/labeljsonmodel.h"
#include "lists/lfjsonmodel.h"
#include "lists/ui/jsontableview.h"
#include "widgets/guihelpers.h"

#include <QAction>
#include <QMenu>

LabelMenus::LabelMenus(LFJSONModel *model, LabelJSONModel *labels, JSONTableView *table,
                       QWidget *parent)
    : QObject(parent)
    , m_model(model)
    , m_labels(labels)
    , m_table(table)
    , m_filterMenu(new QMenu(parent))
    , m_labelMenu(new QMenu(parent))
{
    connect(m_labels, &JSONModel::endLoading, this, &LabelMenus::labelsLoaded);
    connect(m_filterMenu, &QMenu::aboutToShow, this, &LabelMenus::filterMenuAboutToShow);
    connect(m_labelMenu, &QMenu::aboutToShow, this, &LabelMenus::labelMenuAboutToShow);
}

LabelMenus::~LabelMenus() = default;

QAction *LabelMenus::addEntry(QMenu *menu, const QIcon &icon, const QString &text, int data,
                              bool checkable, void (LabelMenus::*slot)())
{
    QAction *action = menu->addAction(icon, text);
    action->setCheckable(checkable);
    action->setData(data);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void LabelMenus::labelsLoaded(bool isError, const QString &, JSONRequest::JSONRequestType rtype)
{
    // Error answers, Append, Get and Find answers, and any request kind ordered after Move leave
    // both menus as they are.
    if (isError || rtype == JSONRequest::Append || rtype == JSONRequest::Get
        || rtype == JSONRequest::Find || rtype > JSONRequest::Move)
        return;
    m_filterMenu->clear();
    addEntry(m_filterMenu, QIcon(), tr("All"), LFJSONModel::FilterAll, true,
             &LabelMenus::filterEntryTriggered);
    m_filterMenu->addSeparator();
    addEntry(m_filterMenu, QIcon(), tr("No label"), LFJSONModel::FilterNone, true,
             &LabelMenus::filterEntryTriggered);
    m_filterMenu->addSeparator();
    m_labelMenu->clear();
    const QVector<QSharedPointer<LabelItem>> labels = m_labels->labelItems();
    for (const QSharedPointer<LabelItem> &label : labels) {
        const QIcon swatch = colorSwatchIcon(label->color(), 16);
        addEntry(m_filterMenu, swatch, label->name(), label->id(), true,
                 &LabelMenus::filterEntryTriggered);
        addEntry(m_labelMenu, swatch, label->name(), label->id(), true,
                 &LabelMenus::labelEntryTriggered);
    }
    m_model->setLabels(labels);
    m_labelMenu->addSeparator();
    // The empty label carries data 0, so a selected row whose label id is 0 shows this entry
    // checked.
    addEntry(m_labelMenu, QIcon(), tr("Empty label"), 0, true, &LabelMenus::labelEntryTriggered);
    m_labelMenu->addSeparator();
    QAction *edit = m_labelMenu->addAction(tr("Edit labels..."));
    edit->setData(editLabelsData);
    connect(edit, &QAction::triggered, this, &LabelMenus::editLabelsRequested);
}

void LabelMenus::filterMenuAboutToShow()
{
    const QVector<int> filter = m_model->getLabelFilter();
    // A filter that holds FilterAll checks every entry that is not a separator, No label included.
    const bool all = filter.contains(LFJSONModel::FilterAll);
    for (QAction *action : m_filterMenu->actions()) {
        if (!action->isSeparator())
            action->setChecked(all || filter.contains(action->data().toInt()));
    }
}

void LabelMenus::filterEntryTriggered()
{
    auto *entry = qobject_cast<QAction *>(sender());
    if (!entry)
        return;
    // Unchecking All does nothing. Checking it calls removeLabelFilters(true) and returns without
    // calling refreshData here.
    if (entry->data().toInt() == LFJSONModel::FilterAll) {
        if (entry->isChecked())
            m_model->removeLabelFilters(true);
        return;
    }
    toggleExclusiveFilterAction(m_filterMenu, entry);
    // The filter is rebuilt from scratch out of every entry still checked after the toggle, and
    // then a single refreshData call loads the list.
    m_model->removeLabelFilters(false);
    for (QAction *action : m_filterMenu->actions()) {
        if (!action->isSeparator() && action->isChecked())
            m_model->appendLabelFilter(action->data().toInt(), false);
    }
    m_model->refreshData();
}

void LabelMenus::labelMenuAboutToShow()
{
    const QList<QAction *> entries = m_labelMenu->actions();
    for (QAction *action : entries)
        action->setChecked(false);
    // Every label carried by any selected row is checked, so a selection with two labels shows
    // both entries checked. The non-checkable Edit labels entry is never checked.
    for (int row : m_table->selectedRows()) {
        const int label = m_model->getRowLabelId(row);
        for (QAction *action : entries) {
            if (action->isCheckable() && action->data().toInt() == label)
                action->setChecked(true);
        }
    }
}

void LabelMenus::labelEntryTriggered()
{
    auto *entry = qobject_cast<QAction *>(sender());
    if (!entry)
        return;
    const int label = entry->data().toInt();
    // Each selected record gets its own setLabel call; with nothing selected, nothing happens.
    for (int id : m_table->selectedIds())
        m_model->setLabel(id, label);
}
