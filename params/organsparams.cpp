/*
 * Reads the organ-scan results of one experiment node into an organ list and five groups (systems,
 * meridians, vertebras, doshas and teeth), and answers which organs or names belong to an item of
 * a group. load reads the organs first, then each group through loadGroup, which also derives the
 * group's mean energy and mean balance, and emits the matching change signals after each one.
 * Meridians get their translated texts by name and are then put into display order. Tooth meridian
 * positions are remapped into that same order, so later lookups in the meridian list land on the
 * matching item. All items are created as children of this object.
 */
#include "organsparams.h"

#include "data/datafile.h"
#include "data/lvdnode.h"
#include "data/readonlylistproperty.h"

#include <QCoreApplication>

namespace {

// The meridians in the order of the hours of their daily maximum, from the lungs (3 to 5 h) on:
// position k shows the meridian read at position meridianOrder[k].
constexpr int meridianOrder[12] = { 1, 7, 9, 3, 0, 6, 11, 4, 5, 10, 8, 2 };

// Untranslated source strings marked for the "OrgansParams" context; the constructor translates
// both, and a loaded meridian gets the description only when its name from the file equals the
// translated name.
struct MeridianText
{
    const char *name;
    const char *description;
};

// Profile and full text of each meridian, joined by the marker the result window splits at.
const MeridianText meridianTexts[12] = {
    { QT_TRANSLATE_NOOP("OrgansParams", "Yin of Heart"),
      QT_TRANSLATE_NOOP(
          "OrgansParams",
          "Phase: Fire<br />Control:<br />- blood circulation<br />- heart rhythm<br />"
          "- consciousness and sleep<br />Highest activity: 11-13 h<br />Lowest "
          "activity: 23-1 h<br /><!-- sep -->The heart meridian rules the blood and "
          "the vessels and is the seat of the mind. Imbalance shows as palpitations, "
          "chest tightness, poor sleep, restlessness and excitability, or as sadness "
          "and a lack of joy. In balance it gives warmth, clear thinking and calm "
          "joy in contact with other people.<br />") },
    { QT_TRANSLATE_NOOP("OrgansParams", "Yin of Lungs"),
      QT_TRANSLATE_NOOP(
          "OrgansParams",
          "Phase: Metal<br />Control:<br />- breathing<br />- skin and body hair<br />"
          "- defence against outer influences<br />Highest activity: 3-5 h<br />"
          "Lowest activity: 15-17 h<br /><!-- sep -->The lung meridian rules the "
          "breath and the energy taken in from the air, and spreads protective "
          "energy over the skin. Imbalance shows as cough, shortness of breath, "
          "frequent colds, dry skin, grief and withdrawal. In balance it gives "
          "deep breathing, good resistance and the ability to let go.<br />") },
    { QT_TRANSLATE_NOOP("OrgansParams", "Yin of Liver"),
      QT_TRANSLATE_NOOP("OrgansParams",
                        "Phase: Wood<br />Control:<br />- storage of blood<br />- free flow of "
                        "energy<br />- tendons and eyes<br />Highest activity: 1-3 h<br />Lowest "
                        "activity: 13-15 h<br /><!-- sep -->The liver meridian keeps the energy "
                        "of the whole body flowing and stores the blood at rest. Imbalance shows "
                        "as irritability and anger, headaches, tension in the muscles, tired eyes "
                        "and an irregular digestion. In balance it gives flexibility, plans that "
                        "are carried out and an even mood.<br />") },
    { QT_TRANSLATE_NOOP("OrgansParams", "Yin of Spleen"),
      QT_TRANSLATE_NOOP("OrgansParams",
                        "Phase: Earth<br />Control:<br />- digestion and assimilation<br />- "
                        "muscles and limbs<br />- keeping the blood in the vessels<br />Highest "
                        "activity: 9-11 h<br />Lowest activity: 21-23 h<br /><!-- sep -->The "
                        "spleen meridian turns food into energy and blood and carries them "
                        "through the body. Imbalance shows as bloating, tiredness after meals, "
                        "heavy limbs, bruising and worrying thoughts that go round in circles. In "
                        "balance it gives a good appetite, firm muscles and a clear, focused "
                        "mind.<br />") },
    { QT_TRANSLATE_NOOP("OrgansParams", "Yin of Kidneys"),
      QT_TRANSLATE_NOOP(
          "OrgansParams",
          "Phase: Water<br />Control:<br />- water balance<br />- bones, teeth and "
          "hearing<br />- growth and reproduction<br />Highest activity: 17-19 h<br />"
          "Lowest activity: 5-7 h<br /><!-- sep -->The kidney meridian keeps the "
          "inborn reserve of energy on which all other organs draw. Imbalance "
          "shows as weakness of the lower back and knees, cold feet, ringing in the "
          "ears, frequent urination and fear. In balance it gives endurance, "
          "willpower and strength that lasts into old age.<br />") },
    { QT_TRANSLATE_NOOP("OrgansParams", "Yin of Pericardium"),
      QT_TRANSLATE_NOOP(
          "OrgansParams",
          "Phase: Fire<br />Control:<br />- protection of the heart<br />- "
          "circulation<br />- emotional relations<br />Highest activity: 19-21 h<br />"
          "Lowest activity: 7-9 h<br /><!-- sep -->The pericardium meridian guards "
          "the heart against outer and inner shocks and governs the closeness to "
          "other people. Imbalance shows as oppression in the chest, palpitations "
          "under stress, hurt feelings and difficulty to open up. In balance it "
          "gives warm, trusting relations and emotional protection.<br />") },
    { QT_TRANSLATE_NOOP("OrgansParams", "Yang of Small intestine"),
      QT_TRANSLATE_NOOP("OrgansParams",
                        "Phase: Fire<br />Control:<br />- separation of the pure from the "
                        "impure<br />- absorption of food<br />- clarity of judgement<br />Highest "
                        "activity: 13-15 h<br />Lowest activity: 1-3 h<br /><!-- sep -->The small "
                        "intestine meridian sorts what the body takes in, both food and "
                        "impressions. Imbalance shows as abdominal pain, poor absorption, pain in "
                        "the shoulder and neck and difficulty to tell what is important. In "
                        "balance it gives sound judgement and good digestion.<br />") },
    { QT_TRANSLATE_NOOP("OrgansParams", "Yang of Large intestine"),
      QT_TRANSLATE_NOOP("OrgansParams",
                        "Phase: Metal<br />Control:<br />- elimination<br />- water absorption in "
                        "the colon<br />- letting go<br />Highest activity: 5-7 h<br />Lowest "
                        "activity: 17-19 h<br /><!-- sep -->The large intestine meridian removes "
                        "what the body no longer needs. Imbalance shows as constipation or "
                        "diarrhoea, skin problems, toothache, a blocked nose and holding on to "
                        "the past. In balance it gives lightness and the readiness for something "
                        "new.<br />") },
    { QT_TRANSLATE_NOOP("OrgansParams", "Yang of Gallbladder"),
      QT_TRANSLATE_NOOP("OrgansParams",
                        "Phase: Wood<br />Control:<br />- secretion of bile<br />- decisions<br />"
                        "- the sides of the body<br />Highest activity: 23-1 h<br />Lowest "
                        "activity: 11-13 h<br /><!-- sep -->The gallbladder meridian supports the "
                        "liver and gives the courage to decide. Imbalance shows as a bitter "
                        "taste, poor digestion of fat, migraine at the temples, pain along the "
                        "sides of the body and indecision. In balance it gives courage and "
                        "quick, sound decisions.<br />") },
    { QT_TRANSLATE_NOOP("OrgansParams", "Yang of Stomach"),
      QT_TRANSLATE_NOOP("OrgansParams",
                        "Phase: Earth<br />Control:<br />- receiving and ripening food<br />- "
                        "appetite<br />- moving food downward<br />Highest activity: 7-9 h<br />"
                        "Lowest activity: 19-21 h<br /><!-- sep -->The stomach meridian receives "
                        "food and prepares it for the spleen. Imbalance shows as heartburn, "
                        "nausea, belching, too much or too little appetite and pain in the front "
                        "of the legs. In balance it gives a healthy appetite and the feeling of "
                        "being well nourished.<br />") },
    { QT_TRANSLATE_NOOP("OrgansParams", "Yang of Triple warmer"),
      QT_TRANSLATE_NOOP(
          "OrgansParams",
          "Phase: Fire<br />Control:<br />- body temperature<br />- water passages<br />"
          "- coordination of the three body cavities<br />Highest activity: 21-23 h<br />"
          "Lowest activity: 9-11 h<br /><!-- sep -->The triple warmer meridian "
          "links the chest, the upper and the lower abdomen and keeps their warmth "
          "and fluids in balance. Imbalance shows as feeling cold or hot in parts "
          "of the body, swelling, a tendency to catch colds and a weak adaptation "
          "to change. In balance it gives an even body temperature and good "
          "adaptability.<br />") },
    { QT_TRANSLATE_NOOP("OrgansParams", "Yang of Bladder"),
      QT_TRANSLATE_NOOP("OrgansParams",
                        "Phase: Water<br />Control:<br />- storage and release of urine<br />- the "
                        "back and the spine<br />- the nervous system<br />Highest activity: 15-17 "
                        "h<br />Lowest activity: 3-5 h<br /><!-- sep -->The bladder meridian "
                        "runs along the whole back and touches the points of every organ. "
                        "Imbalance shows as back pain, stiffness of the neck, frequent or "
                        "painful urination, tension and fearfulness. In balance it gives a "
                        "relaxed back, steady nerves and resilience.<br />") },
};

// The item positions as a list of the items found there, skipping positions outside the list.
template<typename Item>
QVector<Item *> itemsAt(const QVector<int> &positions, const QVector<Item *> &items)
{
    // Keeps the order and any repeats of the positions: positions {2, -1, 5} over three items give
    // just the item at 2.
    QVector<Item *> found;
    for (int position : positions) {
        if (position >= 0 && position < items.size())
            found.append(items.at(position));
    }
    return found;
}

// Names in order of first appearance, dropping repeats: items named A, B, A give A, B.
template<typename Item>
QStringList uniqueNames(const QVector<Item *> &items)
{
    QStringList names;
    for (const Item *item : items) {
        if (!names.contains(item->name()))
            names.append(item->name());
    }
    return names;
}

} // namespace

