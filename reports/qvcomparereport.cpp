/*
 * Builds the comparison report of several scans. It writes one line per scan with the person's
 * name and scan time. It also builds two grids of picture cells, energy field and centres, two
 * scans to a row, each cell naming its image by the scan's position in the list. Biorhythms follow
 * the last scan.
 */
#include "reports/qvcomparereport.h"

#include "core/textutils.h"
#include "reports/qvfullreport.h"

QvCompareReport::QvCompareReport(QObject *parent)
    : Report(parent)
{
    setReportName(QStringLiteral("qvenergycomparereport"));
    loadTemplate(QLatin1String(QT_TRANSLATE_NOOP("Report names", "qv_compare.html")));
}

QvCompareReport::~QvCompareReport() = default;

void QvCompareReport::fillValues()
{
    // Set before Report::fillValues, which formats CREATED and CREATEDDATE from the creation time.
    setCreated(QDateTime::currentDateTime());
    Report::fillValues();
    const DataFileList files = dataFileList();
    const QString rowStart = QStringLiteral(
        "<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\" width=\"540\"><tr>");
    const QString rowEnd = QStringLiteral("</tr></table>");
    QStringList names;
    QString auras;
    QString chakras;
    for (int i = 0; i < files.size(); ++i) {
        const DataFile *file = files.at(i);
        names << file->userName().toHtmlEscaped() + QLatin1Char(' ')
                + leftToRightIsolated(
                    file->created().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        // An even index opens a row and, after the first, closes the previous one; three scans
        // give one row of two cells and one of a single cell.
        if (i % 2 == 0) {
            if (i > 0) {
                auras += rowEnd;
                chakras += rowEnd;
            }
            auras += rowStart;
            chakras += rowStart;
        }
        // The picture is looked up under this name among the report's images, so the images must
        // be registered as aura0.png, aura1.png and so on, in list order.
        auras += QStringLiteral("<td><p align=\"center\"><img src=\"aura%1.png\" width=\"180\" "
                                "height=\"360\" border=\"0\" /></p></td>")
                     .arg(i);
        chakras +=
            QStringLiteral("<td><p align=\"center\"><img src=\"chakras%1.png\" width=\"240\" "
                           "height=\"160\" border=\"0\" /></p></td>")
                .arg(i);
    }
    // The last row is still open after the loop; with no scans no row was opened.
    if (!files.isEmpty()) {
        auras += rowEnd;
        chakras += rowEnd;
    }
    setReportValue(QStringLiteral("NAMES"), names.join(QStringLiteral("<br />")));
    setReportValue(QStringLiteral("AURALIST"), auras);
    setReportValue(QStringLiteral("CHAKRALIST"), chakras);
    // Judged on the last scan; an empty list has no birthday.
    QvFullReport::fillBiorhythms(this, files.isEmpty() ? QDate() : files.last()->userBirthday());
}
