#include "trackerwidget.h"

#include <QPainter>

TrackerWidget::TrackerWidget(QWidget *parent)
    : QWidget(parent)
{ }

void TrackerWidget::setExpLimit(int count)
{
    m_expLimit = count;
}

void TrackerWidget::setExperimentType(int type, bool set, bool clearAll)
{
    // One type at a time: the results window asks for full scans only.
    Q_UNUSED(clearAll);
    m_experimentType = set ? type : -1;
}

void TrackerWidget::setParameterIndex(int index)
{
    m_parameterIndex = index;
    update();
}

void TrackerWidget::setControlsVisible(bool visible)
{
    m_controlsVisible = visible;
}

void TrackerWidget::setBiorhythmsVisible(bool visible, bool redraw)
{
    m_biorhythmsVisible = visible;
    if (redraw)
        update();
}

void TrackerWidget::setSortDescending(bool descending)
{
    m_sortDescending = descending;
}

void TrackerWidget::setLegendVisible(bool visible)
{
    m_legendVisible = visible;
}

void TrackerWidget::showAllDates()
{
    m_firstDate = QDate();
    m_lastDate = QDate();
    update();
}

void TrackerWidget::setCardId(int id)
{
    m_cardId = id;
    update();
}

void TrackerWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter,
                     m_parameterIndex == 0 ? tr("Energy history") : tr("Stress history"));
}