// Fills the name-to-description map once, in the language active at construction; load looks
// descriptions up by the loaded meridian name.
OrgansParams::OrgansParams(DataFile *parent)
    : ParamsBase(parent)
{
    for (const MeridianText &meridian : meridianTexts) {
        m_meridianDescriptions.insert(
            QCoreApplication::translate("OrgansParams", meridian.name),
            QCoreApplication::translate("OrgansParams", meridian.description));
    }
}

// Organs and group items are created with this object as parent, so Qt deletes them together with
// it.
OrgansParams::~OrgansParams() = default;

// Each list property reads straight from the member vector, so after load refills it, the matching
// changed signal is what makes QML fetch the new items.
QQmlListProperty<System> OrgansParams::systemsProperty()
{
    return readOnlyListProperty(this, &m_systems.items);
}

QQmlListProperty<System> OrgansParams::meridiansProperty()
{
    return readOnlyListProperty(this, &m_meridians.items);
}

QQmlListProperty<System> OrgansParams::vertebrasProperty()
{
    return readOnlyListProperty(this, &m_vertebras.items);
}

QQmlListProperty<Dosha> OrgansParams::doshasProperty()
{
    return readOnlyListProperty(this, &m_doshas.items);
}

QQmlListProperty<Tooth> OrgansParams::teethsProperty()
{
    return readOnlyListProperty(this, &m_teeth.items);
}

