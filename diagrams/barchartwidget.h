#pragma once

#include <QFrame>
#include <QPixmap>
#include <QPointer>
#include <QVector>
#include <memory>

class BarChartWidgetPrivate;
class LegendWidget;

// A titled vertical bar chart: one bar per named value in its own chart colour, the value written
// above the bar (below it for a negative value), a zero line, and the selected bar outlined with
// its value in bold. An attached legend names the bars; its current row selects the bar.
class BarChartWidget : public QFrame
{
    Q_OBJECT

public:
    explicit BarChartWidget(QWidget *parent = nullptr);
    ~BarChartWidget() override;

    // Removes the bars and the legend's rows; does not repaint.
    void clear();
    // The new bar becomes the selected one.
    void addBar(const QString &name, double value, const QString &description = QString());
    // index -1 is the last bar; an index out of range changes nothing.
    void setBarValue(double value, int index = -1);
    void setTitle(const QString &title);
    QString title() const;
    // The values of the bars, in their order.
    QVector<double> barValues() const;
    void setPrecision(int decimals);
    // Widens the value range to round numbers.
    void setNiceRange(bool on);
    // Makes the value range reach 0.
    void setIncludeZero(bool on);

    // The legend is not owned.
    void setLegendWidget(LegendWidget *legend);
    void updateLegend();

    // The chart on white, 500 x 500 when a size is negative.
    QPixmap toPixmap(int width, int height) const;
    // False when the picture could not be written.
    bool saveImage(const QString &fileName, int width, int height, QString *error = nullptr) const;

public slots:
    void currentLegendRowChanged(int currentRow);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<LegendWidget> legend;
    std::unique_ptr<BarChartWidgetPrivate> d;
};
