#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <memory>

class BallChartPrivate;
class DataFile;
class LegendWidget;
struct RadarSeries;

// Rows of balls over a value scale: each row is one measure (with an optional icon at its left),
// each item puts one ball per row at its value. The selected item's balls are filled and carry
// their values; the others are outlines. A value's place grows with the 1.3th power of its share
// of the range.
class BallChart : public QWidget
{
    Q_OBJECT

public:
    explicit BallChart(QWidget *parent = nullptr);
    ~BallChart() override;

    // The copy becomes the selected item.
    void addItem(const RadarSeries &item);
    // Removes every item and the legend's rows.
    void clear();
    bool isEmpty() const;
    // The experiment's six lifestyle scores as a new, selected item; false when not loaded.
    bool addExperiment(const DataFile *dataFile, const QString &name);
    // Keeps the row's icon for the theme; returns the largest icon width and height so far.
    QSize setRowIcon(int row, const QPixmap &pixmap, bool dark);

    QString unit() const;
    void setUnit(const QString &unit);
    int rowCount() const;
    void setRowCount(int count);
    int selectedIndex() const;
    double minimum() const;
    void setMinimum(double value);
    double maximum() const;
    void setMaximum(double value);
    double step() const;
    void setStep(double value);
    int decimals() const;
    void setDecimals(int value);

    // The legend is not owned.
    void setLegendWidget(LegendWidget *legend);
    LegendWidget *legendWidget() const;
    void updateLegend();

    // The chart on white in the light theme, 900 x 650 when a size is negative; with the legend
    // asked for and attached, its picture joined to the right.
    QPixmap toPixmap(int width, int height, double scale, bool wrappedLegend,
                     bool withLegend) const;
    bool saveImage(const QString &fileName, int width, int height, bool wrappedLegend,
                   bool withLegend, QString *error = nullptr) const;

    BallChartPrivate *chart() const { return d.get(); }

public slots:
    void currentLegendRowChanged(int currentrow);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<BallChartPrivate> d;
    QPointer<LegendWidget> m_legend;
};

// A new ball chart in the container's layout, beside a legend when asked for.
BallChart *createBallChart(QWidget *container, bool withLegend);
