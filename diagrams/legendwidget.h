#pragma once

#include <QListView>

class QStandardItemModel;

// The legend beside a chart: one row per chart entry with a colour square, the entry's name and
// its comment. Selecting a row tells the chart which entry is current.
class LegendWidget : public QListView
{
    Q_OBJECT

public:
    enum Role { legendColorRole = Qt::UserRole + 1, legendCommentRole = Qt::UserRole + 2 };

    explicit LegendWidget(QWidget *parent = nullptr);

    void clear();
    void addItem(const QColor &color, const QString &name, const QString &comment);
    int currentRow() const;
    void setCurrentRow(int row);
    int rowCount() const;

signals:
    void currentRowChanged(int currentrow);

private slots:
    void emitCurrentItemChanged(const QModelIndex &current, const QModelIndex &previous);

private:
    QStandardItemModel *m_model;
};
