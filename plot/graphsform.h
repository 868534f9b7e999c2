#pragma once

#include <QWidget>

class MultiPlotWidget;
class QToolButton;

// The plots of a running environment scan on the whole screen: takes over the capture page's
// stack, receives every further sample and widens its time scale as the scan grows longer. "Back"
// closes and deletes it; nothing is written back to the page.
class GraphsForm : public QWidget
{
    Q_OBJECT

public:
    explicit GraphsForm(MultiPlotWidget *source, QWidget *parent = nullptr);

    // The horizontal zoom for a scan that has run this many seconds; 0 leaves the zoom alone.
    static int zoomForDuration(int seconds);

    MultiPlotWidget *plots() const { return m_plots; }
    QToolButton *backButton() const { return m_backButton; }

public slots:
    void environmentValuesReceived(int area, double midIntensity, uint time, bool refresh);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *m_backButton;
    MultiPlotWidget *m_plots;
};
