/*
 * Builds the full single-scan energy report as HTML placeholder values for a template. The
 * constructor chooses which modules to register from its flags and one permission check.
 * fillValues then fills placeholders only for modules that are still present, reading everything
 * from the report's data file. It removes the biorhythm module when the birthday is invalid and
 * the yin-yang module when there are no meridians. It hands the meridian, vertebra, teeth,
 * lifestyle and enneagram sections to private helpers, each of which sets its own placeholders.
 * recommendationsText builds advice from fixed translated blocks chosen by thresholds on the
 * analysis values, using the small HTML helpers in the anonymous namespace.
 */
#include "reports/energyfullreport.h"

#include "core/textutils.h"
#include "core/valuetable.h"
#include "params/chakrainformation.h"
#include "params/doshainformation.h"
#include "params/organ.h"
#include "params/system.h"
#include "params/tooth.h"
#include "web/userdata.h"

#include <QCoreApplication>
#include <QDate>

#include <cmath>
#include <iterator>

namespace {

// Attributes appended directly after '<table' in the bordered tables, which is why the string
// starts with a space that separates them from the tag name.
const QString kTableAttributes = QStringLiteral(
    " border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" cellpadding=\"3\"");
// The same attributes with a fixed width of 540. Description, parameter and enneagram tables use
// this wide set, while the vertebra and teeth value tables use the plain one.
const QString kWideTableAttributes = kTableAttributes + QStringLiteral(" width=\"540\"");

// Section heading at 10pt. The text is inserted without escaping, so markup inside translated
// strings, such as <b>, still renders.
QString adviceHeading(const QString &text)
{
    return QStringLiteral("<p style=\"font-size: 10pt\"><b>%1</b></p>").arg(text);
}

// Bold paragraph used for subheadings inside a section, one step below adviceHeading.
QString adviceSubheading(const QString &text)
{
    return QStringLiteral("<p><b>%1</b></p>").arg(text);
}

// Wraps one advice block in a paragraph without escaping, so entities in translations such as
// &laquo; and &raquo; render as characters.
QString adviceParagraph(const QString &text)
{
    return QStringLiteral("<p>") + text + QStringLiteral("</p>");
}

// An empty input still yields '<ul></ul>'. Items are inserted unescaped, in the order given.
QString adviceList(const QStringList &items)
{
    QString html = QStringLiteral("<ul>");
    for (const QString &item : items)
        html += QStringLiteral("<li>") + item + QStringLiteral("</li>");
    return html + QStringLiteral("</ul>");
}

// A list item whose title carries a nested list of its own.
QString adviceNestedItem(const QString &title, const QStringList &items)
{
    // The caller supplies the surrounding <li> and </li>. For example, title 'A' with items x and
    // y returns 'A<ul><li>x</li><li>y</li></ul>'.
    return title + adviceList(items);
}

// Joins with ', ' first and then escapes the whole result, so names containing '<' or '&' show
// literally. An empty list gives an empty string and therefore an empty table cell.
QString joinedEscaped(const QStringList &names)
{
    return names.join(QStringLiteral(", ")).toHtmlEscaped();
}

} // namespace

// Only centers reaches the base class. The remaining flags only decide which modules this
// constructor registers.
EnergyFullReport::EnergyFullReport(bool centers, bool hasLifestyle, bool hasDoshas,
                                   bool hasVertebrae, bool hasTeeth, QObject *parent)
    : EnergyBaseReport(centers, parent)
{
    setReportName(QStringLiteral("energyfullreport"));
    // QT_TRANSLATE_NOOP only marks the file name for extraction under the 'Report names' context
    // and yields the plain literal.
    loadTemplate(QLatin1String(QT_TRANSLATE_NOOP("Report names", "energy_full.html")));

    // offered and keys are parallel arrays matched by index, so an entry added to one must go in
    // at the same position in the other. For example, index 8 pairs the permission check with
    // 'chakrasdescr', and index 1 pairs hasLifestyle with 'lifestyle'. Only lifestyle,
    // chakrasdescr, doshas, vertebra and teeth are conditional.
    const bool offered[] = { true,
                             hasLifestyle,
                             true,
                             true,
                             true,
                             true,
                             true,
                             true,
                             UserData::instance()->checkPermission(
                                 QStringLiteral("view"), QStringLiteral("chakras_description")),
                             hasDoshas,
                             hasVertebrae,
                             hasTeeth,
                             true,
                             true,
                             true,
                             true };
    const char *const keys[] = { "about",        "lifestyle",     "efield",        "analysis",
                                 "areadiagram",  "energydiagram", "energybalance", "chakras",
                                 "chakrasdescr", "doshas",        "vertebra",      "teeth",
                                 "enneagram",    "biorhythms",    "yinyang",       "organs" };
    // The loop length comes from keys, so offered must have at least as many entries. Modules are
    // registered in this array order.
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        if (offered[i])
            addEnergyModule(QLatin1String(keys[i]));
    }
}

