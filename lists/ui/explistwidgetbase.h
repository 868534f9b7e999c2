#pragma once

#include "lists/jsonrequest.h"

#include <QAbstractItemView>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class CardItem;
class ExpItem;
class ExpListContainer;
class ExpModel;
class JSONTableView;
class JSONTableWidget;
class QAction;

// The base of the three experiment list panels (a card's experiments, the last and the received
// scans): each owns its model, table, paging bar and container, turns the model's finished
// requests into two coarse signals and tells when the user wants to compare.
class ExpListWidgetBase : public QWidget
{
    Q_OBJECT

public:
    explicit ExpListWidgetBase(QWidget *parent = nullptr);
    ~ExpListWidgetBase() override;

    ExpListContainer *container() const { return m_container; }
    ExpModel *model() const { return m_model; }
    JSONTableView *table() const { return m_table; }
    JSONTableWidget *tableWidget() const { return m_tableWidget; }

    void refresh();
    // The current experiment left the compare list: it may be compared again.
    void compareRowRemoved(int id);
    void setDragDrop(bool enabled, QAbstractItemView::DragDropMode mode);
    void moveExperiment(int expId, int destCardId);
    void setNotesVisible(bool visible);

signals:
    void compareClicked(QAction *action, QSharedPointer<CardItem> citem,
                        QVector<QSharedPointer<ExpItem>> expitems);
    void dataChanged();
    void listChanged();

public slots:
    void endLoading(bool isError, const QString &errorString, JSONRequest::JSONRequestType rtype);

protected:
    // Steps common to the panels, once the subclass has made its model and table.
    void setUp(const QString &title, ExpModel *model, JSONTableView *table);
    // Builds the paging bar and the container over the model and table set up before.
    void finishSetUp();
    QSharedPointer<ExpItem> firstSelected() const;

    ExpListContainer *m_container = nullptr;
    ExpModel *m_model = nullptr;
    JSONTableView *m_table = nullptr;
    JSONTableWidget *m_tableWidget = nullptr;
};
