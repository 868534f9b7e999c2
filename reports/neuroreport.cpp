/*
 * Turns the list of scans into one HTML text about psychodynamics, nervous centres and
 * neurodynamics. fillValues walks every scan once, gathering for each of seven chakra positions
 * the summed value, a net count of asymmetry signs and the largest change in signed misalignment
 * between neighbouring scans. It also sums, per scan, each side's organ-imbalance count times its
 * energy domination. Averages and thresholds on these figures then choose sentences: kNeuroCentres
 * supplies the per-centre texts, the rest are written inline. With fewer than three scans the text
 * stays empty.
 */
#include "reports/neuroreport.h"

#include "params/chakraparam.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

namespace {

// The texts for one nervous centre; all are translation keys in the NeuroReport context and are
// only translated when the report is written.
struct NeuroCentre
{
    // Heading printed above the centre's lines.
    const char *title;
    // Alignment jumps below 31, below 61, from 61.
    const char *levels[3];
    // Added when the centre's mean energy over all scans is below 3.5.
    const char *lowEnergy;
    // A steady negative asymmetry, a steady positive one.
    const char *socialNeed;
    const char *personalNeed;
};

// Entry k is used for the chakra at position k of every scan's chakra list, so this order has to
// follow that list.
const NeuroCentre kNeuroCentres[7] = {
    { QT_TRANSLATE_NOOP("NeuroReport", "The level of self-actualization of the individual."),
      { QT_TRANSLATE_NOOP("NeuroReport",
                          "A confident person does not need to prove his/her worthiness to "
                          "themselves or anyone. He/she knows his/her value and acts calmly."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "A person needs to realize or show himself/herself in society and the "
                          "environment of close surroundings; recognition matters now."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is very insecure and worries about how others perceive "
                          "him/her.<br>Every judgement from outside is felt strongly.") },
      QT_TRANSLATE_NOOP("NeuroReport",
                        "The person is depressed or so tired that he or she doesn't care who or "
                        "what anyone thinks of them/her."),
      QT_TRANSLATE_NOOP("NeuroReport",
                        "A person needs to show himself/herself as a specialist or leader in the "
                        "social sphere."),
      QT_TRANSLATE_NOOP("NeuroReport",
                        "Or need to prove something to oneself: a personal goal or standard "
                        "drives the person.") },
    { QT_TRANSLATE_NOOP("NeuroReport",
                        "Stability of social self-perception, the comfort of the social "
                        "environment."),
      { QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is relaxed. The social surroundings feel comfortable and "
                          "safe."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "A person has several different equally essential tasks and switches "
                          "between them, which costs some comfort."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is experiencing stress related to:<br>- the social "
                          "environment;<br>- relations with close people;<br>- the lack of a "
                          "place of his/her own.") },
      QT_TRANSLATE_NOOP("NeuroReport",
                        "The person is tired, possibly exhausted psycho-emotionally, and has no "
                        "strength and desire to take care of his/her surroundings."),
      QT_TRANSLATE_NOOP("NeuroReport",
                        "the need for an active, friendly external atmosphere, for company and "
                        "shared activities."),
      QT_TRANSLATE_NOOP("NeuroReport",
                        "the need to create comfort for oneself and loved ones, or the need to "
                        "be alone with oneself, or the need for tactile contact with loved ones "
                        "(hugs, etc.).") },
    { QT_TRANSLATE_NOOP("NeuroReport", "Situational control."),
      { QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is at peace with himself and the world. The situation is "
                          "under control."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "Either there are too many changes in a person's life at once, or "
                          "he/she tries to control more than is possible."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is in a state of panic:<br>events seem to escape any "
                          "control.") },
      QT_TRANSLATE_NOOP("NeuroReport",
                        "The person is tired, possibly psycho-emotionally exhausted. Situational "
                        "control is impossible."),
      QT_TRANSLATE_NOOP("NeuroReport",
                        "The need for management and control in society: at work or in a "
                        "group."),
      QT_TRANSLATE_NOOP("NeuroReport",
                        "The need for management and control in the family and in personal "
                        "matters.") },
    { QT_TRANSLATE_NOOP("NeuroReport", "Emotional lability."),
      { QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is in a state of satisfaction with emotional contact and "
                          "feels supported."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "Either a person has a mobile type of character, or emotions change "
                          "quickly because of recent events."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is in severe stress, panic, and unstable psycho-emotional "
                          "state; emotions are hard to hold.") },
      QT_TRANSLATE_NOOP("NeuroReport",
                        "The person is tired, perhaps in a depressed state of mind, and due to "
                        "this, is not capable of displays of emotion and does not seek support "
                        "from others or attention."),
      QT_TRANSLATE_NOOP("NeuroReport",
                        "Either a person's field of activity is connected with care, love, and "
                        "empathy, or he/she gives much feeling to many people."),
      QT_TRANSLATE_NOOP("NeuroReport",
                        "There are specific, close people to whom a person feels all feelings "
                        "and from whom he/she expects warm feelings in return.") },
    { QT_TRANSLATE_NOOP("NeuroReport", "Communication readiness."),
      { QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is in a harmonious, good state. He/she is open to "
                          "communication."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "Either the person experiences a conflict between the need to "
                          "communicate and not being ready to do so."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "Either the person is experiencing a mighty conflict between the need "
                          "to communicate and the wish to withdraw, or speaking out feels "
                          "impossible.") },
      QT_TRANSLATE_NOOP("NeuroReport",
                        "The person is very tired, possibly psycho-emotionally exhausted, and "
                        "unprepared for communication."),
      QT_TRANSLATE_NOOP("NeuroReport",
                        "The need to communicate with society: to be heard and to express "
                        "oneself publicly."),
      QT_TRANSLATE_NOOP("NeuroReport",
                        "Either the need to communicate only with close people, or the need to "
                        "say something important to one of them.") },
    { QT_TRANSLATE_NOOP("NeuroReport", "Conscious-subconscious balance."),
      { QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is in a state of harmony, in a calm state, and trusts "
                          "his/her intuition."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "Either the person is anxious because he/she senses danger, or an "
                          "important decision is pending."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "The person may be prone to panic attacks.<br>Vague fears take much "
                          "of his/her strength.") },
      QT_TRANSLATE_NOOP("NeuroReport",
                        "Either a person experiences irrational fear of a particular object, or "
                        "he/she is too tired to listen to his/her inner voice."),
      QT_TRANSLATE_NOOP("NeuroReport",
                        "concentration on the need to anticipate developments or make decisions "
                        "under conditions of uncertainty related to society or work tasks."),
      QT_TRANSLATE_NOOP("NeuroReport",
                        "focusing on the need to anticipate developments or make decisions under "
                        "uncertainty related to personal goals.") },
    { QT_TRANSLATE_NOOP("NeuroReport", "The level of intellectual concentration."),
      { QT_TRANSLATE_NOOP("NeuroReport",
                          "The person has a specific task or activity that requires intellectual "
                          "concentration and is able to keep it."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "Either a person is very mobile by nature, or attention is split "
                          "between several tasks."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is in a state of deconcentration, absent-mindedness; "
                          "thoughts jump from one thing to another.") },
      QT_TRANSLATE_NOOP("NeuroReport",
                        "The person is very tired and unable to engage in intellectual "
                        "activities."),
      QT_TRANSLATE_NOOP("NeuroReport",
                        "The need for intellectual concentration on a task for business or "
                        "socially essential purposes."),
      QT_TRANSLATE_NOOP("NeuroReport",
                        "The need for intellectual concentration on a task for personal purposes "
                        "or the mission excites the person.") },
};

