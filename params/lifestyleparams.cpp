/*
 * Scores six lifestyle spheres of a scan against fixed norm bands and renders the results as rich
 * text. A static table gives each sphere its data-file leaf, translatable title and the lower and
 * upper bound of its normal band; load reads the six scores, classifies each as below, within or
 * above its band, and reduces the six classes to one overall status. The constructor builds a
 * description and an advice block per sphere once, translated at that time, while titles, zone
 * names and the norms text and table are translated on each call. Colours for the three classes
 * come from one shared set of static QColors.
 */
#include "params/lifestyleparams.h"

#include "core/textutils.h"
#include "data/datafile.h"
#include "data/lvdnode.h"

#include <QCoreApplication>

namespace {

// One sphere's row; a score below lower is Lower, above upper is Ideal, and the band from lower to
// upper inclusive is Normal.
struct Sphere
{
    const char *leaf;
    const char *title;
    double lower;
    double upper;
};

// Index order; the norm bands are constant for the whole program.
const Sphere kSphereTable[6] = {
    { "physical", QT_TRANSLATE_NOOP("LifestyleParams", "Physical activity"), 66, 79 },
    { "nutrition", QT_TRANSLATE_NOOP("LifestyleParams", "Nutrition"), 69, 81 },
    { "environment", QT_TRANSLATE_NOOP("LifestyleParams", "Environment"), 78, 91 },
    { "psychology", QT_TRANSLATE_NOOP("LifestyleParams", "Psychology"), 74, 85 },
    { "sleeping", QT_TRANSLATE_NOOP("LifestyleParams", "Regime of the day"), 75, 86 },
    { "hormonal", QT_TRANSLATE_NOOP("LifestyleParams", "Hormonal activity"), 72, 85 },
};

// Any status other than Lower or Ideal, including out-of-range values, gets the normal colour; the
// colours are built once on first use.
const QColor &statusColour(int status)
{
    static const QColor lower(QStringLiteral("#e6859f"));
    static const QColor normal(QStringLiteral("#b3d79c"));
    static const QColor ideal(QStringLiteral("#660099"));
    return status == LifestyleParams::Lower ? lower
        : status == LifestyleParams::Ideal  ? ideal
                                            : normal;
}

// A conclusion: the title, the motto in guillemets, then sections of advice.
QString conclusionHtml(const QString &title, const QString &motto,
                       const QList<QPair<QString, QStringList>> &sections)
{
    // The two-argument arg replaces %1 and %2 in one pass, so a percent sign inside the title is
    // not taken as a placeholder for the motto.
    QString html = QStringLiteral("<span class=\"subdescr\"><b>%1</b></span><br><br><i>&laquo;%2"
                                  "&raquo;</i><br><br>")
                       .arg(title, motto);
    // Each section becomes a bold heading followed by a bullet list of its advice lines, in the
    // order given.
    for (const auto &section : sections) {
        html += QStringLiteral("<b>%1:</b><ul>").arg(section.first);
        for (const QString &advice : section.second)
            html += QStringLiteral("<li>%1</li>").arg(advice);
        html += QStringLiteral("</ul>");
    }
    return html;
}

// Six spheres, so 0..5 are valid.
bool validSphere(int index)
{
    return index >= 0 && index < 6;
}

} // namespace

