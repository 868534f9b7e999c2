/*
 * Stacks a JSONTableView over a fixed tool bar holding Previous, the page strip, Next and Refresh,
 * and ties each control to the shared JSONModel. Previous and Next call decPage and incPage, a
 * picked page goes to setPageNum, and Refresh calls refreshData. Every List or ListAppend answer
 * runs updateNavigation, which reads the model's page and total back into the bar and emits
 * onUpdateList.
 */
#include "lists/ui/jsontablewidget.h"

#include "core/iconcache.h"
#include "lists/jsonmodel.h"
#include "lists/ui/jsontableview.h"
#include "widgets/guihelpers.h"
#include "widgets/pagednavigationwidget.h"
#include "widgets/toolbaricons.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

JSONTableWidget::JSONTableWidget(JSONModel *model, JSONTableView *tableView, QWidget *parent)
    : QWidget(parent)
    , m_tableView(tableView)
    , m_model(model)
{
    m_layout = new QVBoxLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // Only List and ListAppend answers refresh the bar, and error answers of those kinds do too,
    // because the error flag is ignored here.
    connect(m_model, &JSONModel::endLoading, this,
            [this](bool, const QString &, JSONRequest::JSONRequestType rtype) {
                if (rtype == JSONRequest::List || rtype == JSONRequest::ListAppend)
                    updateNavigation();
            });
    m_layout->addWidget(m_tableView);

    m_toolBar = new QToolBar(this);
    m_toolBar->setAutoFillBackground(false);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setIconSize(toolBarIconSize());
    m_toolBar->setProperty("class", QStringLiteral("notop_border"));
    m_layout->addWidget(m_toolBar);

    m_previous = new QAction(IconCache::icon(QStringLiteral(":/images/icons/skip-previous.svg")),
                             tr("Previous"), this);
    m_previous->setToolTip(tr("Previous"));
    connect(m_previous, &QAction::triggered, m_model, &JSONModel::decPage);
    addToolBarAction(m_toolBar, m_previous, QStringLiteral("right_border"), Qt::ToolButtonIconOnly);

    m_pages = new PagedNavigationWidget(this);
    m_pages->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The lambda runs with the model as its context object, so Qt drops the connection when the
    // model is destroyed.
    connect(m_pages, &PagedNavigationWidget::pageSelected, m_model,
            [this](int num) { m_model->setPageNum(num, true); });
    m_toolBar->addWidget(m_pages);

    m_next = new QAction(IconCache::icon(QStringLiteral(":/images/icons/skip-next.svg")),
                         tr("Next"), this);
    m_next->setToolTip(tr("Next"));
    connect(m_next, &QAction::triggered, m_model, &JSONModel::incPage);
    addToolBarAction(m_toolBar, m_next, QStringLiteral("left_border"), Qt::ToolButtonIconOnly);

    m_refresh = new QAction(IconCache::icon(QStringLiteral(":/images/icons/refresh.svg")),
                            tr("Refresh"), this);
    m_refresh->setToolTip(tr("Refresh"));
    connect(m_refresh, &QAction::triggered, m_model, &JSONModel::refreshData);
    addToolBarAction(m_toolBar, m_refresh, QStringLiteral("left_border"), Qt::ToolButtonIconOnly);

    setLayout(m_layout);
    // Run once here so the buttons and strip match the model before its first list answer arrives.
    updateNavigation();
}

JSONTableWidget::~JSONTableWidget() = default;

void JSONTableWidget::updateNavigation()
{
    const int page = m_model->getPageNum();
    const int total = m_model->getTotalPages();
    // With page 1 of 1, or a model that reports 0 pages, both Previous and Next end up disabled.
    // With page 3 of 5 both are enabled.
    m_previous->setEnabled(page > 1);
    m_next->setEnabled(page < total);
    m_refresh->setEnabled(true);
    m_pages->setPages(total, page);
    emit onUpdateList();
}

void JSONTableWidget::setToolBarVisible(bool visible)
{
    m_toolBar->setVisible(visible);
}

void JSONTableWidget::setRefreshVisible(bool visible)
{
    m_refresh->setVisible(visible);
}