QQmlListProperty<Organ> OrgansParams::organsProperty()
{
    return readOnlyListProperty(this, &m_organs);
}

// Rebuilds one group from scratch. A missing node leaves it empty with energy and balance both
// zero. midBalance is 100 minus the node's middisbalance (12.5 gives 87.5), and midEnergy is the
// mean value of the items that loaded: values 40 and 60 give 50. Items that fail to load are
// neither kept nor counted.
template<typename Item>
void OrgansParams::loadGroup(const LVDNode &root, const QString &name, Group<Item> &group)
{
    qDeleteAll(group.items);
    group.items.clear();
    group.midEnergy = 0;
    group.midBalance = 0;
    // The plain or the W-suffixed child is chosen according to preferWLeaves.
    const LVDNode *node = root.childNode(name, name + QLatin1Char('W'), preferWLeaves());
    if (!node)
        return;
    group.midBalance = 100 - node->getDouble(QStringLiteral("middisbalance"), 0);
    // Items follow one another until the first index without a name leaf.
    for (int i = 0; node->item(QStringLiteral("Name") + QString::number(i)); ++i) {
        auto *item = new Item(this);
        // A rejected item is deleted at once, so it never reaches the group or its energy sum.
        if (item->load(*node, i)) {
            group.items.append(item);
            group.midEnergy += item->value();
        } else {
            delete item;
        }
    }
    // Guards the division so an empty group keeps midEnergy at zero.
    if (!group.items.isEmpty())
        group.midEnergy /= group.items.size();
}

