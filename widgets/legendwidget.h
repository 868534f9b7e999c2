#pragma once

#include <QListView>

class QStandardItemModel;

// The legend list beside a chart: one row per chart entry with its colour square, name and the
// experiment's comment below it. Selecting a row selects the chart's entry through
// currentRowChanged.
class LegendWidget : public QListView
{
    Q_OBJECT

public:
    enum Role { legendColorRole = Qt::UserRole + 1, legendCommentRole = Qt::UserRole + 2 };

    explicit LegendWidget(QWidget *parent = nullptr);

    void clear();
    void addItem(const QColor &colour, const QString &name, const QString &comment);
    int rowCount() const;
    // -1 when no row is current.
    int currentRow() const;
    // Makes the row current and selected; nothing for a row that does not exist.
    void setCurrentRow(int row);
    void copyItemsFrom(const LegendWidget *other);
    // 16 pixels per row, plus each comment's height at the width when comments count.
    int contentHeight(int width, bool countComments) const;
    QStandardItemModel *legendModel() const { return m_model; }
    // Wide enough for every row's lead beside its colour square, so that however narrow the side
    // panel is made the rows can be told apart: a name is cut after its lead at the earliest, and
    // its tool tip holds it whole.
    QSize minimumSizeHint() const override;
    // What a row shows at the least: its text up to the first " - ", which for an experiment is
    // its date and time before the person's name; the whole text when it has none.
    static QString rowLead(const QString &text);

signals:
    void currentRowChanged(int currentrow);

public slots:
    void emitCurrentItemChanged(const QModelIndex &current, const QModelIndex &previous);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QStandardItemModel *m_model;
};