EnergyFullReport::~EnergyFullReport() = default;

void EnergyFullReport::fillValues()
{
    // The base class fills its common values before any module-specific placeholder is set here.
    Report::fillValues();
    DataFile *file = dataFile();
    // Read once so that the chakra summary and all seven descriptions use the same centers
    // setting.
    const bool centered = centers();

    // Every section below is guarded by hasModule, so a module not registered in the constructor
    // leaves its placeholders unset.
    if (hasModule(QStringLiteral("efield"))) {
        const AnalysisParams *analysis = file->analysisParams();
        // Energy is rounded to the nearest integer with halves going away from zero, so 57.5
        // becomes 58. An unloaded analysis sets the aura text to an empty string.
        setReportValue(QStringLiteral("AURADESCR"),
                       analysis->loaded() ? energyText(std::round(analysis->energy()), true, true)
                                          : QString(QLatin1String("")));
    }
    if (hasModule(QStringLiteral("chakras"))) {
        // The label and value are combined as '<Alignment> <value>%', with the value converted to
        // qint64 before localeInteger formats it.
        setReportValue(QStringLiteral("CHAKRAPARAMS"),
                       QStringLiteral("%1 %2%")
                           .arg(QCoreApplication::translate("ChakraParams", "Alignment"))
                           .arg(localeInteger(qint64(file->chakraParams()->midAlign()))));
        setReportValue(QStringLiteral("CHAKRASFULLDESCRIPTION"),
                       ChakraInformation::instance()->getChakrasDescription(centered));
    }
    // Placeholders are numbered 1 to 7, while description takes a zero-based index, so
    // CHAKRADESCR1 receives description(0) and CHAKRADESCR7 receives description(6).
    if (hasModule(QStringLiteral("chakrasdescr"))) {
        for (int i = 1; i <= 7; ++i)
            setReportValue(QStringLiteral("CHAKRADESCR%1").arg(i),
                           file->chakraParams()->description(i - 1, centered));
    }
    if (hasModule(QStringLiteral("analysis"))) {
        // A centered 'Recommendations' subhead goes in front of the text from recommendationsText.
        // That text starts with its own headings and carries no outer wrapper.
        setReportValue(QStringLiteral("ANALYSYSREPORT"),
                       QStringLiteral("<p align=\"center\" class=\"subhead\">%1</p>")
                               .arg(tr("Recommendations"))
                           + recommendationsText());
    }
    if (hasModule(QStringLiteral("energydiagram"))) {
        // lround rounds halves away from zero, so hs 12.5 gives 13 and hs -0.4 gives 0, which
        // still shows '0%'. Only a rounded value below zero leaves ENERGYRESERVE empty.
        const long reserve = std::lround(file->diagramParams()->hs());
        setReportValue(QStringLiteral("ENERGYRESERVE"),
                       reserve >= 0 ? QStringLiteral("%1 %2%").arg(tr("Energy reserve"),
                                                                   localeInteger(reserve))
                                    : QString(QLatin1String("")));
    }
    // Without a valid birthday the biorhythm module is removed outright. With a valid one,
    // BRCURDATE is set only if it holds no valid value yet, so a date set before fillValues runs
    // is kept.
    if (!file->userBirthday().isValid()) {
        removeModule(QStringLiteral("biorhythms"));
    } else if (hasModule(QStringLiteral("biorhythms"))
               && !reportValue(QStringLiteral("BRCURDATE")).isValid()) {
        // month() runs from 1 to 12 while monthName receives a zero-based index, so a date in
        // March passes 2.
        const QDate today = QDate::currentDate();
        setReportValue(QStringLiteral("BRCURDATE"),
                       QStringLiteral("%1 %2").arg(monthName(uint(today.month() - 1)),
                                                   localeInteger(today.year())));
    }
    if (hasModule(QStringLiteral("organs"))) {
        ValueTable table;
        // The export takes a list of files, so the single data file is wrapped in a braced list.
        // The table is then rendered wide through the energy parameter cell formatter.
        DataFile::exportOrgansAndSystems({ file }, table, false);
        setReportValue(QStringLiteral("PARAMSLIST"),
                       table.toHtml(kWideTableAttributes, &Report::energyParamsCellFormatter));
    }
    // The meridian check comes before the hasModule test, so an empty meridian list removes the
    // yin-yang module even when it was offered.
    if (file->organsParams()->meridians().isEmpty())
        removeModule(QStringLiteral("yinyang"));
    else if (hasModule(QStringLiteral("yinyang")))
        fillMeridians();
    if (hasModule(QStringLiteral("doshas"))) {
        // Builds 'Deviation<br>' followed by one 'name: value%' entry per dosha, each followed by
        // three spaces. trimmed() then strips the spaces after the last entry. Names are escaped,
        // values come from localeDecimal with 2.
        QString deviations = tr("Deviation") + QStringLiteral("<br>");
        for (const Dosha *dosha : file->organsParams()->doshas())
            deviations += QStringLiteral("%1: %2%   ")
                              .arg(dosha->name().toHtmlEscaped(), localeDecimal(dosha->dev(), 2));
        setReportValue(QStringLiteral("DOSHASPARAMS"), deviations.trimmed());
        setReportValue(QStringLiteral("DOSHASDESCRIPTION"),
                       DoshaInformation::instance()->getDoshasDescription());
    }
    // The remaining sections are built by the helpers below, and each helper writes only its own
    // placeholders.
    if (hasModule(QStringLiteral("vertebra")))
        fillVertebrae();
    if (hasModule(QStringLiteral("teeth")))
        fillTeeth();
    if (hasModule(QStringLiteral("lifestyle")))
        fillLifestyle();
    if (hasModule(QStringLiteral("enneagram")))
        fillEnneagram();
}

