/*
 * An axis of text labels whose tick count is simply the number of labels. An index outside the
 * list gives an empty label. The C-string constructor and setLabels convert each entry from
 * Latin-1, and a null entry becomes an empty label.
 */
#include "qplotsymbolicaxis.h"

QPlotSymbolicAxis::QPlotSymbolicAxis(const QString &title, const QStringList &labels)
    : QPlotAxis(title, Symbolic)
    , m_labels(labels)
{ }

QPlotSymbolicAxis::QPlotSymbolicAxis(const QString &title, const char *const *labels, int count)
    : QPlotAxis(title, Symbolic)
{
    setLabels(labels, count);
}

QPlotAxis *QPlotSymbolicAxis::clone() const
{
    return new QPlotSymbolicAxis(*this);
}

int QPlotSymbolicAxis::tickCount() const
{
    return m_labels.size();
}

QString QPlotSymbolicAxis::tickLabel(int index) const
{
    return m_labels.value(index);
}

void QPlotSymbolicAxis::setLabels(const char *const *labels, int count)
{
    m_labels.clear();
    // A null array or a count of 0 or less leaves the axis with no labels.
    for (int i = 0; labels && i < count; ++i)
        m_labels.append(labels[i] ? QString::fromLatin1(labels[i]) : QString());
}

void QPlotSymbolicAxis::removeLabel(int index)
{
    if (index >= 0 && index < m_labels.size())
        m_labels.removeAt(index);
}
