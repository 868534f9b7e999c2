/*
 * Builds the compare panel that sits beside an experiment list: a top row (Add, type box, Clear
 * all, Compare), a note shown only for full scans, and a table over the shared Compare list's
 * filter model. The type box drives the shared filter through Compare::setExpType, and Compare's
 * signals keep the panel in step: row counts enable the buttons, and filter changes or additions
 * of another type reselect the box. On each resize the top row is laid out left to right when its
 * controls fit, and stacked otherwise. Enter on a focused tool button clicks it.
 */
#include "compare/ui/comparelistwindow.h"

#include "compare/compare.h"
#include "compare/comparefiltermodel.h"
#include "compare/ui/deletebuttondelegate.h"
#include "core/iconcache.h"
#include "core/ui/thememanager.h"
#include "data/iconsource.h"
#include "lists/comparemodel.h"
#include "lists/exptypesmodel.h"
#include "widgets/guihelpers.h"
#include "widgets/nofocusdelegate.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Columns of the filter model as the table reads them. Id, Type, Dt and Itype are hidden, with Dt
// as the sort key. Name and Created stretch, and clicks on Delete remove the row.
enum Column {
    IdColumn = 0,
    NameColumn,
    CreatedColumn,
    TypeColumn,
    DeleteColumn,
    DtColumn,
    ItypeColumn
};

// The object name also serves connectSlotsByName: "CompareButton" reaches
// on_CompareButton_clicked. The "class" property is a dynamic property that style sheets can
// select on.
QToolButton *makeButton(QWidget *parent, const char *name, const QString &text,
                        const QString &styleClass)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setProperty("class", styleClass);
    return button;
}

} // namespace

CompareListWindow::CompareListWindow(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("CompareListWindow"));
    // Only a starting size; leastWidth and resizeEvent decide how the contents fit.
    resize(402, 300);
    setWindowTitle(tr("Compare"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    // Only the right side has a margin, 8 pixels. leastWidth and resizeEvent subtract these
    // margins before measuring the top row.
    layout->setContentsMargins(0, 0, 8, 0);

    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("SelectExpTopWidget"));
    top->setMaximumWidth(700);
    auto *row = new QHBoxLayout(top);
    // Kept so that resizeEvent can switch the row's direction and topRowWidth can read its
    // spacing.
    m_row = row;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(4);
    row->setContentsMargins(0, 0, 0, 0);
    m_add = makeButton(top, "AddButton", tr("Add"), QStringLiteral("btn-success"));
    m_add->setIcon(IconCache::icon(QStringLiteral(":/images/icons/scale-balance.svg")));
    m_add->setIconSize(QSize(16, 16));
    m_add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_types = new QComboBox(top);
    m_types->setObjectName(QStringLiteral("ExpTypeComboBox"));
    m_types->setMinimumWidth(170);
    m_clearAll = makeButton(top, "ClearAllButton", tr("Clear all"), QStringLiteral("btn-warning"));
    m_compare = makeButton(top, "CompareButton", tr("Compare"), QStringLiteral("btn-info"));
    row->addWidget(m_add);
    row->addStretch();
    // The stretch just added is the row's last item. Its spacer is kept so that resizeEvent can
    // shrink it to nothing when the row stacks. There are two such spacers: after Add and after
    // Clear all.
    m_spacers.append(row->itemAt(row->count() - 1)->spacerItem());
    row->addWidget(m_types);
    row->addWidget(m_clearAll);
    row->addStretch();
    m_spacers.append(row->itemAt(row->count() - 1)->spacerItem());
    row->addWidget(m_compare);
    layout->addWidget(top);

    // Shown only while the chosen type is a full scan (see the constructor's end and
    // on_ExpTypeComboBox_currentIndexChanged).
    m_info = new QLabel(tr("By comparing three consecutive scans, you get additional information "
                           "with an analysis of the psycho-emotional state."),
                        this);
    m_info->setObjectName(QStringLiteral("CompareInfoLabel"));
    m_info->setWordWrap(true);
    layout->addWidget(m_info);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableView"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setIconSize(QSize(16, 16));
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setShowGrid(true);
    m_table->setSortingEnabled(true);
    // The list is one stop of the Tab chain, and the arrows move within it: Tab moving from cell
    // to cell, hidden columns among them, kept the keys in the list with nothing changing.
    m_table->setTabKeyNavigation(false);
    m_table->horizontalHeader()->setVisible(false);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->verticalHeader()->setVisible(false);
    layout->addWidget(m_table);

    setAutoFillBackground(true);
    // Both stay off until compareNumRowsChanged reports rows.
    m_compare->setEnabled(false);
    m_clearAll->setEnabled(false);

    Compare *list = Compare::instance();
    // Clear all goes straight to the shared list with no question, unlike the per-row delete,
    // which asks.
    connect(m_clearAll, &QToolButton::clicked, list, &Compare::clear);
    // The person icon is made again from its file after every theme change.
    connect(ThemeManager::instance(), &ThemeManager::changed, list, &Compare::updateTableCompare,
            Qt::UniqueConnection);

    // All panels show the same filter model, so a filter set from one panel shows in every table.
    m_table->setModel(list->filterModel());
    for (int column : { IdColumn, TypeColumn, DtColumn, ItypeColumn })
        m_table->setColumnHidden(column, true);
    // Rows are in ascending order of the hidden Dt column.
    m_table->sortByColumn(DtColumn, Qt::AscendingOrder);
    // One delegate instance serves both the Name and Created columns.
    auto *names = new NoFocusDelegate(this, false);
    m_table->setItemDelegateForColumn(NameColumn, names);
    m_table->setItemDelegateForColumn(CreatedColumn, names);
    // The delegate only draws the icon; the click is handled in on_tableView_clicked.
    m_table->setItemDelegateForColumn(
        DeleteColumn, new DeleteButtonDelegate(QStringLiteral(":/images/icons/delete.svg"), this));
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(CreatedColumn, QHeaderView::Stretch);
    // The delete column keeps 20 pixels, and Name and Created share the rest of the width.
    header->setSectionResizeMode(DeleteColumn, QHeaderView::Fixed);
    header->resizeSection(DeleteColumn, 20);
    // Row height is the font height plus 6, at least 22. A 14-pixel font gives max(20, 22) = 22; a
    // 20-pixel font gives 26.
    m_table->verticalHeader()->setDefaultSectionSize(std::max(fontMetrics().height() + 6, 22));

    m_table->setDragEnabled(true);
    m_table->setAcceptDrops(true);
    m_table->setDropIndicatorShown(true);
    // Rows can be dropped onto the list but not dragged out of it. What a drop does is up to the
    // model.
    m_table->setDragDropMode(QAbstractItemView::DropOnly);

    // The combo is filled before connectSlotsByName, so selecting its first item while filling
    // does not reach on_ExpTypeComboBox_currentIndexChanged. The shared filter is therefore set by
    // hand below.
    fillTypes();
    QMetaObject::connectSlotsByName(this);
    // With items present the index is already 0, so this emits nothing.
    m_types->setCurrentIndex(0);
    // With no types at all, the shared filter keeps whatever it had.
    if (m_types->count() > 0) {
        list->setExpType(m_types->itemData(0).toInt());
        m_info->setVisible(m_types->itemData(0).toInt() == ExperimentTypes::FULL_SCAN);
    }

    connect(list, &Compare::numRowsChanged, this, &CompareListWindow::compareNumRowsChanged);
    connect(list, &Compare::expTypefilterChanged, this, &CompareListWindow::setExpTypeFilter);
    connect(list, &Compare::added, this, &CompareListWindow::added);
    // Add only emits addClicked; the owner adds the experiment list's selected experiments.
    connect(m_add, &QToolButton::clicked, this, &CompareListWindow::addClicked);
}