void EnergyFullReport::fillMeridians()
{
    // Taken by const reference, so the loop reads the list that organsParams holds without copying
    // it.
    const QVector<System *> &meridians = dataFile()->organsParams()->meridians();
    QString html;
    // The index i names the picture file meridian<i>.png and also decides which titles get the
    // pagebreak class.
    for (int i = 0; i < meridians.size(); ++i) {
        const System *meridian = meridians.at(i);
        // Level index 0 reads as Low and 1 as Normal. Every other index, whatever its value, reads
        // as High.
        const int level = valueLevelIndex(meridian->value());
        const QString word = level == 0 ? tr("Low", "Yin - Yang Meridian")
            : level == 1                ? tr("Normal", "Yin - Yang Meridian")
                                        : tr("High", "Yin - Yang Meridian");
        QString energy = energyText(meridian->value(), false, true);
        // Paired meridians append their rounded balance, so a balance of 48.6 adds ' / Balance
        // 49%' after the energy text.
        if (meridian->isPair())
            energy += QStringLiteral(" / %1 %2%")
                          .arg(tr("Balance"), localeInteger(std::lround(meridian->balance())));
        // Titles at odd indexes (1, 3, 5 and so on) get the extra pagebreak class. Names are
        // escaped, but the description further down is not.
        html += QStringLiteral("<p align=\"center\" class=\"biggerfont%1\">%2</p>")
                    .arg(i % 2 == 1 ? QStringLiteral(" pagebreak") : QString(),
                         meridian->name().toHtmlEscaped());
        html +=
            QStringLiteral("<p align=\"center\">%1</p>").arg(tr("Level of energy: %1").arg(word));
        html += QStringLiteral("<p align=\"center\">%1</p>").arg(energy);
        // The chained arg calls fill %1 with i first and then the lowest remaining marker, %2,
        // with the description. The description is inserted unescaped beside a fixed 120x240
        // picture.
        html +=
            QStringLiteral("<table border=\"0\" cellspacing=\"5\" width=\"540\"><tr>"
                           "<td><img src=\"meridian%1.png\" width=\"120\" height=\"240\" /></td>"
                           "<td>%2</td></tr></table>")
                .arg(i)
                .arg(meridian->description());
    }
    // The whole sequence goes into one placeholder. fillValues calls this only when the meridian
    // list is not empty.
    setReportValue(QStringLiteral("YINYANGMERIDIANS"), html);
}

void EnergyFullReport::fillVertebrae()
{
    const OrgansParams *organs = dataFile()->organsParams();
    ValueTable table;
    // The export writes the value table for this file alone, which is rendered with the narrower
    // attributes and the organ cell formatter.
    DataFile::exportVertebrae({ dataFile() }, table, false);
    setReportValue(QStringLiteral("VERTEBRAETABLE"),
                   table.toHtml(kTableAttributes, &Report::organTableCellFormatter));
    // The description table opens inside a pagebreak paragraph and is closed only after the loop,
    // by the '</table></p>' appended in the final setReportValue.
    QString html = QStringLiteral("<p class=\"pagebreak\"><table%1><tr><td><b>%2</b></td>"
                                  "<td><b>%3</b></td></tr>")
                       .arg(kWideTableAttributes, tr("Name"), tr("Organs"));
    // Row i uses vertebraOrganNames(i), so the organ lists are looked up by position in
    // vertebras(), not by any number the vertebra carries.
    for (int i = 0; i < organs->vertebras().size(); ++i)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                    .arg(organs->vertebras().at(i)->name().toHtmlEscaped(),
                         joinedEscaped(organs->vertebraOrganNames(i)));
    setReportValue(QStringLiteral("VERTEBRAEDESCRIPTION"), html + QStringLiteral("</table></p>"));
}

