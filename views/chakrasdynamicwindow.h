#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

class ExperimentPropertyModel;
class OverlayWidget;
class QPlotPointsArrayVertical;
class QPlotSymbolicAxis;
class QPlotWidget;

namespace Ui {
class ChakrasDynamicWindow;
}

// How the asymmetry of each of the seven chakras changed over the last ten full scans of a card:
// one column per chakra, the asymmetry running from -100 to 100 across five coloured zones, one
// row per scan labelled with its time (newest at the top). The values are fetched through an
// ExperimentPropertyModel; a cover shows while they load and tells a failure. A top-level window
// that deletes itself when closed.
class ChakrasDynamicWindow : public QWidget
{
    Q_OBJECT

public:
    // Where an asymmetry stands on the value axis, and the label written at its point.
    struct Point
    {
        double value;
        int label;
    };
    static Point pointOf(double asymmetry);

    // centers: the columns are named after the nervous centres rather than the chakras.
    ChakrasDynamicWindow(int cardId, bool centers, QWidget *parent = nullptr);
    ~ChakrasDynamicWindow() override;

    ExperimentPropertyModel *model() const { return m_model; }
    OverlayWidget *overlay() const { return m_overlay; }
    QPlotWidget *plot(int chakra) const { return m_plots.value(chakra); }
    QPlotSymbolicAxis *dateAxis(int chakra) const { return m_dateAxes.value(chakra); }
    QPlotPointsArrayVertical *series(int chakra) const { return m_series.value(chakra); }

public slots:
    void loadingChanged();
    void errorChanged();

private slots:
    void on_MoveLeftButton_clicked();
    void on_MoveRightButton_clicked();

private:
    void addColumn(int chakra, bool centers, const QStringList &dates);
    void refresh();

    std::unique_ptr<Ui::ChakrasDynamicWindow> ui;
    OverlayWidget *m_overlay = nullptr;
    ExperimentPropertyModel *m_model = nullptr;
    QVector<QPlotWidget *> m_plots;
    QVector<QPlotSymbolicAxis *> m_dateAxes;
    QVector<QPlotPointsArrayVertical *> m_series;
};
