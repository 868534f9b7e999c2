#include "biorhythmsform.h"

#include "core/textutils.h"
#include "plot/qplotwidget.h"

#include <QVBoxLayout>

BiorhythmsForm::BiorhythmsForm(int mode, QWidget *parent)
    : QWidget(parent)
    , m_plot(new QPlotWidget(QString(), this))
{
    // The results window's form (mode 0) is the only one yet.
    Q_UNUSED(mode);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_plot);
}

void BiorhythmsForm::setBirthday(const QDate &birthday)
{
    m_birthday = birthday;
    m_plot->update();
}

QString BiorhythmsForm::periodTitle() const
{
    return monthName(uint(QDate::currentDate().month() - 1));
}
