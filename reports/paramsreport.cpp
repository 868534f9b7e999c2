/*
 * Builds the parameters comparison report. After the common values, it fills FULLTITLE with the
 * compared scans' names and PARAMSLIST with one heading and one HTML table for each section the
 * account may view. A DataFile export over every listed scan fills each section's table. Only the
 * organs table is coloured, through Report's shared cell formatter, which is reset first.
 */
#include "reports/paramsreport.h"

#include "core/valuetable.h"
#include "web/userdata.h"

#include <functional>

ParamsReport::ParamsReport(bool centers, QObject *parent)
    : Report(parent)
    , m_centers(centers)
{
    setReportName(QStringLiteral("paramsreport"));
    loadTemplate(QLatin1String(QT_TRANSLATE_NOOP("Report names", "params.html")));
}

ParamsReport::~ParamsReport() = default;

void ParamsReport::fillValues()
{
    Report::fillValues();
    const DataFileList files = dataFileList();
    QStringList titles;
    for (const DataFile *file : files)
        titles << file->displayName().toHtmlEscaped();

    using Build = std::function<void(ValueTable &)>;
    // Read once and used twice: as the chakras heading and as an argument of the chakras export.
    const QString chakraHeading = reportValue(QStringLiteral("CHAKRASHEADER")).toString();
    struct Section
    {
        const char *option;
        QString heading;
        Build build;
        bool organs;
    };
    // Each entry pairs a permission option and a heading with the export that fills its table; the
    // last field marks the one table that gets cell colours.
    const Section sections[] = {
        { "efield", tr("Parameters"),
          [&](ValueTable &t) { DataFile::exportParameters(files, t, false); }, false },
        { "chakras", chakraHeading,
          [&](ValueTable &t) {
              DataFile::exportChakras(files, t, false, chakraHeading, m_centers);
          },
          false },
        { "doshas", tr("Doshas"), [&](ValueTable &t) { DataFile::exportDoshas(files, t, false); },
          false },
        { "yin_yang", tr("Yin Yang"),
          [&](ValueTable &t) { DataFile::exportYinYang(files, t, false); }, false },
        { "organs_energy", tr("Organs and systems"),
          [&](ValueTable &t) { DataFile::exportOrgansAndSystems(files, t, false); }, true },
        { "fingers", tr("Fingers and sectors"),
          [&](ValueTable &t) { DataFile::exportFingersAndSectors(files, t, false); }, false },
    };
    const QString attributes = QStringLiteral(
        " border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" cellpadding=\"3\" "
        "width=\"540\"");
    QString list;
    for (const Section &section : sections) {
        // A section the account has no "view" permission for is skipped whole, so its table is
        // never built.
        if (!UserData::instance()->checkPermission(QStringLiteral("view"),
                                                   QLatin1String(section.option)))
            continue;
        ValueTable table;
        section.build(table);
        // Every heading but the first one shown carries the pagebreak class, so later sections
        // start on a new page. With only doshas and fingers allowed, doshas gets "subhead" and
        // fingers gets "subhead pagebreak".
        list +=
            QStringLiteral("<p align=\"center\" class=\"subhead%1\">%2</p>")
                .arg(list.isEmpty() ? QString() : QStringLiteral(" pagebreak"), section.heading);
        if (section.organs) {
            // Every organs table starts in energy colours, whatever an earlier one left.
            Report::resetParamsCellFormatter();
            list += table.toHtml(attributes, &Report::paramsCellFormatter);
        } else {
            list += table.toHtml(attributes);
        }
    }
    // The names were escaped as they were gathered and are joined by commas with no blanks.
    setReportValue(QStringLiteral("FULLTITLE"), titles.join(QLatin1Char(',')));
    setReportValue(QStringLiteral("PARAMSLIST"), list);
}
