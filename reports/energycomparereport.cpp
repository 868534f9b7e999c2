/*
 * Builds the HTML values of the energy comparison report, one row or picture per scan in the order
 * of the data file list. The constructor offers its modules through addEnergyModule. fillValues
 * sets the base report's values, starts each table with its heading, then adds every scan's rows
 * to all tables in one pass with the scan's palette colour and label, and finally closes each
 * table and stores it under its template key. headingCells shrinks heading rows so that no word of
 * a heading overflows its column in the application font.
 */
#include "reports/energycomparereport.h"

#include "core/chartpalette.h"
#include "core/languageswitch.h"
#include "core/textutils.h"
#include "params/chakrainfo.h"
#include "params/chakrainformation.h"
#include "params/doshainformation.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The width every comparison table is given in its HTML; sharedColumns divides what the fixed
// columns leave of it.
const int kTableWidth = 540;

const QString kCompareTableStart = QStringLiteral(
    "<table border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" cellpadding=\"3\" "
    "width=\"540\">");

// The scan's person and time, as the comparison window labels its rows; the name is text.
QString compareLabel(const DataFile *file)
{
    // Dates follow the interface language when the language switch exists, otherwise the default
    // locale; the name is escaped because the label goes into HTML cells as it is.
    const LanguageSwitch *language = LanguageSwitch::instance();
    const QLocale locale = language ? LanguageSwitch::localeOf(language->currentLanguageLocale()) : QLocale();
    return file->userName().toHtmlEscaped() + QLatin1Char(' ')
        + locale.toString(file->created().toLocalTime(), QLocale::ShortFormat);
}

// A column of a comparison table: its heading (plain text) and its width in the template's
// pixels (the tables are 540 wide).
struct HeadingColumn
{
    QString text;
    int width;
};

// The heading cells of a comparison table, each column as wide as given. Headings whose longest
// word would not fit their column in the document's font are set smaller, just enough for that
// word: a heading breaks between its words, never inside one. The columns from `alike` on (the
// values' columns) share one size, the smallest any of them needs.
QString headingCells(const QList<HeadingColumn> &columns, int padding, int alike,
                     const QString &attributes = QString())
{
    // The application's font in bold is used to measure the headings, which the cells set in <b>.
    QFont font = QGuiApplication::font();
    font.setBold(true);
    const QFontMetricsF metrics(font);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QVector<double> factors;
    for (const HeadingColumn &column : columns) {
        // The cell's padding and borders on both sides, and some room for the rounding of the
        // page's layout.
        const double room = 0.92 * (column.width - 2 * padding - 2);
        double widest = 0;
        for (const QString &word : column.text.split(blanks, Qt::SkipEmptyParts))
            widest = std::max(widest, metrics.horizontalAdvance(word));
        // Example: width 92 and padding 1 give room 0.92 × 88 = 80.96, and a widest word of 161.92
        // gives factor 0.5. An empty heading, or a column with no room, keeps 1.0.
        factors.append(room > 0 && widest > room ? room / widest : 1.0);
    }
    // Columns before alike keep their own factor; the shared one is never above 1.0.
    double shared = 1.0;
    for (int i = alike; i < factors.size(); ++i)
        shared = std::min(shared, factors.at(i));
    QString cells;
    for (int i = 0; i < columns.size(); ++i) {
        const HeadingColumn &column = columns.at(i);
        const double factor = i >= alike ? shared : factors.at(i);
        QString text =
            column.text.isEmpty() ? QStringLiteral("&nbsp;") : column.text.toHtmlEscaped();
        if (factor < 1.0) {
            // A point-sized font is scaled and cut to one decimal, so 10pt at 0.5 gives 5pt; a
            // pixel-sized font reports no point size and is scaled in whole pixels, at least 1.
            const QString size = font.pointSizeF() > 0
                ? QStringLiteral("%1pt").arg(std::floor(font.pointSizeF() * factor * 10) / 10)
                : QStringLiteral("%1px").arg(std::max(1, int(font.pixelSize() * factor)));
            text = QStringLiteral("<span style=\"font-size:%1\">%2</span>").arg(size, text);
        }
        // attributes are inserted as given, so they must begin with a space.
        cells += QStringLiteral("<td width=\"%1\"%2><b>%3</b></td>")
                     .arg(QString::number(column.width), attributes, text);
    }
    return cells;
}

