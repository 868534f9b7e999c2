#pragma once

#include <QDate>
#include <QWidget>

class QPlotWidget;

// The biorhythm form of a person. Stand-in until the form is built: it keeps the birthday and
// holds the plot the results window renders.
class BiorhythmsForm : public QWidget
{
    Q_OBJECT

public:
    BiorhythmsForm(int mode, QWidget *parent = nullptr);

    void setBirthday(const QDate &birthday);
    // The month of the period shown.
    QString periodTitle() const;
    QPlotWidget *plot() const { return m_plot; }

private:
    QDate m_birthday;
    QPlotWidget *m_plot;
};
