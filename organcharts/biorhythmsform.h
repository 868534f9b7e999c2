#pragma once

#include <QDate>
#include <QWidget>

class DateComboWidget;
class QPlotWidget;

// The three biorhythm curves of a birthday (physical 23 days, emotional 28, intellectual 33), as
// 100 × sin of the cycle's phase, day by day over whole months of one year: from the month of
// "Show from" to the month of "to", in the year of "to" (months in the wrong order are swapped).
// Stand-alone it is a window of its own with a Close button; the energy results window embeds it.
class BiorhythmsForm : public QWidget
{
    Q_OBJECT

public:
    explicit BiorhythmsForm(bool standalone, QWidget *parent = nullptr);

    // Shows the date in the birthday entry and redraws.
    void setBirthday(const QDate &birthday);
    // The months shown (1 to 12, first ≤ last) and their year; false while an entry is
    // incomplete.
    bool monthRange(int &first, int &last, int &year) const;
    // The months' names joined by " - " (one name for one month), a space and the year.
    QString periodTitle() const;

    QPlotWidget *plotWidget() const { return m_plot; }
    DateComboWidget *birthdayEdit() const { return m_birthday; }
    DateComboWidget *fromEdit() const { return m_from; }
    DateComboWidget *toEdit() const { return m_to; }

public slots:
    void refreshPlot();

private:
    DateComboWidget *m_birthday;
    DateComboWidget *m_from;
    DateComboWidget *m_to;
    QPlotWidget *m_plot;
};