LifestyleParams::LifestyleParams(DataFile *parent)
    : ParamsBase(parent)
{
    // Entry i belongs to sphere i in the table; fullDescription returns it as it is, so the list
    // must keep six entries in table order.
    m_descriptions = QStringList {
        tr("Physical activity reflects how well the body is kept in motion and in tone. It looks "
           "at "
           "the lumbar spine, the sacrum, the coccyx and pelvic zone and the hypothalamus, which "
           "answer first to too little or too much movement."),
        tr("Nutrition shows how the digestive tract copes with what and how you eat. It looks at "
           "the colon, the small intestine, the appendix and the abdominal zone, the balance of "
           "their left and right sides, and the pancreas, liver, gallbladder and kidneys."),
        tr("Environment describes how strongly your surroundings load the body: air, noise, "
           "electromagnetic and chemical stress. It looks at the throat, larynx and trachea and at "
           "the noise of the glow inside the middle and ring fingers."),
        tr("Psychology reflects emotional balance and resistance to stress. It combines the "
           "alignment of the chakras, the balance of the left and right side of the body, the "
           "stress index and the state of the adrenals."),
        tr("The regime of the day shows how well rest and activity alternate and how restorative "
           "sleep is. It looks at the coronary vessels, the epiphysis, the cerebral cortex, the "
           "eyes and the cardiovascular system."),
        tr("Hormonal activity reflects the balance of the body's internal rhythms and of the "
           "urogenital system. It looks at the urogenital zone and, for men, at the prostate."),
    };
    // Built once through conclusionHtml in table order and translated in the language active at
    // construction; conclusion(i) returns entry i.
    m_conclusions = QStringList {
        conclusionHtml(
            tr("Holistic Lifestyle to Enhance Physical Vitality & Movement"),
            tr("Movement is the language the body uses to stay young."),
            { { tr("Daily movement"),
                { tr("Walk at least 30 minutes a day, preferably outdoors and at a brisk pace."),
                  tr("Break long periods of sitting every hour with a few minutes of "
                     "stretching."),
                  tr("Take the stairs and short walks wherever the day allows.") } },
              { tr("Strength and flexibility"),
                { tr("Train the muscles of the back, abdomen and pelvis two or three times a "
                     "week."),
                  tr("Add gentle stretching, yoga or pilates to keep the spine supple.") } },
              { tr("Recovery"),
                { tr("Allow rest days after intense training and listen to signs of "
                     "overload."),
                  tr("Warm baths, massage and enough sleep help the muscles recover.") } } }),
        conclusionHtml(
            tr("Holistic Lifestyle to Ignite Digestive Fire & Nutritional Harmony"),
            tr("We are not only what we eat, but what we digest."),
            { { tr("Rhythm of meals"),
                { tr("Eat at regular times and leave three to four hours between meals."),
                  tr("Make lunch the main meal and keep dinner light and early.") } },
              { tr("Choice of food"),
                { tr("Prefer fresh, seasonal and little processed food with plenty of "
                     "vegetables and fibre."),
                  tr("Limit sugar, fried food, alcohol and highly refined products."),
                  tr("Drink enough water through the day, preferably warm.") } },
              { tr("Mindful eating"),
                { tr("Eat calmly, chew thoroughly and avoid screens at the table."),
                  tr("Stop before you feel completely full.") } } }),
        conclusionHtml(
            tr("Holistic Lifestyle to Harmonize with Your Living Environment"),
            tr("A healthy home is the first medicine."),
            { { tr("Air and light"),
                { tr("Air the rooms several times a day and keep the humidity moderate."),
                  tr("Spend time in daylight and in nature every day.") } },
              { tr("Fewer burdens"),
                { tr("Reduce noise, smoke and strong chemical cleaners at home."),
                  tr("Keep phones and other devices away from the bed at night.") } },
              { tr("Breathing"),
                { tr("Practise calm, deep breathing, especially after time in polluted "
                     "places."),
                  tr("Protect the throat and airways in cold and dusty weather.") } } }),
        conclusionHtml(
            tr("Holistic Lifestyle to Strengthen Mental Clarity & Emotional Balance"),
            tr("Calm is not the absence of storms, but peace within them."),
            { { tr("Stress"),
                { tr("Plan short pauses in the day and notice the early signs of tension."),
                  tr("Use breathing exercises, meditation or prayer to settle the mind.") } },
              { tr("Relationships"),
                { tr("Spend time with people who support you and talk about what troubles "
                     "you."),
                  tr("Learn to say no to demands that exhaust you.") } },
              { tr("Joy"),
                { tr("Keep room for hobbies, creativity and play."),
                  tr("Seek help from a specialist when low mood or anxiety persist.") } } }),
        conclusionHtml(
            tr("Holistic Lifestyle to Restore Deep, Restorative Sleep"),
            tr("The day begins the evening before."),
            { { tr("Regularity"),
                { tr("Go to bed and get up at the same times, also at weekends."),
                  tr("Aim for seven to nine hours of sleep.") } },
              { tr("Evening"),
                { tr("Dim the lights and put screens away an hour before sleep."),
                  tr("Avoid coffee in the afternoon and heavy meals late in the evening.") } },
              { tr("Bedroom"),
                { tr("Keep the bedroom dark, quiet and cool."),
                  tr("Use the bed for sleep and rest only.") } } }),
        conclusionHtml(tr("Holistic Lifestyle to Balance Hormones & Internal Rhythms"),
                       tr("Balance is the rhythm in which the body renews itself."),
                       { { tr("Rhythm"),
                           { tr("Keep regular times for sleep, meals and activity."),
                             tr("Get morning daylight to set the internal clock.") } },
                         { tr("Nutrition"),
                           { tr("Eat enough healthy fats, protein and vegetables; limit sugar and "
                                "alcohol."),
                             tr("Keep a stable body weight.") } },
                         { tr("Care"),
                           { tr("Move regularly and reduce chronic stress."),
                             tr("Have regular check-ups of the urogenital system.") } } }),
    };
}

