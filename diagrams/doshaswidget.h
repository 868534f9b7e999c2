#pragma once

#include "diagrams/doshavalues.h"
#include "diagrams/zonebarstackwidget.h"

#include <QPixmap>

class DataFile;
class HZonesBarWidget;
class QVBoxLayout;
class SimpleImagePanel;

// The three doshas of one or more experiments: each dosha's picture above a zone bar on the
// doshas' scale with one row per experiment. A click on a picture or a row tells about that dosha
// with the experiment's values.
class DoshasWidget : public ZoneBarStackWidget
{
    Q_OBJECT

public:
    explicit DoshasWidget(QWidget *parent = nullptr);

    // One row per dosha; false, and nothing added, when the organ values are not loaded or hold
    // fewer than three doshas.
    bool addExperiment(const DataFile *dataFile, const QString &name);
    void clear();
    bool isEmpty() const;
    const QVector<DoshaValues> &values() const { return m_values; }

    bool showIcons() const { return m_showIcons; }
    void setShowIcons(bool show);
    int preferredHeight() const;
    // The pictures and bars one under another, then the legend, centred on white.
    QPixmap toPixmap(int width, int height, double scale, bool wrappedLegend) const;
    // For a page area of that shape, at three times its width.
    QPixmap toPixmapForSize(const QSize &size) const;
    bool saveImage(const QString &fileName, int width, int height, bool wrappedLegend,
                   QString *error = nullptr) const;

public slots:
    // index -1 (a click on a picture) stands for the legend's current row, or the first
    // experiment when none is current.
    void clicked(int doshaIndex, int index);

protected:
    // Shows the dosha's text modally; tests replace it.
    virtual void showInformation(const QString &text, const QPixmap &icon);

private:
    void addDoshaRow(QVBoxLayout *layout, int index);

    QVector<SimpleImagePanel *> m_icons;
    QVector<DoshaValues> m_values;
    bool m_showIcons = true;
    int m_iconSize = 64;
    int m_doshaCount = 3;
};

// A new dosha chart in a scroll area in the container's layout, beside a legend when asked for.
DoshasWidget *createDoshasWidget(QWidget *container, bool withLegend);
// A row on the bar coloured by the value's sign, as the experiments' rows are.
void addDoshaValueRow(HZonesBarWidget *bar, const QString &name, const QString &comment,
                      double value);
