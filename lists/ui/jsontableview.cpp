#include "lists/ui/jsontableview.h"

#include "core/iconcache.h"
#include "core/imageutils.h"
#include "core/ui/thememanager.h"
#include "lists/jsonmodel.h"
#include "widgets/informationlabel.h"

#include <QHeaderView>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>

namespace {

// The note's teal and red, opaque and darkened in their own hues for its white text: a translucent
// fill over a light list could not carry white text.
const QColor loadingNoteFill = legibleColor(QColor(80, 171, 194), Qt::white);
const QColor errorNoteFill = legibleColor(QColor(214, 92, 79), Qt::white);

} // namespace

JSONTableView::JSONTableView(JSONModel *model, QWidget *parent)
    : QTableView(parent)
    , m_model(model)
{
    updateIcon();
    connect(ThemeManager::instance(), &ThemeManager::changed, this, &JSONTableView::updateIcon);

    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setSortingEnabled(true);
    setAlternatingRowColors(true);
    setIconSize(QSize(16, 16));
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setProperty("showSortIndicator", true);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(qMax(fontMetrics().height() + 6, 22));
    // Rows are one line high: a wrapped text would show its first words alone and elide the rest
    // ("Anna ..."), so a text that does not fit is elided at its end instead.
    setWordWrap(false);
    // Tab leaves the list for the next panel, as everywhere else; the arrows move within it.
    // (Tab moving the current row would also open whatever the next row shows.)
    setTabKeyNavigation(false);

    m_infoLabel = new InformationLabel(this);
    m_infoLabel->setType(InformationLabel::Custom);
    m_infoLabel->setPadding(10);
    m_infoLabel->setTextColor(Qt::white);
    m_infoLabel->setAlignment(Qt::AlignCenter);
    m_infoLabel->hide();
    // The note of an empty list keeps the hint look of its own colours, in either theme.
    m_emptyNote = new InformationLabel(this);
    m_emptyNote->setObjectName(QStringLiteral("emptyListNote"));
    m_emptyNote->setType(InformationLabel::Information);
    m_emptyNote->setPadding(10);
    m_emptyNote->hide();

    connect(m_model, &JSONModel::beginLoading, this, &JSONTableView::on_beginLoading);
    connect(m_model, &JSONModel::endLoading, this, &JSONTableView::on_endLoading);
    setModel(m_model);
    // The rows stay in view, and can be chosen, while a load of the same list is on its way (a
    // page size that follows a resize, a refresh): a row chosen then is newer than the one that
    // was current when the load began, and is the one selected again once it arrives.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (!m_choiceWhileLoading || !current.isValid())
                    return;
                m_selectRow = current.row();
                m_selectId = m_model->getIdByRow(current.row());
            });
}

JSONTableView::~JSONTableView() = default;

void JSONTableView::updateIcon()
{
    m_model->setIcon(IconCache::icon(QStringLiteral(":/images/icons/account.svg")));
    viewport()->update();
}

int JSONTableView::currentRow() const
{
    const QModelIndex index = selectionModel() ? selectionModel()->currentIndex() : QModelIndex();
    return index.isValid() ? index.row() : -1;
}

int JSONTableView::currentId() const
{
    const int row = currentRow();
    return row < 0 ? -1 : m_model->getIdByRow(row);
}

QVector<int> JSONTableView::selectedRows() const
{
    QVector<int> rows;
    if (!selectionModel())
        return rows;
    const QModelIndexList selected = selectionModel()->selectedRows(0);
    for (const QModelIndex &index : selected)
        rows.append(index.row());
    return rows;
}

QVector<int> JSONTableView::selectedIds() const
{
    QVector<int> ids;
    for (int row : selectedRows())
        ids.append(m_model->getIdByRow(row));
    return ids;
}

void JSONTableView::setRowHeight(int height)
{
    // The header keeps its rows no lower than its minimum, which the style derives from the
    // font: a lower row asked for lowers it.
    if (height < verticalHeader()->minimumSectionSize())
        verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
}

int JSONTableView::rowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

void JSONTableView::setMultiSelection(bool on)
{
    setSelectionMode(on ? ExtendedSelection : SingleSelection);
}

void JSONTableView::selectRow(int row)
{
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    const QHeaderView *header = horizontalHeader();
    int column = 0;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical)) {
            column = logical;
            break;
        }
    }
    // A table that selects nothing only moves its current row.
    const QItemSelectionModel::SelectionFlags flags = selectionMode() == NoSelection
        ? QItemSelectionModel::NoUpdate
        : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    selectionModel()->setCurrentIndex(model()->index(row, column), flags);
}

