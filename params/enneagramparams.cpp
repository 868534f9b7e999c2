/*
 * Keeps the nine enneagram scores of a scan and derives titles, colours, descriptions and an order
 * from them. A static table maps each type index to its data-file leaf, its title marked for
 * translation and its colour; the constructor builds three lists of long texts in that same index
 * order, translated once at construction. load reads the nine leaves under path + "/common" into
 * the scores through setScore, which emits a type's own change signal only when its score moves.
 * The public index-based calls check the index against 0..8, and fullDescription and sortedIndexes
 * read the scores as they currently stand.
 */
#include "params/enneagramparams.h"

#include "data/datafile.h"
#include "data/lvdnode.h"

namespace {

// One type's row: the leaf name read from the data file, the translatable title and a colour in
// #rrggbb form.
struct Type
{
    const char *leaf;
    const char *title;
    const char *colour;
};

// Row i belongs to type i + 1 and to m_scores[i]; the leaf strings must match the data file, and
// the titles are translated later by tr in the EnneagramParams context.
const Type kTypeTable[9] = {
    { "reformer", QT_TRANSLATE_NOOP("EnneagramParams", "Reformer"), "#b11a27" },
    { "helper", QT_TRANSLATE_NOOP("EnneagramParams", "Helper"), "#c24507" },
    { "archiever", QT_TRANSLATE_NOOP("EnneagramParams", "Archiever"), "#b87c0a" },
    { "individualist", QT_TRANSLATE_NOOP("EnneagramParams", "Individualist"), "#d4a020" },
    { "investigator", QT_TRANSLATE_NOOP("EnneagramParams", "Investigator"), "#8aae1c" },
    { "loyalist", QT_TRANSLATE_NOOP("EnneagramParams", "Loyalist"), "#1a7a4c" },
    { "enthusiast", QT_TRANSLATE_NOOP("EnneagramParams", "Enthusiast"), "#1a6f6b" },
    { "chalennger", QT_TRANSLATE_NOOP("EnneagramParams", "Challenger"), "#1c4e80" },
    { "peacemaker", QT_TRANSLATE_NOOP("EnneagramParams", "Peacemaker"), "#6a2e7a" },
};

// Nine types, so 0..8 are the valid indexes.
bool validType(int index)
{
    return index >= 0 && index < 9;
}

} // namespace

