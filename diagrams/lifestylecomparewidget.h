#pragma once

#include "diagrams/zonebarstackwidget.h"

#include <QPixmap>

class DataFile;

// The lifestyle scores of several experiments side by side: one zone bar per sphere, ruled by the
// sphere's norms into "Lower", "Normal" and "Ideal", with one row per experiment.
class LifestyleCompareWidget : public ZoneBarStackWidget
{
    Q_OBJECT

public:
    explicit LifestyleCompareWidget(QWidget *parent = nullptr);

    // One row in every bar; false, and nothing added, when the values are not loaded.
    bool addExperiment(const DataFile *dataFile, const QString &name);
    void clear();
    bool isEmpty() const;

    // The bars' heights and the legend's rows (layout spacing not counted).
    int preferredHeight() const;
    // The bars one under another, then the legend, centred on white.
    QPixmap toPixmap(int width, int height, double scale, bool wrapLegend) const;
    bool saveImage(const QString &fileName, int width, int height, bool wrapLegend,
                   QString *error = nullptr) const;
    QPixmap thumbnail(const QSize &size) const;
};

// A new comparison in a scroll area in the container's layout, beside a legend when asked for.
LifestyleCompareWidget *createLifestyleCompareWidget(QWidget *container, bool withLegend);
