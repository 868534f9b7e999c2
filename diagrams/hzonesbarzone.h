#pragma once

#include "params/analysiszone.h"

#include <QString>
#include <QVector>

// A labelled mark of a zone bar's scale: the value, its text and its place on the bar (0..1).
struct HZonesBarMark
{
    QString text;
    double value = 0;
    double position = 0;
};

// A zone bar's own copy of one zone of a value scale, with the distance between its scale marks
// and the marks of the last recalculation.
class HZonesBarZone : public AnalysisZone
{
    Q_OBJECT

public:
    explicit HZonesBarZone(QObject *parent = nullptr);
    ~HZonesBarZone() override;

    // Takes over the bounds, layout, names and colours of the zone.
    void copyFrom(const AnalysisZone &zone);

    double step() const { return m_step; }
    void setStep(double step) { m_step = step; }
    const QVector<HZonesBarMark> &marks() const { return m_marks; }
    // Marks at min, min + step, min + 2 * step ... and at max; the texts show absolute values
    // when asked. A mark that would crowd the one at max (closer than half a step) is dropped.
    void rebuildMarks(bool absoluteTexts);

private:
    double m_step = 0;
    QVector<HZonesBarMark> m_marks;
};
