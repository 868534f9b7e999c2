#pragma once

#include "compare/ui/areastatistics.h"
#include "compare/ui/plotnavigator.h"
#include "core/valuetable.h"

#include <QColor>
#include <QDialog>

#include <functional>

class MultiPlotWidget;
class QAction;
class QPainter;
class QPlotWidget;
class QPrinter;
class QScrollBar;
class QToolBar;

// The modal "Statistics" window of time series. It shows a copy of the opener's plots; the user
// labels the beginnings and ends of areas, and Calculate opens a print preview with, per series,
// a page per plot (the areas' means and the p-values of the tests against the stretch before
// each area) and a page with the activity level of the environment. The preview exports the
// table it painted last as CSV or XLSX. Labels set here reach the opener only through
// plotWidget() after exec, when the window reports itself modified.
class MonStatwindow : public QDialog
{
    Q_OBJECT

public:
    using ColorFunction = std::function<QColor(double)>;

    explicit MonStatwindow(QWidget *parent = nullptr);
    ~MonStatwindow() override;

    // Copies the source's plots, series and labels (both stacks must have the standard plots),
    // takes over which plots it shows, and pads every series to the longest one.
    void setPlots(MultiPlotWidget *source);
    // The same for a meditation window's stack: adds the meditation plots first, reads the view
    // settings of "plots" and leaves the series as they are.
    void setMeditationPlots(MultiPlotWidget *source);
    // Removes every label, so that the statistics start without areas.
    void clearLabels();
    MultiPlotWidget *plotWidget() const { return m_plots; }
    // The table of the report painted last, which Export writes.
    const ValueTable &statisticsTable() const { return m_table; }

    // Paints the pages of one series and fills its table; an empty name is not drawn.
    void paintSeriesReport(QPrinter *printer, QPainter *painter, int seriesIndex, ValueTable &table,
                           const QString &name);
    static QPlotWidget *createMeanChart(const QString &title, const QString &valueTitle,
                                        const QVector<AreaStatistics> &areas);
    // Charts the deviations; with a colour function each bar takes the colour of its value.
    static QPlotWidget *createValueChart(const QString &title, const QString &valueTitle,
                                         const QVector<AreaStatistics> &areas,
                                         const ColorFunction &colors);
    // Paints a table column by column from (x, y), folding the columns that pass the right limit
    // into a block below while a whole block fits above the lower limit, else onto a new page.
    // texts are row after row; cells past the colours' end have no fill and black text. Returns
    // the rectangle of the cells painted on the last page.
    static QRect paintTable(QPainter *painter, QPrinter *printer, int x, int y, int right,
                            int lower, const QStringList &texts,
                            const QVector<QPair<QColor, QColor>> &colors, const QColor &grid,
                            int rows, int columns);

public slots:
    void on_actionEdit_labels_triggered();
    void on_actionZoomIn_triggered();
    void on_actionZoomOut_triggered();
    void on_actionTo_begin_triggered();
    void on_actionTo_end_triggered();
    void on_actionPrevious_triggered();
    void on_actionNext_triggered();
    void on_actionZoomInVertical_triggered();
    void on_actionZoomOutVertical_triggered();
    void on_SB_valueChanged(int value);
    void updateScrollBar(int positionx, int positiony, int totalwidth, int pagewidth);
    void rightClicked(int index);
    void on_actionCalculate_triggered();
    void paintRequested(QPrinter *printer);
    void onExport();

private:
    void updateActions();
    void updateCalculate();
    void takePlots(MultiPlotWidget *source, bool readSettings);
    // Writes the labels of the points by index into every series of every plot.
    void applyLabels(const PlotPoints &points);
    QString plainTitle() const;

    QToolBar *m_toolBar;
    QScrollBar *m_scrollBar;
    MultiPlotWidget *m_plots;
    PlotNavigator m_navigator;
    QAction *m_calculate;
    QAction *m_editLabels;
    ValueTable m_table;
};
