/*
 * Axis construction and the protected copy that clone() builds on; a new axis starts with grid and
 * labels hidden and precision 0.
 */
#include "qplotaxis.h"

QPlotAxis::QPlotAxis(const QString &title, int kind)
    : m_title(title)
    , m_kind(kind)
{ }

QPlotAxis::~QPlotAxis() = default;

QPlotAxis::QPlotAxis(const QPlotAxis &other)
    : m_title(other.m_title)
    , m_kind(other.m_kind)
    , m_gridVisible(other.m_gridVisible)
    , m_labelsVisible(other.m_labelsVisible)
    , m_labelsForced(false)
    , m_valuePrecision(other.m_valuePrecision)
{ }