EnneagramParams::EnneagramParams(DataFile *parent)
    : ParamsBase(parent)
{
    // Text i describes type i + 1; all three lists must keep this order and nine entries, since
    // fullDescription indexes them by type. tr runs here, so these texts stay in the language
    // active when the object was built.
    m_general = QStringList {
        tr("<b>Type 1 – The Reformer</b><br><br>Principled, purposeful and self-controlled, the "
           "Reformer strives to do things right and to improve the world around. High standards "
           "and a strong sense of duty give this type integrity and clarity, but can turn into "
           "criticism of self and others when life does not match the ideal."),
        tr("<b>Type 2 – The Helper</b><br><br>Warm, generous and people-pleasing, the Helper "
           "feels most alive when needed by others. Empathy and care make this type a natural "
           "support for family and friends, while the own needs are easily forgotten or expressed "
           "only indirectly."),
        tr("<b>Type 3 – The Achiever</b><br><br>Adaptable, driven and image-conscious, the "
           "Achiever sets goals and reaches them. Energy, efficiency and the ability to inspire "
           "others are its strengths; the risk is to value success and recognition above the "
           "true feelings behind them."),
        tr("<b>Type 4 – The Individualist</b><br><br>Expressive, sensitive and introspective, "
           "the Individualist searches for identity and meaning. Depth of feeling and creativity "
           "make this type original and authentic, but it may dwell on what is missing and feel "
           "different from everyone else."),
        tr("<b>Type 5 – The Investigator</b><br><br>Perceptive, innovative and private, the "
           "Investigator wants to understand how things work. Knowledge and independent thought "
           "are its resources; under pressure it withdraws into the mind and keeps its energy and "
           "feelings to itself."),
        tr("<b>Type 6 – The Loyalist</b><br><br>Responsible, committed and security-oriented, the "
           "Loyalist is a reliable friend and team member. It anticipates problems and prepares "
           "for them, yet doubt and anxiety can make it look for guidance from others instead of "
           "trusting its own judgement."),
        tr("<b>Type 7 – The Enthusiast</b><br><br>Spontaneous, versatile and optimistic, the "
           "Enthusiast loves new experiences and possibilities. Joy of life and quick thinking "
           "make this type inspiring, but it may avoid pain and boredom by staying constantly "
           "busy and scattered."),
        tr("<b>Type 8 – The Challenger</b><br><br>Self-confident, decisive and protective, the "
           "Challenger takes charge and stands up for the weak. Strength and directness are its "
           "gifts; the shadow side is a need for control and difficulty in showing vulnerability."),
        tr("<b>Type 9 – The Peacemaker</b><br><br>Receptive, reassuring and easy-going, the "
           "Peacemaker seeks inner and outer harmony. It sees every point of view and brings "
           "people together, but may avoid conflict so much that its own wishes and priorities "
           "fade into the background."),
    };
    // Used by fullDescription when a type scores below 70.
    m_imbalanced = QStringList {
        tr("In an imbalanced state the Reformer becomes rigid and resentful. Perfectionism turns "
           "into constant self-criticism and irritation at the mistakes of others; tension "
           "gathers in the body, rest feels undeserved and small details take the joy out of the "
           "day. It helps to accept that good is often good enough and to allow pleasure and rest "
           "without first earning them."),
        tr("In an imbalanced state the Helper gives more than it has. Care becomes a way to be "
           "loved, and unnoticed efforts lead to disappointment, exhaustion and quiet reproach. "
           "The own body and needs are neglected until tiredness or illness force a pause. It "
           "helps to ask directly for what is needed and to give without expecting a return."),
        tr("In an imbalanced state the Achiever lives for results. Work and the image of success "
           "crowd out rest, relationships and feelings; stress is hidden behind efficiency until "
           "the body protests with fatigue or sleep problems. It helps to slow down, to value "
           "being over doing and to let people see the person behind the achievements."),
        tr("In an imbalanced state the Individualist withdraws into moods. Melancholy, envy and "
           "the sense of being misunderstood drain energy, and everyday routines feel "
           "meaningless. It helps to ground feelings in regular activity, to notice what is "
           "already there and to share creativity with others."),
        tr("In an imbalanced state the Investigator isolates itself. It saves energy by avoiding "
           "contact, lives in thought rather than in the body and neglects sleep, food and "
           "movement. It helps to engage with the world step by step, to share knowledge and "
           "feelings and to look after the body's simple needs."),
        tr("In an imbalanced state the Loyalist is ruled by worry. Suspicion and fear of what may "
           "go wrong keep the nervous system on alert, and decisions are postponed. It helps to "
           "build trust in one's own judgement, to calm the body with breathing and movement and "
           "to meet fears with facts."),
        tr("In an imbalanced state the Enthusiast runs from one stimulus to the next. Restlessness "
           "and overindulgence scatter its energy, and unfinished plans pile up. It helps to stay "
           "with one thing at a time, to face unpleasant feelings instead of escaping them and to "
           "find joy in simple moments."),
        tr("In an imbalanced state the Challenger fights for control. Anger, impatience and the "
           "refusal to show weakness strain relationships and the heart. It helps to let others "
           "contribute, to admit tenderness and to use strength to protect rather than dominate."),
        tr("In an imbalanced state the Peacemaker falls asleep to itself. Inertia and avoidance "
           "of conflict leave goals unmet and feelings unspoken; energy sinks and days pass in "
           "routine. It helps to set clear priorities, to say what one wants and to start the day "
           "with movement."),
    };
    // Used by fullDescription when a type scores 70 or more.
    m_balanced = QStringList {
        tr("In balance the Reformer is wise, discerning and tolerant. Its sense of right serves "
           "others gently, and it combines high standards with serenity and humour."),
        tr("In balance the Helper is caring and unselfish while respecting its own limits. Love "
           "flows freely, without the need for gratitude, and includes care for itself."),
        tr("In balance the Achiever is authentic and inspiring. It pursues goals that truly "
           "matter and lets its success serve others, with time left for rest and closeness."),
        tr("In balance the Individualist is creative and emotionally honest. It turns its depth "
           "of feeling into beauty and meaning and feels at home in the ordinary world."),
        tr("In balance the Investigator is a clear and open-minded visionary. It shares its "
           "insight generously and stays connected with people and with its own body."),
        tr("In balance the Loyalist is courageous and trustworthy. It trusts itself and others, "
           "acts despite doubt and brings stability and cooperation to every group."),
        tr("In balance the Enthusiast is joyful and grateful. Its many interests come together in "
           "focused, satisfying achievements, and it savours each experience fully."),
        tr("In balance the Challenger is magnanimous and heroic. It uses its strength to protect "
           "and empower others and shows warmth as openly as determination."),
        tr("In balance the Peacemaker is present, self-aware and dynamic. It brings peace without "
           "giving itself up and acts on its own priorities with calm energy."),
    };
}