// The experiment type is ignored. loaded is cleared first, and a missing path or organs node
// returns with it still false, leaving previously read organs and groups in place.
void OrgansParams::load(const QString &path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    setLoaded(false);
    const LVDNode *root = experiment()->findNode(path);
    if (!root)
        return;
    const LVDNode *organs =
        root->childNode(QStringLiteral("organs"), QStringLiteral("organsW"), preferWLeaves());
    if (!organs)
        return;

    // Organs are rebuilt before the groups; their positions in m_organs count only organs that
    // loaded, and group items refer to organs by these positions.
    qDeleteAll(m_organs);
    m_organs.clear();
    // Reads items until the first index without a Name leaf, as loadGroup does.
    for (int i = 0; organs->item(QStringLiteral("Name") + QString::number(i)); ++i) {
        auto *organ = new Organ(this);
        if (organ->load(*organs, i))
            m_organs.append(organ);
        else
            delete organ;
    }
    emit organsChanged();

    loadGroup(*root, QStringLiteral("systems"), m_systems);
    emit midBalanceSystemsChanged();
    emit midEnergySystemsChanged();
    emit systemsChanged();

    loadGroup(*root, QStringLiteral("meridians"), m_meridians);
    // Descriptions are set by name before reordering; a name absent from the table gets an empty
    // description.
    for (System *meridian : qAsConst(m_meridians.items))
        meridian->setDescription(m_meridianDescriptions.value(meridian->name()));
    // Must come before any meridian lookup by position, since tooth meridian positions are
    // converted into this display order.
    reorderMeridians();
    emit midBalanceMeridiansChanged();
    emit midEnergyMeridiansChanged();
    emit meridiansChanged();

    loadGroup(*root, QStringLiteral("vertebras"), m_vertebras);
    emit midBalanceVertebrasChanged();
    emit midEnergyVertebrasChanged();
    emit vertebrasChanged();

    loadGroup(*root, QStringLiteral("doshas"), m_doshas);
    emit midBalanceDoshasChanged();
    emit midEnergyDoshasChanged();
    emit doshasChanged();

    loadGroup(*root, QStringLiteral("teeth"), m_teeth);
    // Runs once per load, right after the teeth are read, because it rewrites the stored positions
    // in place; a second pass would remap already converted values.
    translateToothMeridians();
    emit midBalanceTeethChanged();
    emit midEnergyTeethChanged();
    emit teethsChanged();

    // loaded becomes true only after every group has been read.
    setLoaded(true);
}

