/*
 * Shows a copy of the environment-scan plots in a separate top-most window that deletes itself on
 * close. It starts from the saved plot settings and the source's view state, then forwards each
 * incoming sample to its own plots and raises the horizontal zoom as the recorded span grows.
 */
#include "plot/graphsform.h"

#include "core/iconcache.h"
#include "plot/multiplotwidget.h"

#include <QIcon>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

// Example: 700 seconds gives 2; under 240 seconds, 0 keeps the current zoom.
int GraphsForm::zoomForDuration(int seconds)
{
    if (seconds >= 1200)
        return 1;
    if (seconds >= 600)
        return 2;
    if (seconds >= 240)
        return 5;
    return 0;
}

GraphsForm::GraphsForm(MultiPlotWidget *source, QWidget *parent)
    : QWidget(parent)
    , m_backButton(new QToolButton(this))
    , m_plots(new MultiPlotWidget)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::WindowStaysOnTopHint);

    auto *layout = new QVBoxLayout;
    m_plots->loadSettings(QStringLiteral("envplotsget"));
    if (source)
        m_plots->copyViewState(*source);
    layout->addWidget(m_plots);
    setLayout(layout);

    m_backButton->setText(tr("Back"));
    m_backButton->setIcon(IconCache::icon(QStringLiteral(":/images/icons/fullscreen-exit.svg")));
    m_backButton->setFocusPolicy(Qt::NoFocus);
    m_backButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_backButton->raise();
    connect(m_backButton, &QToolButton::clicked, this, &QWidget::close);
}

void GraphsForm::environmentValuesReceived(int area, double midIntensity, uint time, bool refresh)
{
    m_plots->appendEnvironmentValues(area, midIntensity, time, refresh);
    const int zoom = zoomForDuration(m_plots->secondsFromIndex(0));
    if (zoom > 0)
        m_plots->setHorizontalZoom(zoom);
}

void GraphsForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The button is not in the layout, so each resize moves it back to the top-right corner by
    // hand.
    m_backButton->adjustSize();
    m_backButton->move(width() - m_backButton->width() - 1, 0);
}
