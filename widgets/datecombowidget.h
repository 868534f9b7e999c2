#pragma once

#include <QDate>
#include <QWidget>

#include <functional>

class MultiColumnPopupButton;

// A date entered as three buttons, day, month and year, each opening a grid of choices. A part
// not chosen shows its placeholder ("DD", "MM", "YYYY") and leaves the date incomplete. Modes show
// only some parts: 1 month and year, 2 month, 3 year, others all three.
class DateComboWidget : public QWidget
{
    Q_OBJECT

public:
    // A first year of 0 means 1922. today gives the current date (the system's when empty); it
    // sets the last year offered (this year + 2) and the base of setAge.
    explicit DateComboWidget(int firstYear = 0, QWidget *parent = nullptr,
                             std::function<QDate()> today = {});

    void setDate(const QDate &date);
    // Offers the years from lastYear down to the first year, for dates that may not lie ahead; a
    // chosen year no longer offered becomes unset.
    void setLastYear(int lastYear);
    // Whether dates after today are offered (they are by default). Without them the years end
    // with this one, and in this year neither a month nor a day after today is listed, whichever
    // part is chosen first; a part that would make the date lie ahead becomes unset.
    void setFutureOffered(bool offered);
    void setAge(int years);
    QDate date() const;
    void dateParts(int &year, int &month, int &day) const;
    bool isIncomplete() const;
    int mode() const { return m_mode; }
    void setMode(int mode);
    void setShowPlaceholders(bool show);
    void setExpanding();
    void retranslate();

    MultiColumnPopupButton *dayButton() const { return m_day; }
    MultiColumnPopupButton *monthButton() const { return m_month; }
    MultiColumnPopupButton *yearButton() const { return m_year; }

signals:
    void dateChanged();

public slots:
    void indexChanged(int index);

private:
    // Lists only the choices that keep the date on or before today.
    void offerNoFutureDate();
    // Gives the button these values, keeping its choice when still offered (else unset), without
    // a signal; true when the choice changed.
    static bool offer(MultiColumnPopupButton *button, const QStringList &values);
    // The chosen year, 0 while none is.
    int chosenYear() const;

    MultiColumnPopupButton *m_day;
    MultiColumnPopupButton *m_month;
    MultiColumnPopupButton *m_year;
    int m_mode = 0;
    int m_firstYear;
    std::function<QDate()> m_today;
    bool m_futureOffered = true;
    bool m_limiting = false;
    QStringList m_allDays;
    QStringList m_allMonths;
};