void JSONTableView::reloadFirstPage()
{
    m_firstPage = true;
    m_model->setPageNum(1, false);
    m_model->refreshData();
}

void JSONTableView::setDragDrop(bool enabled, QAbstractItemView::DragDropMode mode)
{
    setDragEnabled(enabled);
    setDragDropMode(mode);
}

QString JSONTableView::emptyListNote() const
{
    return QString();
}

void JSONTableView::showEmptyNote(const QString &text)
{
    if (text.isEmpty()) {
        m_emptyNote->hide();
        return;
    }
    m_emptyNote->setText(text);
    placeLabel(m_emptyNote);
    m_emptyNote->show();
    m_emptyNote->raise();
}

void JSONTableView::on_beginLoading()
{
    m_emptyNote->hide();
    m_infoLabel->setCustomColors(loadingNoteFill, Qt::transparent);
    m_infoLabel->setText(tr("Please wait..."));
    placeLabel(m_infoLabel);
    m_infoLabel->show();
    // A first page starts the list afresh: it selects its first row whatever was chosen before.
    m_choiceWhileLoading = !m_firstPage;
    m_selectRow = currentRow();
    if (m_selectRow < 0 || m_firstPage) {
        m_firstPage = false;
        m_selectId = -1;
        m_selectRow = -1;
    } else {
        m_selectId = m_model->getIdByRow(m_selectRow);
    }
}

void JSONTableView::on_endLoading(bool isError, const QString &errorString,
                                  JSONRequest::JSONRequestType rtype)
{
    m_choiceWhileLoading = false;
    m_emptyNote->hide();
    if (isError) {
        m_infoLabel->setCustomColors(errorNoteFill, Qt::transparent);
        m_infoLabel->setText(errorString);
        placeLabel(m_infoLabel);
        return;
    }
    const int rows = m_model->rowCount();
    if (rows <= 0) {
        m_selectId = -1;
        m_selectRow = -1;
        m_infoLabel->hide();
        if (m_model->getPageNum() > m_model->getTotalPages()) {
            m_model->decPage();
        } else if (m_model->getTotalRecords() > 0 && !m_emptyPageRetried) {
            m_emptyPageRetried = true;
            m_model->refreshData();
        } else if (m_model->getTotalRecords() <= 0) {
            showEmptyNote(emptyListNote());
        }
        return;
    }
    m_emptyPageRetried = false;
    if (!m_model->getFindFieldValue().isEmpty()
        && (rtype == JSONRequest::List || rtype == JSONRequest::ListAppend
            || rtype == JSONRequest::Find)) {
        const int id = m_model->getIdByFindValue();
        if (id != -1) {
            m_selectId = id;
            m_model->setFindFieldValue(QString());
        }
    }
    int row = m_selectId >= 0 ? m_model->getRowById(m_selectId) : -1;
    if (row < 0)
        row = m_selectRow >= 0 ? m_selectRow : 0;
    if (row >= rows)
        row = rows - 1;
    m_selectRow = row;
    selectRow(row);
    m_infoLabel->hide();
}

void JSONTableView::numLinesApplied() { }

void JSONTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    if (!isEnabled())
        return;
    placeLabel(m_infoLabel);
    placeLabel(m_emptyNote);
    if (m_pageSizePending)
        return;
    m_pageSizePending = true;
    // Bound to the model: the step is dropped with it.
    QPointer<JSONTableView> view(this);
    QTimer::singleShot(pageSizeDelayMs, m_model, [view] {
        if (view)
            view->updateNumLines();
    });
}

void JSONTableView::updateNumLines()
{
    const int height = rowHeight();
    const int viewHeight = viewport()->height();
    const int rows = height > 0 ? viewHeight / height : 0;
    // A view lower than one row (a small or scaled screen, a squeezed splitter) still lists a
    // page of one: without a page size the model never loads, and the list would stay empty.
    if (viewHeight > 0 && viewport()->width() >= 1) {
        m_model->setNumLines(qMax(1, rows));
        numLinesApplied();
    }
    m_pageSizePending = false;
}

void JSONTableView::placeLabel(InformationLabel *label)
{
    // The note keeps the width its text asks for up to the list's own width, where its words
    // wrap onto more lines: a narrow list (the card list) cut a long wait or error text at both
    // ends.
    const int margin = 4;
    const int widest = qMax(1, width() - 2 * margin);
    QSize size = label->sizeHint();
    if (size.width() > widest)
        size = QSize(widest, label->heightForWidth(widest));
    label->resize(size);
    label->move((width() - label->width()) / 2, (height() - label->height()) / 2);
}