// Headings of the same width after a first few columns, sharing what the table leaves them.
QList<HeadingColumn> sharedColumns(QList<HeadingColumn> columns, const QStringList &headings)
{
    int used = 0;
    for (const HeadingColumn &column : columns)
        used += column.width;
    // Example: fixed columns of 20 and 92 leave 428, so seven headings get 61 each and the
    // remainder goes unused. With no headings, no columns are added.
    const int each = headings.isEmpty() ? 0 : (kTableWidth - used) / int(headings.size());
    for (const QString &heading : headings)
        columns.append({ heading, each });
    return columns;
}

// The six lifestyle spheres in the order of their values; fillValues loops six times over both.
const char *const kSphereTitles[] = {
    QT_TRANSLATE_NOOP("LifestyleParams", "Physical activity"),
    QT_TRANSLATE_NOOP("LifestyleParams", "Nutrition"),
    QT_TRANSLATE_NOOP("LifestyleParams", "Environment"),
    QT_TRANSLATE_NOOP("LifestyleParams", "Psychology"),
    QT_TRANSLATE_NOOP("LifestyleParams", "Regime of the day"),
    QT_TRANSLATE_NOOP("LifestyleParams", "Hormonal activity"),
};

} // namespace

EnergyCompareReport::EnergyCompareReport(bool centers, bool lifestyle, bool doshas, QObject *parent)
    : EnergyBaseReport(centers, parent)
{
    setReportName(QStringLiteral("energycomparereport"));
    loadTemplate(QLatin1String(QT_TRANSLATE_NOOP("Report names", "energy_compare.html")));
    // offered and keys are matched by index, so both must list the same ten modules in the same
    // order. The flags drop lifestyle and doshas, and addEnergyModule may still drop any other
    // module by permission.
    const bool offered[] = { true, lifestyle, true, true, true, true, true, true, doshas, true };
    const char *const keys[] = { "about",       "lifestyle",     "efield",        "analysis",
                                 "areadiagram", "energydiagram", "energybalance", "chakras",
                                 "doshas",      "enneagram" };
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        if (offered[i])
            addEnergyModule(QLatin1String(keys[i]));
    }
}

EnergyCompareReport::~EnergyCompareReport() = default;

