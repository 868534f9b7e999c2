/*
 * Builds the one-scan partner report. Besides the common values, it sets the energy description
 * when the analysis is loaded and the biorhythm date and flag. It also cuts the product tables out
 * of the HTML the caller passed through the products property.
 */
#include "reports/qvfullreport.h"

#include "core/textutils.h"

#include <cmath>

QvFullReport::QvFullReport(QObject *parent)
    : Report(parent)
{
    setReportName(QStringLiteral("qvenergyfullreport"));
    loadTemplate(QLatin1String(QT_TRANSLATE_NOOP("Report names", "qv_energy_full.html")));
}

QvFullReport::~QvFullReport() = default;

void QvFullReport::setProducts(const QString &products)
{
    // Unchanged text emits no productsChanged.
    if (m_products == products)
        return;
    m_products = products;
    emit productsChanged();
}

// The flag is "1" only for a valid birthday; monthName takes a zero-based month, hence the minus
// one.
void QvFullReport::fillBiorhythms(Report *report, const QDate &birthday)
{
    if (birthday.isValid()) {
        const QDate today = QDate::currentDate();
        report->setReportValue(QStringLiteral("BRCURDATE"),
                               QStringLiteral("%1 %2").arg(monthName(uint(today.month() - 1)),
                                                           localeInteger(today.year())));
    }
    report->setReportFlag(QStringLiteral("BIORHYTMSEXISTS"), birthday.isValid());
}

void QvFullReport::fillValues()
{
    Report::fillValues();
    const AnalysisParams *analysis = dataFile()->analysisParams();
    setReportValue(QStringLiteral("AURADESCR"),
                   analysis->loaded() ? energyText(std::round(analysis->energy()), true, true)
                                      : QString(QLatin1String("")));
    fillBiorhythms(this, dataFile()->userBirthday());
    // The cut runs from the first "<table" to the end of the last "</table>", whose 8 characters
    // are added to end, and text around the tables is dropped. Text with no complete table gives
    // an empty list, while PRODUCTSEXISTS still holds.
    const int start = m_products.indexOf(QLatin1String("<table"), 0, Qt::CaseInsensitive);
    const int end = m_products.lastIndexOf(QLatin1String("</table>"), -1, Qt::CaseInsensitive);
    const bool products = !m_products.isEmpty();
    setReportFlag(QStringLiteral("PRODUCTSEXISTS"), products);
    if (products)
        setReportValue(QStringLiteral("PRODUCTLIST"),
                       start >= 0 && end >= start ? m_products.mid(start, end + 8 - start)
                                                  : QString(QLatin1String("")));
}
