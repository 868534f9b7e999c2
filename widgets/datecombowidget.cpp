/*
 * Builds a date from three popup buttons for day, month and year, each listing its choices as text
 * in the interface language. Every index change goes through indexChanged, which shortens a day
 * that is too long for the month, narrows the lists through offerNoFutureDate when future dates
 * are not offered, and emits dateChanged. offer swaps a button's list silently and keeps the
 * choice only if its text is still listed. The year list runs downward, so chosenYear reads the
 * year from the button's text, not its index. today is called at each use, so the limits follow
 * whatever date it returns then.
 */
#include "widgets/datecombowidget.h"

#include "core/textutils.h"
#include "widgets/multicolumnpopup.h"
#include "widgets/multicolumnpopupbutton.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QScopedValueRollback>
#include <QSignalBlocker>

DateComboWidget::DateComboWidget(int firstYear, QWidget *parent, std::function<QDate()> today)
    : QWidget(parent), m_today(today ? std::move(today) : [] { return QDate::currentDate(); })
{
    if (firstYear == 0)
        firstYear = 1922;
    m_firstYear = firstYear;
    m_day = new MultiColumnPopupButton(this);
    m_month = new MultiColumnPopupButton(this);
    m_year = new MultiColumnPopupButton(this);

    m_day->setColumnCount(7);
    QStringList days;
    // The parts are written in the interface language's digits, like every number of the window.
    const QChar zero = QLocale().zeroDigit();
    // Days below 10 get the language's zero in front, e.g. "01" to "09" with Western digits.
    for (int day = 1; day <= 31; ++day)
        days << (day < 10 ? zero + localeInteger(day) : localeInteger(day));
    m_day->setValues(days);
    m_allDays = days;

    QStringList months;
    for (uint month = 0; month < 12; ++month)
        months << monthName(month);
    m_month->setValues(months);
    m_allMonths = months;

    // E.g. today in 2024 with first year 1922 gives 2026 down to 1922, 105 years.
    setLastYear(m_today().year() + 2);

    for (MultiColumnPopupButton *button : { m_day, m_month, m_year })
        connect(button, &MultiColumnPopupButton::indexChanged, this,
                &DateComboWidget::indexChanged);
    retranslate();

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_day);
    layout->addWidget(m_month);
    layout->addWidget(m_year);
    // Starts with all three parts unset, so the placeholders show.
    setDate(QDate());
}

void DateComboWidget::setLastYear(int lastYear)
{
    QStringList years;
    for (int year = lastYear; year >= m_firstYear; --year)
        years << localeInteger(year);
    // More than 29 years take 10 columns, fewer than 15 take 1, the rest 5; 105 years take 10.
    m_year->setColumnCount(years.size() > 29 ? 10 : years.size() < 15 ? 1 : 5);
    if (offer(m_year, years))
        emit dateChanged();
}

bool DateComboWidget::offer(MultiColumnPopupButton *button, const QStringList &values)
{
    if (button->popup()->values() == values)
        return false;
    // The choice is kept by text because the new list may put it at another index.
    const QString chosen = button->currentIndex() == -1 ? QString() : button->text();
    // Without the blocker, setting the list would fire indexChanged, starting another narrowing
    // and another dateChanged for each list.
    const QSignalBlocker quiet(button);
    button->setValues(values);
    const int index = chosen.isEmpty() ? -1 : int(values.indexOf(chosen));
    button->setCurrentIndex(index);
    // True only when a set choice was lost; a part that was unset stays unset and reports no
    // change.
    return index == -1 && !chosen.isEmpty();
}

void DateComboWidget::setFutureOffered(bool offered)
{
    m_futureOffered = offered;
    if (offered) {
        bool changed = offer(m_month, m_allMonths);
        // offer is written before || so that it runs even when changed is already true.
        changed = offer(m_day, m_allDays) || changed;
        setLastYear(m_today().year() + 2);
        if (changed)
            emit dateChanged();
    } else {
        offerNoFutureDate();
    }
}

void DateComboWidget::offerNoFutureDate()
{
    // m_limiting stops calls made during a narrowing from starting another one.
    if (m_futureOffered || m_limiting)
        return;
    const QScopedValueRollback<bool> limiting(m_limiting, true);
    const QDate today = m_today();
    bool changed = false;
    // Each list keeps what can follow the other parts as chosen now; three rounds settle a part
    // that an earlier one unset.
    for (int round = 0; round < 3; ++round) {
        const int year = chosenYear();
        const int month = m_month->currentIndex() + 1; // 0 while unset
        const int day = m_day->currentIndex() + 1;
        // This year stays listed while its chosen month and day (or some month) reach today.
        const bool thisYearFits = month == 0
            ? day <= today.day() || today.month() > 1
            : month < today.month() || (month == today.month() && day <= today.day());
        QStringList years;
        for (int each = today.year() - (thisYearFits ? 0 : 1); each >= m_firstYear; --each)
            years << localeInteger(each);
        m_year->setColumnCount(years.size() > 29 ? 10 : years.size() < 15 ? 1 : 5);
        changed = offer(m_year, years) || changed;

        const bool thisYear = year == today.year();
        // E.g. today 15 March with day 20 chosen in this year: only January and February are
        // listed.
        const int lastMonth = !thisYear ? 12 : day > today.day() ? today.month() - 1 : today.month();
        changed = offer(m_month, m_allMonths.mid(0, lastMonth)) || changed;
        // Days stop at today's day when this month is chosen, or when the month is unset in
        // January, the only month left.
        const bool dayLimited = thisYear && (month == today.month() || (month == 0 && today.month() == 1));
        changed = offer(m_day, m_allDays.mid(0, dayLimited ? today.day() : 31)) || changed;
    }
    if (changed)
        emit dateChanged();
}