void EnergyFullReport::fillTeeth()
{
    const OrgansParams *organs = dataFile()->organsParams();
    ValueTable table;
    DataFile::exportTeeth({ dataFile() }, table, false);
    // The export writes the teeth's numbers for files; the reader gets the language's digits.
    for (int i = 0; i < organs->teeths().size(); ++i) {
        const Tooth *tooth = organs->teeths().at(i);
        // Row 0 holds the export's header, so tooth i is written to row 1 + i, column 0. This
        // relies on the export emitting one row per tooth in teeths() order.
        table.setValue(1 + i, 0,
                       DataFile::toothCaption(localeInteger(tooth->index()), tooth->name()));
    }
    setReportValue(QStringLiteral("TEETHTABLE"),
                   table.toHtml(kTableAttributes, &Report::organTableCellFormatter));
    // The header row has four columns, and each row in the loop below fills all four: tooth,
    // organs, meridians and vertebrae.
    QString html =
        QStringLiteral("<p class=\"pagebreak\"><table%1><tr><td><b>%2</b></td>"
                       "<td><b>%3</b></td><td><b>%4</b></td><td><b>%5</b></td></tr>")
            .arg(kWideTableAttributes, tr("Tooth"), tr("Organs"), tr("Meridians"), tr("Vertebrae"));
    // The organ, meridian and vertebra lists are looked up by the tooth's position i, while its
    // index() is only shown as the '#' number.
    for (int i = 0; i < organs->teeths().size(); ++i) {
        const Tooth *tooth = organs->teeths().at(i);
        html += QStringLiteral("<tr><td>#%1 %2</td><td>%3</td><td>%4</td><td>%5</td></tr>")
                    .arg(localeInteger(tooth->index()), tooth->name().toHtmlEscaped(),
                         joinedEscaped(organs->toothOrganNames(i)),
                         joinedEscaped(organs->toothMeridianNames(i)),
                         joinedEscaped(organs->toothVertebraNames(i)));
    }
    setReportValue(QStringLiteral("TEETHDESCRIPTION"), html + QStringLiteral("</table></p>"));
}