void EnergyCompareReport::fillValues()
{
    // "CREATED" is the time the report is made; name and birthday are the first scan's.
    setCreated(QDateTime::currentDateTime());
    Report::fillValues();

    QStringList headings;
    // With the centres flag the chakra columns are numbered from 1 instead of named.
    const QVector<ChakraInfo *> &catalogue = ChakraInformation::instance()->chakras();
    for (int i = 0; i < catalogue.size(); ++i)
        headings << (centers() ? localeInteger(i + 1) : catalogue.at(i)->name());
    // Padding 1 matches the narrow tables' cellpadding; from column 2 on, all chakra headings
    // share one size.
    const QString chakraHeadings =
        headingCells(sharedColumns({ { QString(), 20 }, { tr("Name"), 92 } }, headings), 1, 2);

    const QString narrowStart = QStringLiteral(
        "<table border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" cellpadding=\"1\" "
        "width=\"540\"><tr>");
    // With two arguments, arg fills the lowest markers, here %2 and %3.
    QString chakraList = kCompareTableStart
        + QStringLiteral("<tr><td><b>&nbsp;</b></td><td><b>%2</b></td><td><b>%3</b></td></tr>")
              .arg(tr("Name"), tr("Alignment"));
    QString energyTable = QStringLiteral("<p><b>Energy,%1</b></p>").arg(energyUnitText(true))
        + narrowStart + chakraHeadings + QStringLiteral("</tr>");
    QString alignTable = QStringLiteral("<p><b>%1</b></p>").arg(tr("Alignment"))
        + narrowStart + chakraHeadings + QStringLiteral("</tr>");
    QString areaLegend = kCompareTableStart
        + QStringLiteral("<tr><td><b>%1</b></td><td><b>%2</b></td><td><b>%3</b></td>"
                         "<td><b>%4</b></td></tr>")
              .arg(tr("Color"), tr("Name"), tr("HS left"), tr("HS right"));
    QString energyLegend = kCompareTableStart
        + QStringLiteral("<tr><td><b>%1</b></td><td><b>%2</b></td><td><b>%3</b></td></tr>")
              .arg(tr("Color"), tr("Name"), tr("Energy diagram"));
    QStringList sphereTitles;
    for (const char *title : kSphereTitles)
        sphereTitles << QCoreApplication::translate("LifestyleParams", title);
    // Padding 3 matches kCompareTableStart's cellpadding; the columns are 50 and 94 wide, then 66
    // for each of the six spheres.
    QString lifestyleLegend = kCompareTableStart + QStringLiteral("<tr>")
        + headingCells(sharedColumns({ { tr("Color"), 50 }, { tr("Name"), 94 } }, sphereTitles), 3,
                       2, QStringLiteral(" align=\"center\""))
        + QStringLiteral("</tr>");
    // Deviations starts with its title and takes one line per scan below it.
    QString deviations = tr("Deviation") + QStringLiteral("<br>");
    const DataFileList files = dataFileList();
    QStringList types;
    // The enneagram's type titles come from the first scan; with no scans, only the Color and Name
    // headings remain.
    if (!files.isEmpty()) {
        for (int type = 0; type < 9; ++type)
            types << files.first()->enneagramParams()->title(type);
    }
    // Widths of 44 and 88 leave 408, so each of the nine types gets 45.
    QString enneagramLegend = kCompareTableStart + QStringLiteral("<tr>")
        + headingCells(sharedColumns({ { tr("Color"), 44 }, { tr("Name"), 88 } }, types), 3, 2)
        + QStringLiteral("</tr>");

    QStringList names;
    QString auraList;
    QString balanceList;
    // One pass fills every table, so the rows of each table keep the scans' order.
    for (int i = 0; i < files.size(); ++i) {
        const DataFile *file = files.at(i);
        const QString label = compareLabel(file);
        // The colour is taken by the scan's index and used in all of its rows, so a scan has the
        // same colour in every table.
        const QString colour = chartPaletteColor(unsigned(i)).name();
        // Every even index from 2 on starts a new page, so the pictures stand two to a page.
        const QString pictureClass =
            i > 0 && i % 2 == 0 ? QStringLiteral("subdescr pagebreak") : QStringLiteral("subdescr");
        names << label;
        // The first arg fills the class and the label; the second fills %3 with the index, so the
        // pictures are referred to as aura0.png, aura1.png and so on.
        auraList +=
            QStringLiteral("<p align=\"center\" class=\"%1\">%2<br /><img src=\"aura%3.png\" "
                           "width=\"540\" height=\"220\" border=\"0\" /></p>")
                .arg(pictureClass, label)
                .arg(i);
        const ChakraParams *chakras = file->chakraParams();
        // Alignment is truncated to a whole percent, so 87.9 shows as 87%.
        chakraList += QStringLiteral("<tr><td bgcolor=\"%1\" width=\"20\">&nbsp;</td><td>%2</td>"
                                     "<td>%3%</td></tr>")
                          .arg(colour, label, localeInteger(qint64(chakras->midAlign())));
        const QString rowStart =
            QStringLiteral("<tr><td bgcolor=\"%1\" width=\"20\">&nbsp;</td><td>%2</td>")
                .arg(colour, label);
        energyTable += rowStart;
        alignTable += rowStart;
        // Each scan adds one cell per chakra it holds, in its own order, under the headings taken
        // from the catalogue.
        for (const ChakraParam *chakra : chakras->chakras()) {
            energyTable += QStringLiteral("<td>%1</td>").arg(localeDecimal(chakra->value(), 2));
            alignTable +=
                QStringLiteral("<td>%1%</td>").arg(localeInteger(qint64(chakra->align())));
        }
        energyTable += QStringLiteral("</tr>");
        alignTable += QStringLiteral("</tr>");

        const DiagramParams *diagram = file->diagramParams();
        areaLegend += QStringLiteral("<tr><td bgcolor=\"%1\" width=\"50\">&nbsp;</td><td>%2</td>"
                                     "<td>%3</td><td>%4</td></tr>")
                          .arg(colour, label, localeDecimal(diagram->leftValue(), 2),
                               localeDecimal(diagram->rightValue(), 2));
        // Halves upward; the diagram's missing value (-100) and anything below 0 shows "-".
        const int reserve = int(std::floor(diagram->hs() + 0.5));
        energyLegend += QStringLiteral("<tr><td bgcolor=\"%1\" width=\"50\">&nbsp;</td><td>%2</td>"
                                       "<td>%3</td></tr>")
                            .arg(colour, label,
                                 reserve < 0 ? QStringLiteral("-")
                                             : QStringLiteral("%1%").arg(localeInteger(reserve)));
        balanceList += QStringLiteral("<p align=\"center\" class=\"%1\">%2<br /><img "
                                      "src=\"balance%3.png\" width=\"540\" height=\"260\" "
                                      "border=\"0\" /></p>")
                           .arg(pictureClass, label)
                           .arg(i);
        // Each scan gives one line of dosha deviations: its label, followed by every dosha's name
        // and deviation.
        deviations += label + QStringLiteral(":     ");
        for (const Dosha *dosha : file->organsParams()->doshas())
            deviations += QStringLiteral("%1: %2%   ")
                              .arg(dosha->name().toHtmlEscaped(), localeDecimal(dosha->dev(), 2));
        deviations += QStringLiteral("<br />");
        const LifestyleParams *lifestyle = file->lifestyleParams();
        lifestyleLegend += QStringLiteral("<tr><td bgcolor=\"%1\" width=\"50\">&nbsp;</td>"
                                          "<td valign=\"middle\" align=\"center\">%2</td>")
                               .arg(colour, label);
        // Six values, one for each title in kSphereTitles.
        for (int sphere = 0; sphere < 6; ++sphere)
            lifestyleLegend += QStringLiteral("<td valign=\"middle\" align=\"center\">%1%</td>")
                                   .arg(localeInteger(qint64(lifestyle->value(sphere))));
        lifestyleLegend += QStringLiteral("</tr>");
        enneagramLegend +=
            QStringLiteral("<tr><td bgcolor=\"%1\">&nbsp;</td><td>%2</td>").arg(colour, label);
        // Nine values per scan, matching the nine titles read from the first scan.
        for (int type = 0; type < 9; ++type)
            enneagramLegend +=
                QStringLiteral("<td>%1%</td>")
                    .arg(localeInteger(qint64(file->enneagramParams()->value(type))));
        enneagramLegend += QStringLiteral("</tr>");
    }
    const QString end = QStringLiteral("</table>");

    // The labels of all scans, one per line.
    setReportValue(QStringLiteral("NAMES"), names.join(QStringLiteral("<br>")));
    setReportValue(QStringLiteral("AURALIST"), auraList);
    // The three chakra tables are joined into one value, each closed by end.
    setReportValue(QStringLiteral("CHAKRALIST"),
                   chakraList + end + energyTable + end + alignTable + end);
    setReportValue(QStringLiteral("LIFESTYLEHEADER"), tr("Lifestyle"));
    setReportValue(QStringLiteral("LIFESTYLELEGEND"), lifestyleLegend + end);
    setReportValue(QStringLiteral("DIAGRAMLEGEND"), areaLegend + end);
    setReportValue(QStringLiteral("DIAGRAMILEGEND"), energyLegend + end);
    setReportValue(QStringLiteral("ORGBALANCELIST"), balanceList);
    setReportValue(QStringLiteral("CHAKRASFULLDESCRIPTION"),
                   ChakraInformation::instance()->getChakrasDescription(centers()));
    setReportValue(QStringLiteral("DOSHASPARAMS"), deviations.trimmed());
    setReportValue(QStringLiteral("DOSHASDESCRIPTION"),
                   DoshaInformation::instance()->getDoshasDescription());
    setReportValue(QStringLiteral("ENNEAGRAMLEGEND"), enneagramLegend + end);
    // LIFESTYLETITLE1 to LIFESTYLETITLE6 take the sphere titles in the same order.
    for (int sphere = 0; sphere < 6; ++sphere)
        setReportValue(QStringLiteral("LIFESTYLETITLE%1").arg(sphere + 1),
                       QCoreApplication::translate("LifestyleParams", kSphereTitles[sphere]));
    if (!files.isEmpty()) {
        // The norms table comes from the first scan but the sphere descriptions from the last;
        // with no scans the descriptions stay unset and only the norms table is emptied.
        setReportValue(QStringLiteral("LIFESTYLEDESCRIPTION"),
                       files.first()->lifestyleParams()->normsTable());
        for (int sphere = 0; sphere < 6; ++sphere)
            setReportValue(QStringLiteral("LIFESTYLEDESCR%1").arg(sphere + 1),
                           files.last()->lifestyleParams()->fullDescription(sphere));
    } else {
        setReportValue(QStringLiteral("LIFESTYLEDESCRIPTION"), QString(QLatin1String("")));
    }
}