EnneagramParams::~EnneagramParams() = default;

void EnneagramParams::load(const QString &path, ExperimentTypes::Type type)
{
    // The experiment type does not change what is read.
    Q_UNUSED(type);
    // Without an experiment or without the common node, the object is marked not loaded and the
    // previous scores are left as they were.
    const LVDNode *node =
        experiment() ? experiment()->findNode(path + QStringLiteral("/common")) : nullptr;
    if (!node) {
        setLoaded(false);
        return;
    }
    // Each score is read with 0.0 as the default argument and stored through setScore, so only the
    // types whose score actually changes emit their signal.
    for (int i = 0; i < kTypes; ++i)
        setScore(i, node->getDouble(QLatin1String(kTypeTable[i].leaf), 0.0));
    setLoaded(true);
}

void EnneagramParams::setScore(int index, double value)
{
    // Values equal within qFuzzyCompare's relative tolerance count as unchanged, so reloading the
    // same data emits nothing. index is not checked here; the callers pass 0..8.
    if (qFuzzyCompare(m_scores[std::size_t(index)], value))
        return;
    m_scores[std::size_t(index)] = value;
    // Signals in type order, so changed[index] is the signal of m_scores[index]; a new type needs
    // an entry here in the matching place.
    void (EnneagramParams::*const changed[kTypes])() = {
        &EnneagramParams::reformerChanged,     &EnneagramParams::helperChanged,
        &EnneagramParams::archieverChanged,    &EnneagramParams::individualistChanged,
        &EnneagramParams::investigatorChanged, &EnneagramParams::loyalistChanged,
        &EnneagramParams::enthusiastChanged,   &EnneagramParams::challengerChanged,
        &EnneagramParams::peacemakerChanged,
    };
    // Calls the selected signal through the member pointer on this object.
    emit(this->*changed[index])();
}

double EnneagramParams::value(int index) const
{
    // Out-of-range indexes give 0.0 instead of reading outside the array.
    return validType(index) ? m_scores[std::size_t(index)] : 0.0;
}

QString EnneagramParams::title(int index) const
{
    // The table title is passed to tr at call time, so unlike the long texts it follows the
    // current language.
    return validType(index) ? tr(kTypeTable[index].title) : QString();
}

QColor EnneagramParams::color(int index) const
{
    // Parses the table's #rrggbb string into a QColor on each call.
    return validType(index) ? QColor(QLatin1String(kTypeTable[index].colour)) : QColor();
}

QString EnneagramParams::fullDescription(int index) const
{
    // An invalid index still returns the separator alone rather than an empty string.
    if (!validType(index))
        return QStringLiteral("<br><br>");
    // The threshold is inclusive on the balanced side: a score of 69.9 picks the imbalanced text,
    // 70.0 the balanced one. QStringList::value gives an empty string if a list is shorter than
    // nine.
    return m_general.value(index) + QStringLiteral("<br><br>")
        + (value(index) < 70.0 ? m_imbalanced.value(index) : m_balanced.value(index));
}

QList<int> EnneagramParams::sortedIndexes() const
{
    // Insertion sort: equal scores keep their index order.
    QList<int> order;
    // Each index is placed by a scan from the end: it moves left past entries with a strictly
    // lower score and stops at the first equal or higher one.
    for (int i = 0; i < kTypes; ++i) {
        int at = order.size();
        // Example with scores 50, 80, 50 for types 0 to 2: 0 gives [0]; 1 moves past 0 since 50 <
        // 80, giving [1, 0]; 2 stops behind 0 since 50 is not below 50, giving [1, 0, 2].
        while (at > 0 && m_scores[std::size_t(order[at - 1])] < m_scores[std::size_t(i)])
            --at;
        order.insert(at, i);
    }
    // Holds each of the nine indexes exactly once.
    return order;
}