// Puts the twelve meridians into the order of meridianOrder: the new first item is the one read at
// position 1, the second the one read at position 7. Any other count keeps the file order.
void OrgansParams::reorderMeridians()
{
    // Only a complete set of twelve is in the order the table expects.
    if (m_meridians.items.size() != 12)
        return;
    QVector<System *> ordered;
    for (int position : meridianOrder)
        ordered.append(m_meridians.items.at(position));
    m_meridians.items = ordered;
}

// Each stored value is replaced by the k whose meridianOrder entry equals it: stored 7 becomes 1
// and stored 1 becomes 0. A value missing from the table, such as 12, is dropped; repeats are
// kept.
void OrgansParams::translateToothMeridians()
{
    // The stored positions count in the file's meridian order; point them into the display order.
    for (Tooth *tooth : qAsConst(m_teeth.items)) {
        QVector<int> positions;
        for (int stored : tooth->meridians()) {
            for (int k = 0; k < 12; ++k) {
                if (meridianOrder[k] == stored) {
                    positions.append(k);
                    // The table's entries are distinct, so the first match is the only one.
                    break;
                }
            }
        }
        tooth->setMeridians(positions);
    }
}

// A null item gives an empty list; the item's organ positions outside m_organs are skipped.
OrgansParams::OrganList OrgansParams::organsOf(const System *item) const
{
    return item ? itemsAt(item->organs(), m_organs) : OrganList();
}

// Index -1 asks for every organ flagged showInOrgans, in m_organs order, whatever the group; any
// other index outside the group gives an empty list.
template<typename Item>
OrgansParams::OrganList OrgansParams::groupOrgans(const QVector<Item *> &items, int index) const
{
    if (index == -1) {
        OrganList shown;
        for (Organ *organ : m_organs) {
            if (organ->showInOrgans())
                shown.append(organ);
        }
        return shown;
    }
    if (index < 0 || index >= items.size())
        return OrganList();
    return organsOf(items.at(index));
}

// These wrappers differ only in the group they pass, so each accepts -1 for the shown organs.
OrgansParams::OrganList OrgansParams::systemOrgans(int index) const
{
    return groupOrgans(m_systems.items, index);
}

OrgansParams::OrganList OrgansParams::meridianOrgans(int index) const
{
    return groupOrgans(m_meridians.items, index);
}

OrgansParams::OrganList OrgansParams::vertebraOrgans(int index) const
{
    return groupOrgans(m_vertebras.items, index);
}

OrgansParams::OrganList OrgansParams::doshaOrgans(int index) const
{
    return groupOrgans(m_doshas.items, index);
}

OrgansParams::OrganList OrgansParams::toothOrgans(int index) const
{
    return groupOrgans(m_teeth.items, index);
}

// Organs sharing a name are listed once, in first-seen order.
QStringList OrgansParams::vertebraOrganNames(int index) const
{
    return uniqueNames(vertebraOrgans(index));
}

QStringList OrgansParams::toothOrganNames(int index) const
{
    return uniqueNames(toothOrgans(index));
}

QStringList OrgansParams::toothMeridianNames(int index) const
{
    if (index < 0 || index >= m_teeth.items.size())
        return QStringList();
    return uniqueNames(itemsAt(m_teeth.items.at(index)->meridians(), m_meridians.items));
}

// Vertebra positions are used as stored, unlike meridian positions, and index the vertebra group
// in file order.
QStringList OrgansParams::toothVertebraNames(int index) const
{
    if (index < 0 || index >= m_teeth.items.size())
        return QStringList();
    return uniqueNames(itemsAt(m_teeth.items.at(index)->vertebra(), m_vertebras.items));
}