void EnergyFullReport::fillLifestyle()
{
    const LifestyleParams *lifestyle = dataFile()->lifestyleParams();
    // The conclusion header is a translated string that carries its own markup, so it is set
    // without escaping.
    setReportValue(QStringLiteral("LIFESTYLEHEADER"), tr("Lifestyle"));
    setReportValue(QStringLiteral("LIFESTYLECONCLHEADER"),
                   tr("Lifestyle conclusions and recommendations<br><i class=\"subhead\">Prepared "
                      "by the Lumivex wellness team</i>"));
    // Placeholders run from 1 to 6, while the lifestyle accessors take 0 to 5, hence index = i -
    // 1.
    for (int i = 1; i <= 6; ++i) {
        const int index = i - 1;
        setReportValue(QStringLiteral("LIFESTYLETITLE%1").arg(i), lifestyle->title(index));
        setReportValue(QStringLiteral("LIFESTYLEDESCR%1").arg(i),
                       lifestyle->fullDescription(index));
        const QString value =
            QStringLiteral("%1%").arg(localeInteger(qint64(lifestyle->value(index))));
        // A Normal status gets a plain font tag, and any other status takes the sphere's colour.
        // For example, a red colour and a value of 35 give '<font color="#ff0000">35%</font>'.
        setReportValue(QStringLiteral("LIFESTYLEVALUE%1").arg(i),
                       lifestyle->status(index) == LifestyleParams::Normal
                           ? QStringLiteral("<font>%1</font>").arg(value)
                           : QStringLiteral("<font color=\"%1\">%2</font>")
                                 .arg(lifestyle->color(index).name(), value));
    }
    setReportValue(QStringLiteral("LIFESTYLEDESCRIPTION"), lifestyle->normsTable());

    // intro and list start empty. Only the SomeLower branch fills list, so in every other case
    // LIFESTYLECONCLLIST is set to an empty string.
    QString intro;
    QString list;
    // fullStatus chooses between two layouts. SomeLower lists the weak spheres along with their
    // conclusions, and any other status shows a single message with a picture.
    const int status = lifestyle->fullStatus();
    if (status == LifestyleParams::SomeLower) {
        // The <ul> opened here is closed after the loop. If no sphere is Lower, the intro ends as
        // the sentence followed by an empty list.
        intro = tr("Following spheres of your life need to be corrected:") + QStringLiteral("<ul>");
        for (int index = 0; index < 6; ++index) {
            // Only spheres whose own status is Lower are listed, and they appear in index order
            // from 0 to 5.
            if (lifestyle->status(index) != LifestyleParams::Lower)
                continue;
            intro += QStringLiteral("<li>%1</li>").arg(lifestyle->title(index));
            // Each conclusion goes into the separate list placeholder, in the same order as its
            // title appears in the intro.
            list += QStringLiteral("<p>%1</p>").arg(lifestyle->conclusion(index));
        }
        intro += QStringLiteral("</ul>");
    } else {
        QString message;
        // The expert picture is the default and is kept for SomeIdeal and for any unmatched
        // status. Only AllIdeal and MostlyIdeal replace it.
        QString picture = QStringLiteral(":/reports/reports/images/LifeStyleExpert.png");
        if (status == LifestyleParams::AllIdeal) {
            message = tr("Your lifestyle is ideal! How did you make it?!? Please share your "
                         "secrets with others.");
            picture = QStringLiteral(":/reports/reports/images/LifeStyleGuru.png");
        } else if (status == LifestyleParams::MostlyIdeal) {
            message = tr("Your lifestyle is almost ideal. We are quite impressed!");
            picture = QStringLiteral(":/reports/reports/images/LifeStyleMaster.png");
        } else if (status == LifestyleParams::SomeIdeal) {
            message = tr("You are having normal lifestyle, but there is a space to improve. You "
                         "can do even better.");
        } else {
            message = tr("You are having a standard lifestyle, but you can do better!");
        }
        // The leading '</p>' closes the paragraph that LIFESTYLECONCLINTRO is placed in, and a new
        // centered one opens for the message and its 270x270 picture.
        intro = QStringLiteral("</p><p align=\"center\">") + message
            + QStringLiteral("<br><br><img src=\"%1\" width=\"270\" height=\"270\" "
                             "border=\"0\" />")
                  .arg(picture);
    }
    setReportValue(QStringLiteral("LIFESTYLECONCLINTRO"), intro);
    setReportValue(QStringLiteral("LIFESTYLECONCLLIST"), list);
    // The footer is set to an empty string so that its placeholder is filled whichever branch ran.
    setReportValue(QStringLiteral("LIFESTYLECONCLFOOTER"), QString(QLatin1String("")));
}

void EnergyFullReport::fillEnneagram()
{
    const EnneagramParams *enneagram = dataFile()->enneagramParams();
    QString html = QStringLiteral("<table%1>").arg(kWideTableAttributes);
    // Rows follow sortedIndexes() order rather than type order. Each row holds a colour swatch,
    // the title with its rounded percentage, and the unescaped description. For example, a value
    // of 33.5 shows as 34%.
    for (int type : enneagram->sortedIndexes())
        html += QStringLiteral("<tr><td width=\"20\" bgcolor=\"%1\">&nbsp;</td><td>%2 %3%</td>"
                               "<td>%4</td></tr>")
                    .arg(enneagram->color(type).name(), enneagram->title(type),
                         localeInteger(std::lround(enneagram->value(type))),
                         enneagram->fullDescription(type));
    setReportValue(QStringLiteral("ENNEAGRAMDESCRIPTION"), html + QStringLiteral("</table>"));
}

