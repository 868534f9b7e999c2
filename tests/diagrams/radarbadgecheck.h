#pragma once

// Whether a radar chart's badges hold their texts: the texts the chart painted on a
// TextRecordingDevice, in axis order, are each badge's whole name (and the selected series' value
// on that axis), each text lies inside its own badge's circle and under no other badge.

#include "core/textutils.h"
#include "diagrams/radardiagramwidget.h"
#include "tests/textrecorder.h"

#include <QLineF>
#include <QStringList>

#include <algorithm>

namespace RadarCheck {

inline bool insideCircle(const QRectF &rect, const QPointF &centre, double radius)
{
    for (const QPointF &corner :
         { rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight() })
        if (QLineF(centre, corner).length() > radius)
            return false;
    return true;
}

inline bool meetsCircle(const QRectF &rect, const QPointF &centre, double radius)
{
    const QPointF nearest(qBound(rect.left(), centre.x(), rect.right()),
                          qBound(rect.top(), centre.y(), rect.bottom()));
    return QLineF(centre, nearest).length() < radius;
}

// The text's characters without spaces, sorted: the same whatever lines and runs it was painted
// in, in whatever visual order.
inline QString letters(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\n'));
    std::sort(text.begin(), text.end());
    return text;
}

inline QString describe(const QRectF &rect)
{
    return QStringLiteral("(%1, %2, %3 x %4)")
        .arg(rect.x(), 0, 'f', 1)
        .arg(rect.y(), 0, 'f', 1)
        .arg(rect.width(), 0, 'f', 1)
        .arg(rect.height(), 0, 'f', 1);
}

// What is wrong with the badges as painted; empty when nothing is.
inline QStringList badgeFaults(const RadarDiagramWidget &chart, const QVector<RecordedText> &texts)
{
    QStringList faults;
    const QVector<RadarAxis> &axes = chart.axes();
    const int selected = chart.selectedIndex();
    const bool withValue = selected >= 0 && selected < chart.series().size();
    int next = 0;
    for (int i = 0; i < axes.size(); ++i) {
        const RadarAxis &axis = axes.at(i);
        QString expected = axis.name;
        if (withValue)
            expected += QLatin1Char('\n')
                + localeInteger(qRound(chart.series().at(selected).values.value(i)))
                + QLatin1Char('%');
        const QString wanted = letters(expected);
        QString painted;
        QVector<RecordedText> own;
        while (next < texts.size() && letters(painted).size() < wanted.size()) {
            painted += texts.at(next).text;
            own.append(texts.at(next++));
        }
        if (letters(painted) != wanted) {
            faults.append(QStringLiteral("badge %1 shows \"%2\", not \"%3\"")
                              .arg(i + 1)
                              .arg(painted, expected));
            continue;
        }
        const QPointF centre = axis.badgeRect.center();
        const double radius = axis.badgeRect.width() / 2;
        for (const RecordedText &text : qAsConst(own)) {
            if (!insideCircle(text.rect, centre, radius))
                faults.append(QStringLiteral("\"%1\" %2 runs out of its badge %3")
                                  .arg(text.text, describe(text.rect), describe(axis.badgeRect)));
            for (int j = 0; j < axes.size(); ++j) {
                const QRectF &other = axes.at(j).badgeRect;
                if (j != i && meetsCircle(text.rect, other.center(), other.width() / 2))
                    faults.append(QStringLiteral("\"%1\" %2 lies under badge %3 %4")
                                      .arg(text.text, describe(text.rect))
                                      .arg(j + 1)
                                      .arg(describe(other)));
            }
        }
    }
    for (; next < texts.size(); ++next)
        faults.append(QStringLiteral("\"%1\" painted beside the badges").arg(texts.at(next).text));
    return faults;
}

} // namespace RadarCheck