// Translates a table entry at output time in the same context it was marked with, so the lookup
// finds the translation.
QString neuroText(const char *text)
{
    return QCoreApplication::translate("NeuroReport", text);
}

// 100 - alignment, negative for a negative asymmetry.
double misalignment(const ChakraParam *chakra)
{
    // Example: align 80 with asymmetry -2 gives -20; with asymmetry 0 or above it gives 20, so
    // zero asymmetry counts as positive.
    const double t = 100 - chakra->align();
    return chakra->asymmetry() < 0 ? -t : t;
}

} // namespace

NeuroReport::NeuroReport(QObject *parent)
    : Report(parent)
{
    setReportName(QStringLiteral("neuroreport"));
}

NeuroReport::~NeuroReport() = default;

void NeuroReport::fillValues()
{
    // The creation time is stamped first and the text is cleared, so a report with fewer than
    // three scans ends up empty rather than keeping an older text.
    setCreated(QDateTime::currentDateTime());
    Report::fillValues();
    setTemplateText(QString());
    const DataFileList files = dataFileList();
    const int n = files.size();
    if (n < 3)
        return;
    // Positions beyond a scan's chakra list give null, so a scan with fewer chakras only skips
    // those centres instead of failing.
    const auto chakraAt = [](const DataFile *file, int k) -> const ChakraParam * {
        const QVector<ChakraParam *> &chakras = file->chakraParams()->chakras();
        return k < chakras.size() ? chakras.at(k) : nullptr;
    };

    // Sum of each chakra's value over the scans, turned into a mean further down.
    std::array<double, 7> energy {};
    // Largest absolute change of signed misalignment between one scan and the one before it.
    std::array<double, 7> jump {};
    // +1 for each positive asymmetry, -1 for each negative one.
    std::array<int, 7> asymmetry {};
    // Misalignment of the scan looked at last, per chakra; the change is measured from it.
    std::array<double, 7> previous {};
    // Seeded from the last scan, so the first scan is compared with the last and the sequence is
    // treated as a ring. Example: misalignments 10, 40, 25 give changes |10-25| = 15, |40-10| = 30
    // and |25-40| = 15, so the jump is 30. A chakra missing from the last scan starts from 0.
    for (int k = 0; k < 7; ++k) {
        const ChakraParam *last = chakraAt(files.last(), k);
        previous[std::size_t(k)] = last ? misalignment(last) : 0;
    }
    double left = 0;
    double right = 0;
    for (const DataFile *file : files) {
        for (int k = 0; k < 7; ++k) {
            const ChakraParam *chakra = chakraAt(file, k);
            if (!chakra)
                continue;
            const std::size_t i = std::size_t(k);
            // Summed only over scans that have this chakra, yet divided by all n scans below, so a
            // missing chakra lowers the mean.
            energy[i] += chakra->value();
            // Zero asymmetry leaves the count alone. The test further down wants a net count of
            // exactly 3: with three scans all must share the sign, with five scans four positive
            // and one negative also gives 3.
            if (chakra->asymmetry() > 0)
                ++asymmetry[i];
            else if (chakra->asymmetry() < 0)
                --asymmetry[i];
            // A change of sign counts fully: going from -20 to 20 is a jump of 40.
            const double t = misalignment(chakra);
            jump[i] = std::max(jump[i], std::abs(t - previous[i]));
            previous[i] = t;
        }
        const AnalysisParams *analysis = file->analysisParams();
        // Each scan adds its count times its domination per side; both sums become means over n
        // below.
        left += analysis->leftDisbalanceOrgansCount() * analysis->leftBalanceEnergyDomination();
        right += analysis->rightDisbalanceOrgansCount() * analysis->rightBalanceEnergyDomination();
    }
    double jumps = 0;
    for (int k = 0; k < 7; ++k) {
        energy[std::size_t(k)] /= n;
        jumps += jump[std::size_t(k)];
    }
    // Rounds the mean of the seven jumps half up: jumps summing to 250 give 35.71, then 36, which
    // falls in the mobile band.
    const int mobility = int(std::floor(jumps / 7 + 0.5));
    left /= n;
    right /= n;

    QString html = QStringLiteral("<b>%1</b><br><br>").arg(tr("The level of psychodynamics"));
    // Bands on the rounded mobility: up to 30 is stable, above 60 unstable, 31 to 60 mobile.
    if (mobility <= 30)
        html += tr("Psychodynamics are stable—nervous solid system. The person keeps his/her "
                   "state under changing conditions.");
    else if (mobility > 60)
        html += tr("Psychodynamics is unstable. High lability. Weak nervous system. The state "
                   "changes strongly from one scan to the next.");
    else
        html += tr("Psychodynamics is mobile. The person adapts quickly, but his/her state "
                   "depends on the circumstances.");
    html += QStringLiteral("<br>");
    for (int k = 0; k < 7; ++k) {
        const std::size_t i = std::size_t(k);
        const NeuroCentre &centre = kNeuroCentres[k];
        html += neuroText(centre.title) + QStringLiteral("<br>");
        // Here the raw jump is used with its own bounds: 30.9 gives level 0, 31 gives 1 and 61
        // gives 2.
        const int level = jump[i] < 31 ? 0 : jump[i] < 61 ? 1 : 2;
        html += neuroText(centre.levels[level]) + QStringLiteral("<br>");
        // Example: values 3, 4 and 3 over three scans average 3.33, so the low-energy text is
        // added.
        if (energy[i] < 3.5)
            html += neuroText(centre.lowEnergy) + QStringLiteral("<br>");
        // A net count of +3 selects the personal need and -3 the social one; any other count adds
        // neither.
        if (asymmetry[i] == 3)
            html += neuroText(centre.personalNeed) + QStringLiteral("<br>");
        else if (asymmetry[i] == -3)
            html += neuroText(centre.socialNeed) + QStringLiteral("<br>");
        // An empty line separates one centre from the next.
        html += QStringLiteral("<br>");
    }
    html += QStringLiteral("<b>%1</b><br><br>").arg(tr("Neurodynamic characteristics"));
    const QString balanced =
        tr("A person is in a balanced state. He/she easily realizes in any task he/she is "
           "familiar with. He/she is capable of both active activity and activity requiring "
           "concentration.");
    // A tie, including both being zero, goes to inhibition. Example: left 3.2 and right 1.0 choose
    // arousal, and 3.2 lies above 2.0 but not above 5.1, so the easy-to-start sentence follows.
    if (left > right) {
        html += tr("Dominance of arousal processes") + QStringLiteral("<br><br>");
        // Above 5.1 is the strong state, above 2.0 the milder one; otherwise both branches end in
        // the same balanced sentence.
        if (left > 5.1)
            html += tr("A person is in a state of hyperactivity and emotional solid excitement. "
                       "It is hard for him/her to stop and rest.");
        else if (left > 2.0)
            html += tr("The person is easy to rise - can easily start to act, but may find it "
                       "hard to finish what he/she started.");
        else
            html += balanced;
    } else {
        html += tr("Dominance of inhibition processes") + QStringLiteral("<br><br>");
        if (right > 5.1)
            html += tr("A person in a highly inhibited state. It takes much effort for him/her "
                       "to start any activity.");
        else if (right > 2.0)
            html += tr("A person is inclined to sedentary activity associated with increased "
                       "concentration and assiduity.");
        else
            html += balanced;
    }
    // The finished HTML replaces the template text as a whole.
    setTemplateText(html);
}