QString EnergyFullReport::recommendationsText() const
{
    const AnalysisParams *analysis = dataFile()->analysisParams();
    // Appends four sections in a fixed order: stress and energy, autonomic balance, resilience,
    // and energy reserve. Each section picks exactly one text through an if/else chain.
    const double stress = analysis->stress();
    const double energy = analysis->energy();
    QString html = adviceHeading(tr("Stress") + QStringLiteral(" & ") + tr("Energy"));
    // Energy is tested first. With energy at 40 or below, stress of 4 or below picks this text and
    // any higher stress picks the next one. Only energy above 40 reaches the stress-only branches.
    if (energy <= 40 && stress <= 4) {
        html += adviceParagraph(tr("Low energy is frequently caused by lifestyle factors such as "
                                   "short or broken sleep, irregular meals, too little movement "
                                   "and lasting strain. Small, steady changes usually bring it "
                                   "back."));
        html += adviceSubheading(tr("Recommendations"));
        html += adviceList({
            tr("Prioritize high-quality sleep: seven to nine hours at regular times."),
            tr("Maintain hydration by drinking sufficient water through the day."),
            tr("Eat a balanced diet focused on unprocessed foods, vegetables, fruit and "
               "protein."),
            tr("Engage in regular physical activity, even a short daily walk."),
            tr("Manage stress through relaxation techniques such as slow breathing or "
               "meditation."),
            tr("Use Tunari device every night before going to sleep."),
            tr("Avoid heavy meals and added sugars that cause energy crashes."),
            tr("Drink 1-2 litters of water per day."),
            tr("Break up long periods of sitting with movement or stretches."),
        });
    } else if (energy <= 40) {
        // Reached with energy at 40 or below and stress above 4. For example, energy 35 with
        // stress 7 lands here.
        html += adviceParagraph(tr("Low energy and high stress often reinforce each other: "
                                   "strain disturbs sleep and recovery, and tiredness makes "
                                   "every demand feel heavier."));
        html += adviceParagraph(tr("The most appropriate approach is to restore recovery first "
                                   "and to lower the load step by step:"));
        // The outer list is built by hand because each item carries a nested sublist. Every
        // '</li><li>' separator must stay balanced with the opening '<ul><li>' and the closing
        // '</li></ul>'.
        html += QStringLiteral("<ul><li>")
            + adviceNestedItem(
                    tr("Treat sleep as the first recovery target"),
                    { tr("Keep a consistent wake time, including weekends."),
                      tr("Create a quiet, dark, cool bedroom and keep screens out of it."),
                      tr("Avoid late heavy meals, alcohol, and caffeine close to bedtime."),
                      tr("If there is loud snoring, breathing pauses or unrefreshing sleep, "
                         "have it checked by a doctor.") })
            + QStringLiteral("</li><li>")
            + adviceNestedItem(
                    tr("Use gentle, paced activity"),
                    { tr("Begin with manageable movement such as ten minutes of walking "
                         "and add a little each week."),
                      tr("Avoid the &laquo;boom-and-bust&raquo; pattern of doing too much "
                         "on good days and crashing afterwards."),
                      tr("Regular activity can support sleep, mood, concentration and "
                         "stress tolerance.") })
            + QStringLiteral("</li><li>")
            + adviceNestedItem(tr("Stabilize nutrition and hydration"),
                               { tr("Eat regular meals containing protein, vegetables or fruit and "
                                    "whole grains."),
                                 tr("Avoid using repeated caffeine or high-sugar foods to push "
                                    "through tiredness."),
                                 tr("Ensure adequate fluid intake through the day.") })
            + QStringLiteral("</li><li>")
            + adviceNestedItem(tr("Reduce the stress load, not only the stress response"),
                               { tr("Identify the two or three largest stressors and choose one "
                                    "practical step for each."),
                                 tr("Use brief daily down-regulation practices such as slow "
                                    "breathing or a quiet walk."),
                                 tr("If anxiety, low mood, irritability or poor concentration last "
                                    "for weeks, talk to a professional.") })
            + QStringLiteral("</li><li>")
            + adviceNestedItem(tr("Start writing down your daily activity"),
                               { tr("Record sleep timing and quality, meals, activity, "
                                    "stressors and energy levels to see patterns.") })
            + QStringLiteral("</li><li>") + tr("Consult with professional")
            + QStringLiteral("</li></ul>");
        html += adviceSubheading(tr("Seek urgent help"));
        html += adviceParagraph(tr("Obtain urgent medical care for fatigue that comes with "
                                   "chest pain, shortness of breath, fainting, sudden weakness "
                                   "or thoughts of self-harm."));
        html += adviceParagraph(tr("A practical initial goal is not to achieve peak energy "
                                   "immediately, but to make the days more stable and "
                                   "predictable."));
    } else if (stress < 4) {
        // Reached only with energy above 40 and stress below 4. Energy 55 with stress exactly 4
        // falls through to the elevated-stress branch instead.
        html += adviceParagraph(tr("You are in optimal zone. Keep moving this way."));
    } else if (stress <= 6) {
        // Energy above 40 with stress from 4 up to and including 6.
        html += adviceParagraph(tr("Elevated stress should be treated as a meaningful health "
                                   "signal: it is not yet harmful, but it tells you that the "
                                   "load is larger than the recovery."));
        html += adviceSubheading(tr("Recommendations"));
        html += adviceSubheading(tr("Immediate measures"));
        html += adviceList({
            tr("Use slow breathing for 3 to 5 minutes: breathe in for four seconds and out "
               "for six."),
            tr("Take short breaks away from screens every hour."),
            tr("Go outside for a walk in daylight once a day."),
            tr("Limit caffeine after noon."),
            tr("Do not keep your phone near the bed at night."),
        });
        html += adviceSubheading(tr("Daily foundations"));
        html += adviceList({
            tr("Good sleep is the main issue: keep regular bed and wake times."),
            tr("Eat regular meals and do not skip breakfast."),
            tr("Move for at least twenty minutes on most days."),
            tr("Plan a short time each day that is only for yourself."),
            tr("Maintain contact with at least one supportive person."),
        });
        html += adviceSubheading(tr("Psychological strategies"));
        html += adviceList({
            tr("Keep a brief stress log for 1 to 2 weeks: what happened, how you felt, what "
               "helped."),
            tr("Separate what you can change from what you cannot, and act on the first."),
            tr("Set realistic daily priorities and say no to tasks that can wait."),
            tr("If work is a major contributor, talk about workload and expectations with "
               "the people involved."),
        });
        html += adviceSubheading(tr("For the next two weeks, prioritize consistency over "
                                    "intensity:"));
        html += adviceList({
            tr("Fixed sleep and wake times."),
            tr("Twenty minutes of gentle-to-moderate movement most days."),
            tr("Five minutes of slow breathing or grounding twice daily."),
            tr("One meaningful social contact daily or several times per week."),
            tr("One clearly defined, manageable action on the main stressor."),
            tr("A brief review at the end of each week of what helped and what did not."),
        });
    } else {
        // Energy above 40 with stress above 6.
        html += adviceParagraph(tr("High stress is not simply a matter of feeling busy: it "
                                   "keeps the body in alarm, disturbs sleep and digestion and "
                                   "wears down the reserves over time."));
        html += adviceSubheading(tr("Immediate priorities"));
        html += adviceList({
            tr("Use slow breathing for 2 to 3 minutes several times a day."),
            tr("Reduce the tasks of the coming days to what is really necessary."),
            tr("Protect the hours of sleep before anything else."),
            tr("Tell someone you trust how you are doing."),
            tr("Avoid using alcohol, nicotine, or sedatives as the main method of coping."),
        });
        html += adviceSubheading(tr("Daily recommendations"));
        html += adviceList({
            tr("Maintain a consistent sleep and wake schedule."),
            tr("Eat regular, simple meals."),
            tr("Walk or move gently every day, preferably outdoors."),
            tr("Limit news, social media and screens in the evening."),
            tr("Plan short pauses between demanding tasks."),
            tr("Keep caffeine low and avoid it after noon."),
            tr("Track stress triggers, sleep, caffeine, symptoms, and recovery in a short "
               "daily note."),
        });
        html += adviceSubheading(tr("Urgent warning signs"));
        html += adviceParagraph(tr("Seek urgent medical help for chest pain, palpitations with "
                                   "dizziness, shortness of breath, panic that does not settle "
                                   "or thoughts of harming yourself."));
        html += adviceSubheading(tr("Practical conclusion"));
        html += adviceParagraph(tr("A reasonable starting plan is:"));
        html += adviceList({
            tr("Stabilize sleep and meal timing."),
            tr("Add daily light movement and brief breathing practice."),
            tr("Reduce caffeine and unnecessary stimulation."),
            tr("Identify and modify the main stressors."),
            tr("Arrange professional assessment if symptoms are persistent, severe, or "
               "worsening."),
        });
        html += adviceParagraph(tr("The goal is not to eliminate all stress, but to restore the "
                                   "ability to recover between stressful periods."));
    }

    // Both sides are compared with the same 2.3 threshold, and the case where both exceed it is
    // tested first. For example, left 3.0 and right 2.5 report instability, not sympathetic
    // dominance.
    const double left = analysis->leftBalanceEnergyDomination();
    const double right = analysis->rightBalanceEnergyDomination();
    const double threshold = 2.3;
    html += adviceHeading(tr("Balance Sympathetic/Parasympathetic"));
    if (left > threshold && right > threshold) {
        html += adviceSubheading(tr("Unstable Autonomic Nervous System (ANS)"));
        html += adviceList({
            tr("ANS dysfunction or instability is often linked to long-lasting stress, poor "
               "sleep or exhaustion."),
            tr("It can lead to symptoms such as orthostatic hypotension, palpitations, "
               "sweating, digestive upsets and fatigue."),
            tr("There is often an imbalance between the sympathetic and parasympathetic "
               "systems that changes quickly from one side to the other."),
        });
        html += adviceSubheading(tr("Recommendations for Managing Unstable ANS"));
        html += adviceList({ tr("Consult professionals.") });
    } else if (left > threshold) {
        // Only the left value is above 2.3 here, and the right value is at or below it.
        html += adviceParagraph(tr("A dominance of the sympathetic nervous system (SNS) means "
                                   "that the body stays in a state of activation and readiness "
                                   "longer than it needs to."));
        html += adviceList({
            tr("Sympathetic dominance causes symptoms such as a raised pulse, tense muscles "
               "and restlessness."),
            tr("It keeps stress hormones high and slows digestion."),
            tr("It makes it harder to relax and to switch off after work."),
            tr("Sympathetic dominance negatively affects sleep quality and recovery."),
        });
        html += adviceSubheading(tr("Recommendations"));
        html += adviceList({
            tr("Manage stress through mindfulness, breathing exercises or meditation."),
            tr("Plan regular breaks during the day."),
            tr("Limit caffeine and other stimulants."),
            tr("Spend time in nature."),
            tr("Keep evenings calm and free of demanding tasks."),
            tr("Incorporate hobbies and enjoyable activities into your week."),
        });
        html += adviceSubheading(tr("Lifestyle changes to shift toward parasympathetic nightly "
                                    "tone"));
        html += adviceParagraph(tr("Maintain a consistent sleep schedule and a calm evening "
                                   "routine that tells the body the day is over."));
        html += adviceSubheading(tr("Breathing and Relaxation Techniques"));
        html += adviceList({
            tr("Practice diaphragmatic (deep belly) breathing for a few minutes several times "
               "a day."),
            tr("Use mindfulness meditation or guided relaxation exercises before bedtime."),
            tr("Use <b>Tunari</b> device every night in bad before sleep."),
            tr("Consider grounding practices such as walking barefoot on grass."),
            tr("Use calming scents like lavender or chamomile (aromatherapy) to aid "
               "relaxation."),
        });
        html += adviceSubheading(tr("Physical Activity"));
        html += adviceList({
            tr("Engage in gentle exercises like yoga, tai chi, or meditation rather than "
               "intense evening workouts."),
            tr("Take at least 20 minutes’ to walk every evening after dinner."),
        });
    } else if (right > threshold) {
        // Only the right value is above 2.3 here, and the left value is at or below it.
        html += adviceParagraph(tr("Dominance of the parasympathetic nervous system (PNS) means "
                                   "that the body is mostly in a state of rest, digestion and "
                                   "recovery."));
        html += adviceParagraph(tr("Parasympathetic dominance promotes physical and mental "
                                   "well-being, but when it is strong it can come with low "
                                   "drive, sluggishness and low blood pressure."));
        html += adviceParagraph(tr("Balancing parasympathetic dominance with appropriate "
                                   "sympathetic responses, such as regular active exercise and "
                                   "clear daily goals, keeps you both calm and alert."));
    } else {
        // Both values are at or below 2.3.
        html += adviceParagraph(tr("Your Autonomic balance is in optimal condition. Proceed "
                                   "this way."));
    }

    const double resilience = analysis->resilience();
    html += adviceHeading(tr("Resilience"));
    // Three bands: above 50, below 30, and the remaining 30 to 50 inclusive for the middle text.
    // For example, 50 exactly gets the 'lowered' paragraph.
    if (resilience > 50)
        html += adviceParagraph(tr("You are in a state of good balance (homeostasis) with "
                                   "environment. Your physical problems are compensated by the "
                                   "power of your body and mind. Proceed this way."));
    else if (resilience < 30)
        html += adviceParagraph(tr("You are in a state of low balance (homeostasis) with "
                                   "environment. Your physical problems are hardly compensated "
                                   "by the power of your body and mind. Reduce your load, "
                                   "restore your sleep and consult a professional."));
    else
        html += adviceParagraph(tr("You are in a state of lowered balance (homeostasis) with "
                                   "environment. Your physical problems are not fully "
                                   "compensated by the power of your body and mind. Check your "
                                   "stress and energy levels."));

    const double reserve = analysis->energyReserve();
    html += adviceHeading(tr("Energy Reserve"));
    // Tested from the top down, so the bands are above 60, 40 to 60, below 20, and the last branch
    // covers 20 up to but not including 40. For example, a reserve of 25 gets the 'lowered' text.
    if (reserve > 60)
        html += adviceParagraph(tr("Reserve of your mitochondria is optimal. You can use all the "
                                   "power of your body and mind. Keep moving this way."));
    else if (reserve >= 40)
        html += adviceParagraph(tr("Reserve of your mitochondria is averaged. Try to avoid high "
                                   "stress and extensive physical loads. Pay attention to your "
                                   "sleep and nutrition."));
    else if (reserve < 20)
        html += adviceParagraph(tr("Reserve of your mitochondria is low. To avoid negative "
                                   "consequences, you need to find a reason. Lower your loads, "
                                   "protect your sleep and consult a professional."));
    else
        html += adviceParagraph(tr("Reserve of your mitochondria is lowered. Try to avoid high "
                                   "stress and extensive physical loads. Pay attention to your "
                                   "sleep and nutrition. Check your stress and energy levels."));
    // Returns the sections back to back with no wrapping element. fillValues adds the centered
    // subhead in front.
    return html;
}