LifestyleParams::~LifestyleParams() = default;

void LifestyleParams::load(const QString &path, ExperimentTypes::Type type)
{
    // The experiment type is ignored.
    Q_UNUSED(type);
    // Without an experiment or a common node the object is marked not loaded, and the scores and
    // overall status keep their earlier values.
    const LVDNode *node =
        experiment() ? experiment()->findNode(path + QStringLiteral("/common")) : nullptr;
    if (!node) {
        setLoaded(false);
        return;
    }
    // Each sphere has a plain leaf and one with a W appended; both names and the preferWLeaves()
    // flag are passed to getDoubleAlt, with 0.0 as the default argument.
    const bool w = preferWLeaves();
    for (int i = 0; i < kSpheres; ++i) {
        const QString leaf = QLatin1String(kSphereTable[i].leaf);
        setScore(i, node->getDoubleAlt(leaf, leaf + QLatin1Char('W'), w, 0.0));
    }
    // Classification runs after all six scores are stored, since status reads m_scores.
    int ideal = 0;
    bool lower = false;
    for (int i = 0; i < kSpheres; ++i) {
        const LifeStyleStatus s = status(i);
        lower = lower || s == Lower;
        ideal += s == Ideal ? 1 : 0;
    }
    // Any Lower sphere decides first, whatever the rest; otherwise the count of Ideal spheres
    // picks the status. For example Ideal in 4 spheres and Normal in 2 gives MostlyIdeal, Ideal in
    // 2 gives SomeIdeal, all 6 give AllIdeal and none gives AllNormal.
    m_fullStatus = lower    ? SomeLower
        : ideal == kSpheres ? AllIdeal
        : ideal >= 3        ? MostlyIdeal
        : ideal >= 1        ? SomeIdeal
                            : AllNormal;
    setLoaded(true);
}

void LifestyleParams::setScore(int index, double value)
{
    // Values equal within qFuzzyCompare's tolerance leave the score and the signals untouched.
    if (qFuzzyCompare(m_scores[std::size_t(index)], value))
        return;
    m_scores[std::size_t(index)] = value;
    // Indexes 0 to 4 map to their own signals; 5, and any other value that reaches default, emits
    // hormonalChanged.
    switch (index) {
    case 0:
        emit physicalChanged();
        break;
    case 1:
        emit nutritionChanged();
        break;
    case 2:
        emit environmentChanged();
        break;
    case 3:
        emit psychologyChanged();
        break;
    case 4:
        emit sleepingChanged();
        break;
    default:
        emit hormonalChanged();
        break;
    }
}

LifestyleParams::LifeStyleStatus LifestyleParams::statusOf(int index, double score)
{
    // Both bounds belong to Normal. With physical activity (66..79): 65.9 is Lower, 66 and 79 are
    // Normal, 79.5 is Ideal. index is not checked here; status checks it first.
    if (kSphereTable[index].lower > score)
        return Lower;
    if (score > kSphereTable[index].upper)
        return Ideal;
    return Normal;
}