CompareListWindow::~CompareListWindow() = default;

// Item data is the numeric experiment type, which typeIndex and the slots read back. When the
// types model has no rows, four fixed types are offered instead, with icons from IconSource and
// names still taken from the model's getExpName.
void CompareListWindow::fillTypes()
{
    const ExpTypesModel *types = ExpTypesModel::instance();
    if (types->rowCount() == 0) {
        for (ExperimentTypes::Type type :
             { ExperimentTypes::FULL_SCAN, ExperimentTypes::ENVIRONMENT_SCAN,
               ExperimentTypes::STRESSTEST_SCAN, ExperimentTypes::ONEFINGER_SCAN })
            m_types->addItem(IconSource::instance()->icon(type), types->getExpName(type),
                             int(type));
        return;
    }
    for (int row = 0; row < types->rowCount(); ++row) {
        const QModelIndex index = types->index(row);
        m_types->addItem(types->data(index, ExpTypesModel::IconRole).value<QIcon>(),
                         types->data(index, Qt::DisplayRole).toString(),
                         types->data(index, ExpTypesModel::TypeRole).toInt());
    }
}

int CompareListWindow::typeIndex(int type) const
{
    // Linear scan; the first item with matching data wins.
    for (int i = 0; i < m_types->count(); ++i)
        if (m_types->itemData(i).toInt() == type)
            return i;
    return -1;
}

void CompareListWindow::setAddButtonEnabled(bool enabled)
{
    // Focus must move before the button is disabled. Once disabled, Qt would already have passed
    // the keys on to the next widget in the chain, the type box.
    if (!enabled && m_add->hasFocus())
        focusList();
    m_add->setEnabled(enabled);
}

void CompareListWindow::focusList()
{
    m_table->setFocus(Qt::OtherFocusReason);
}

