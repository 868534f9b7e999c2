#pragma once

#include <QWidget>

class JSONModel;
class JSONTableView;
class PagedNavigationWidget;
class QAction;
class QToolBar;
class QVBoxLayout;

// A web-service table with its paging bar underneath: Previous, the page numbers, Next and
// Refresh. After every list load the bar follows the model's page and onUpdateList tells the
// widget's users.
class JSONTableWidget : public QWidget
{
    Q_OBJECT

public:
    JSONTableWidget(JSONModel *model, JSONTableView *tableView, QWidget *parent = nullptr);
    ~JSONTableWidget() override;

    void updateNavigation();
    void setToolBarVisible(bool visible);
    void setRefreshVisible(bool visible);

    JSONTableView *tableView() const { return m_tableView; }
    QVBoxLayout *boxLayout() const { return m_layout; }
    QAction *previousAction() const { return m_previous; }
    QAction *nextAction() const { return m_next; }
    QAction *refreshAction() const { return m_refresh; }
    PagedNavigationWidget *pageStrip() const { return m_pages; }

signals:
    void onUpdateList();

private:
    QVBoxLayout *m_layout = nullptr;
    JSONTableView *m_tableView = nullptr;
    JSONModel *m_model = nullptr;
    QToolBar *m_toolBar = nullptr;
    QAction *m_previous = nullptr;
    QAction *m_next = nullptr;
    QAction *m_refresh = nullptr;
    PagedNavigationWidget *m_pages = nullptr;
};