double LifestyleParams::value(int index) const
{
    // Out-of-range indexes give 0.0.
    return validSphere(index) ? m_scores[std::size_t(index)] : 0.0;
}

QString LifestyleParams::title(int index) const
{
    return validSphere(index) ? tr(kSphereTable[index].title) : QString();
}

QString LifestyleParams::fullDescription(int index) const
{
    // This and conclusion return an empty string for an index outside 0..5.
    return validSphere(index) ? m_descriptions.value(index) : QString();
}

QString LifestyleParams::conclusion(int index) const
{
    return validSphere(index) ? m_conclusions.value(index) : QString();
}

QString LifestyleParams::normsText(int index) const
{
    if (!validSphere(index))
        return QString();
    // Zone names are translated on each call, with the Lifestyle disambiguation, in the order
    // Lower, Normal, Ideal.
    const QStringList zones = statusZones();
    const QString lower = localeInteger(qint64(kSphereTable[index].lower));
    const QString upper = localeInteger(qint64(kSphereTable[index].upper));
    // Three lines, each coloured like its zone: Lower shows below the lower bound, Normal above it
    // and Ideal above the upper bound. For physical activity this reads Lower: <66%, Normal: >66%,
    // Ideal: >79%.
    return QStringLiteral("<font color=\"%1\">%2:</font> &lt;%3%<br>")
               .arg(normColor(Lower).name(), zones[0], lower)
        + QStringLiteral("<font color=\"%1\">%2:</font> &gt;%3%<br>")
              .arg(normColor(Normal).name(), zones[1], lower)
        + QStringLiteral("<font color=\"%1\">%2:</font> &gt;%3%")
              .arg(normColor(Ideal).name(), zones[2], upper);
}

QColor LifestyleParams::color(int index) const
{
    // An invalid index has status Normal, so it gets the normal colour.
    return normColor(status(index));
}

LifestyleParams::LifeStyleStatus LifestyleParams::status(int index) const
{
    // Classifies the stored score on each call rather than caching the result.
    return validSphere(index) ? statusOf(index, m_scores[std::size_t(index)]) : Normal;
}

QString LifestyleParams::normsTable() const
{
    // A header row with the sphere column and one coloured heading per zone, then a row per sphere
    // showing the bounds as <lower, lower-upper and >upper, e.g. <66%, 66-79%, >79% for physical
    // activity.
    QString html = QStringLiteral("<table border=\"1\" style=\"border-style:solid\" "
                                  "cellspacing=\"-1\" cellpadding=\"3\"><tr><td>%1</td>")
                       .arg(tr("Sphere of the lifestyle"));
    const QStringList zones = statusZones();
    // Each zone heading is coloured with normColor(z), taking the column number as the status
    // value.
    for (int z = 0; z < zones.size(); ++z)
        html += QStringLiteral("<td><b><font color=\"%1\">%2</font></b></td>")
                    .arg(normColor(z).name(), zones[z]);
    html += QStringLiteral("</tr>");
    // Titles come from title(i), so they are translated at call time like the zone names.
    for (int i = 0; i < kSpheres; ++i)
        html +=
            QStringLiteral("<tr><td>%1</td><td>&lt;%2%</td><td>%2-%3%</td><td>&gt;%3%</td></tr>")
                .arg(title(i), localeInteger(qint64(kSphereTable[i].lower)),
                     localeInteger(qint64(kSphereTable[i].upper)));
    return html + QStringLiteral("</table>");
}

LifestyleNormData LifestyleParams::normData(int index) const
{
    // Copies the table bounds; an invalid index gives a value-initialised LifestyleNormData.
    return validSphere(index)
        ? LifestyleNormData { kSphereTable[index].lower, kSphereTable[index].upper }
        : LifestyleNormData {};
}

QColor LifestyleParams::normColor(int status) const
{
    // Returns one of the shared static colours from statusColour.
    return statusColour(status);
}

QStringList LifestyleParams::statusZones() const
{
    return { tr("Lower", "Lifestyle"), tr("Normal", "Lifestyle"), tr("Ideal", "Lifestyle") };
}