void CompareListWindow::keyPressEvent(QKeyEvent *event)
{
    // A tool button takes Space alone; the keys that a button leaves come here.
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !(event->modifiers() & ~Qt::KeypadModifier);
    QToolButton *button = nullptr;
    // At most one widget has focus, so at most one button matches.
    for (QToolButton *each : { m_add, m_clearAll, m_compare })
        if (each->hasFocus())
            button = each;
    // A disabled button is never clicked. Any other key, or Enter on another widget, goes on to
    // QFrame.
    if (enter && button && button->isEnabled()) {
        button->click();
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}

bool CompareListWindow::isAddButtonEnabled() const
{
    return m_add->isEnabled();
}

// Each control's least width is the larger of its minimum size hint and its minimum width; the
// type box's minimum width is 170. Side by side, the widths add up along with three gaps of the
// row's spacing. Stacked, only the widest counts. For example, widths 60, 170, 70 and 75 with
// spacing 4 give 375 + 12 = 387 side by side and 170 stacked. The spacers add nothing.
int CompareListWindow::topRowWidth(bool sideBySide) const
{
    const QList<QWidget *> controls = { m_add, m_types, m_clearAll, m_compare };
    int width = sideBySide ? m_row->spacing() * (controls.size() - 1) : 0;
    for (const QWidget *control : controls) {
        const int least = qMax(control->minimumSizeHint().width(), control->minimumWidth());
        width = sideBySide ? width + least : qMax(width, least);
    }
    return width;
}

int CompareListWindow::leastWidth() const
{
    // The 0 and 8 pixel side margins, plus the wider of the stacked top row and the table's
    // minimum.
    const QMargins margins = layout()->contentsMargins();
    return margins.left() + margins.right()
        + qMax(topRowWidth(false), m_table->minimumSizeHint().width());
}

void CompareListWindow::resizeEvent(QResizeEvent *event)
{
    // A panel narrowed to leave the result beside it its room stacks the top row's controls.
    const QMargins margins = layout()->contentsMargins();
    // With the margins 0 and 8 and a side-by-side width of 387, a 400-pixel panel has 392 of room
    // and keeps the row flat, while a 390-pixel panel has 382 and stacks.
    const int room = event->size().width() - margins.left() - margins.right();
    const bool sideBySide = room >= topRowWidth(true);
    m_row->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // The spacers part the controls across the row; below one another they keep no room.
    for (QSpacerItem *spacer : qAsConst(m_spacers))
        spacer->changeSize(0, 0, sideBySide ? QSizePolicy::Expanding : QSizePolicy::Minimum,
                           sideBySide ? QSizePolicy::Minimum : QSizePolicy::Fixed);
    // changeSize alone does not tell the layout, so the cached geometry is dropped by hand.
    m_row->invalidate();
    QFrame::resizeEvent(event);
}

// Follows a filter change made elsewhere, for example in another panel. The early return avoids
// reselecting the current type, which would call setExpType again through the index slot. A type
// that is not in the box leaves it as it is.
void CompareListWindow::setExpTypeFilter(int type)
{
    if (m_types->currentData().toInt() == type)
        return;
    const int index = typeIndex(type);
    if (index >= 0)
        m_types->setCurrentIndex(index);
}

// When the added experiment's type differs from the filter, the box switches to that type. Through
// on_ExpTypeComboBox_currentIndexChanged this sets the filter, so the new rows show. A type not in
// the box changes nothing.
void CompareListWindow::added(int exptype)
{
    if (exptype == Compare::instance()->expType())
        return;
    const int index = typeIndex(exptype);
    if (index >= 0)
        m_types->setCurrentIndex(index);
}

void CompareListWindow::compareNumRowsChanged()
{
    const Compare *list = Compare::instance();
    // Compare needs at least two rows of the current type. Clear all needs one row of any type.
    m_compare->setEnabled(list->filterModel()->rowCount() > 1);
    m_clearAll->setEnabled(list->count() > 0);
}

void CompareListWindow::on_ExpTypeComboBox_currentIndexChanged(int index)
{
    // The item data is read back as the type, and setExpType spreads it to every panel through
    // expTypefilterChanged.
    const int type = m_types->itemData(index).toInt();
    Compare::instance()->setExpType(type);
    m_info->setVisible(type == ExperimentTypes::FULL_SCAN);
}

void CompareListWindow::on_CompareButton_clicked()
{
    // The comparison runs on the type shown in the box; the owner handles the signal.
    emit compare(m_types->currentData().toInt());
}

void CompareListWindow::on_tableView_clicked(const QModelIndex &index)
{
    // Clicks on the name or date cells only select the row.
    if (!index.isValid() || index.column() != DeleteColumn)
        return;
    if (askYesNo(this, tr("Question"), tr("Remove from compare ?")))
        Compare::instance()->removeAt(index);
}
