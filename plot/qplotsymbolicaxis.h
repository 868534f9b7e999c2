#pragma once

#include "plot/qplotaxis.h"

#include <QColor>
#include <QList>
#include <QStringList>

// An axis of text labels, one equal slot each, left to right or bottom to top.
class QPlotSymbolicAxis : public QPlotAxis
{
public:
    QPlotSymbolicAxis(const QString &title, const QStringList &labels);
    // Each C string becomes a Latin-1 label; a null pointer an empty one.
    QPlotSymbolicAxis(const QString &title, const char *const *labels, int count);
    QPlotSymbolicAxis(const QPlotSymbolicAxis &other) = default;

    QPlotAxis *clone() const override;
    int tickCount() const override;
    // The label, or an empty text outside the list.
    QString tickLabel(int index) const override;

    QStringList labels() const { return m_labels; }
    void setLabels(const QStringList &labels) { m_labels = labels; }
    void setLabels(const char *const *labels, int count);
    void addLabel(const QString &label) { m_labels.append(label); }
    // Ignored outside the list.
    void removeLabel(int index);

    // Label i is drawn in colour i where the list has one, else in the axis colour.
    QList<QColor> &labelColors() { return m_labelColors; }
    const QList<QColor> &labelColors() const { return m_labelColors; }

private:
    QStringList m_labels;
    QList<QColor> m_labelColors;
};