void DateComboWidget::retranslate()
{
    m_day->setPlaceholder(tr("DD"));
    m_month->setPlaceholder(tr("MM"));
    m_year->setPlaceholder(tr("YYYY"));
}

void DateComboWidget::setDate(const QDate &date)
{
    if (!date.isValid()) {
        for (MultiColumnPopupButton *button : { m_day, m_month, m_year })
            button->setCurrentIndex(-1);
        return;
    }
    // Without dates ahead the lists follow the parts chosen: the parts of the date before do
    // not narrow what the new one may take.
    if (!m_futureOffered) {
        m_day->setCurrentIndex(-1);
        m_month->setCurrentIndex(-1);
    }
    // A year the list does not offer leaves the year unset, so that it never combines with the
    // new month and day into a date that was not asked for.
    if (!m_year->popup()->values().contains(localeInteger(date.year())))
        m_year->setCurrentIndex(-1);
    else
        m_year->setCurrentText(localeInteger(date.year()));
    // A month or day that is not offered (it would lie ahead) leaves that part unset.
    m_month->setCurrentIndex(date.month() - 1);
    if (m_month->currentIndex() != date.month() - 1)
        m_month->setCurrentIndex(-1);
    m_day->setCurrentIndex(date.day() - 1);
    if (m_day->currentIndex() != date.day() - 1)
        m_day->setCurrentIndex(-1);
}

void DateComboWidget::setAge(int years)
{
    const QDate today = m_today();
    // E.g. today 29 February 2024 and 1 year gives 29 February 2023, which is invalid, so setDate
    // unsets all three parts.
    setDate(QDate(today.year() - years, today.month(), today.day()));
}

bool DateComboWidget::isIncomplete() const
{
    // A part hidden by the mode still counts, so a hidden unset day leaves the date incomplete.
    return m_day->currentIndex() == -1 || m_month->currentIndex() == -1
            || m_year->currentIndex() == -1;
}

QDate DateComboWidget::date() const
{
    if (isIncomplete())
        return QDate();
    return QDate(chosenYear(), m_month->currentIndex() + 1, m_day->currentIndex() + 1);
}

void DateComboWidget::dateParts(int &year, int &month, int &day) const
{
    year = chosenYear();
    // A part that is not chosen reads 0.
    month = m_month->currentIndex() + 1;
    day = m_day->currentIndex() + 1;
}

int DateComboWidget::chosenYear() const
{
    if (m_year->currentIndex() == -1)
        return 0;
    // The year as listed, in whatever digits the language writes.
    int year = 0;
    // digitValue reads any decimal digits, e.g. Arabic-Indic digits give the same year; any other
    // character yields 0.
    for (const QChar digit : m_year->text()) {
        const int value = digit.digitValue();
        if (value < 0)
            return 0;
        year = year * 10 + value;
    }
    return year;
}

void DateComboWidget::setMode(int mode)
{
    m_mode = mode;
    // Day shows only outside modes 1 to 3, month hides only in mode 3, year only in mode 2.
    m_day->setVisible(mode != 1 && mode != 2 && mode != 3);
    m_month->setVisible(mode != 3);
    m_year->setVisible(mode != 2);
}

void DateComboWidget::setShowPlaceholders(bool show)
{
    for (MultiColumnPopupButton *button : { m_day, m_month, m_year })
        button->setShowPlaceholder(show);
}

void DateComboWidget::setExpanding()
{
    for (MultiColumnPopupButton *button : { m_day, m_month, m_year })
        button->setSizePolicy(QSizePolicy::Expanding, button->sizePolicy().verticalPolicy());
}

void DateComboWidget::indexChanged(int)
{
    if (!isIncomplete()) {
        // Checked only when all three parts are chosen, since February's length depends on the
        // year. E.g. day 31 then February 2023: 28 days, so index 27 (day 28).
        const QDate first(chosenYear(), m_month->currentIndex() + 1, 1);
        if (m_day->currentIndex() >= first.daysInMonth())
            m_day->setCurrentIndex(first.daysInMonth() - 1);
    }
    offerNoFutureDate();
    // Emitted on every index change, even when the narrowing emitted already.
    emit dateChanged();
}
