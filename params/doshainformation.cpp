/*
 * Holds the texts of the three doshas and turns them into rich text for display. A fixed table
 * keeps the source strings, marked for translation, and loadItems translates them into the same
 * three DoshaInfo records each time it runs, so translation happens at load and not at read.
 * getDoshaDescriptionStr builds one dosha's HTML from those records, with its measured values on
 * request, and getDoshasDescription puts a translated introduction before all of them. The records
 * have to be filled before any description is built, which the constructor does by calling
 * loadItems.
 */
#include "doshainformation.h"

#include "core/textutils.h"
#include "data/readonlylistproperty.h"

#include <QCoreApplication>

namespace {

// Source strings of one dosha, one per DoshaInfo field; they stay untranslated until passed
// through translated().
struct DoshaText
{
    const char *name;
    const char *association;
    const char *governs;
    const char *organs;
    const char *imbalance;
    const char *balance;
};

// Row i fills record i of m_doshas; the marks let the translation tools find the strings, while
// the table itself keeps only the source text.
const DoshaText doshaTexts[3] = {
    { QT_TRANSLATE_NOOP("DoshaInformation", "Vata"),
      QT_TRANSLATE_NOOP("DoshaInformation", "air and ether (space)"),
      QT_TRANSLATE_NOOP("DoshaInformation",
                        "movement, including breathing, circulation, and nerve impulses"),
      QT_TRANSLATE_NOOP("DoshaInformation",
                        "colon, brain, thighs, bones, kidney, urinary bladder, pancreas"),
      QT_TRANSLATE_NOOP("DoshaInformation", "anxiety, dry skin, constipation, restless sleep"),
      QT_TRANSLATE_NOOP("DoshaInformation",
                        "warm, moist and grounding foods, a regular daily routine, oil massage and "
                        "enough rest") },
    { QT_TRANSLATE_NOOP("DoshaInformation", "Pitta"),
      QT_TRANSLATE_NOOP("DoshaInformation", "fire and water"),
      QT_TRANSLATE_NOOP("DoshaInformation", "digestion, metabolism, and energy production"),
      QT_TRANSLATE_NOOP("DoshaInformation",
                        "small intestine, liver, spleen, gallbladder, kidney, heart, pancreas"),
      QT_TRANSLATE_NOOP("DoshaInformation", "irritability, inflammation, heartburn, overheating"),
      QT_TRANSLATE_NOOP("DoshaInformation",
                        "cooling foods such as sweet fruit and leafy greens, moderation in work, "
                        "time in nature and calm exercise") },
    { QT_TRANSLATE_NOOP("DoshaInformation", "Kapha"),
      QT_TRANSLATE_NOOP("DoshaInformation", "earth and water"),
      QT_TRANSLATE_NOOP("DoshaInformation", "structure and lubrication in the body"),
      QT_TRANSLATE_NOOP("DoshaInformation",
                        "stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas"),
      QT_TRANSLATE_NOOP("DoshaInformation",
                        "lethargy, weight gain, congestion, attachment, slow digestion"),
      QT_TRANSLATE_NOOP("DoshaInformation",
                        "light, warm and spicy foods, regular vigorous exercise, variety and early "
                        "rising") },
};

// Looks up text in the DoshaInformation context, the one the table's strings are marked with; a
// string without a translation comes back as its source text.
QString translated(const char *text)
{
    return QCoreApplication::translate("DoshaInformation", text);
}

// Translates a heading in the DoshaInfo context, the one the headings in getDoshaDescriptionStr
// are marked with, and escapes it so characters such as & or < in a translation show as text in
// the HTML.
QString title(const char *text)
{
    return QCoreApplication::translate("DoshaInfo", text).toHtmlEscaped();
}

// A line holding only a non-breaking space, used to put a blank line between parts of a
// description.
const QString spacer = QStringLiteral("<span>&nbsp;</span><br />");

} // namespace

DoshaInformation::DoshaInformation()
{
    loadItems();
}

DoshaInformation::~DoshaInformation() = default;

QQmlListProperty<DoshaInfo> DoshaInformation::doshasProperty()
{
    return readOnlyListProperty(this, &m_doshas);
}

void DoshaInformation::loadItems()
{
    // The records are created once and refilled in place: windows and scripts may hold them.
    if (m_doshas.isEmpty()) {
        // The records are passed this object as parent.
        for (int i = 0; i < 3; ++i)
            m_doshas.append(new DoshaInfo(this));
    }
    for (int i = 0; i < 3; ++i) {
        const DoshaText &text = doshaTexts[i];
        DoshaInfo *record = m_doshas.at(i);
        record->setName(translated(text.name));
        record->setAssociation(translated(text.association));
        record->setGoverns(translated(text.governs));
        record->setOrgans(translated(text.organs));
        record->setImbalance(translated(text.imbalance));
        record->setBalance(translated(text.balance));
    }
}

QString DoshaInformation::getDoshaDescriptionStr(int index, double energy, double deviation,
                                                 bool withvalues) const
{
    if (index < 0 || index >= m_doshas.size())
        return QString();
    const DoshaInfo *r = m_doshas.at(index);
    // The name and every field below are HTML-escaped, so a translation containing & or < shows as
    // text instead of being read as markup.
    QString text = QStringLiteral("<b>%1</b><br />").arg(r->name().toHtmlEscaped());
    if (withvalues) {
        text += spacer;
        // Energy goes through localeDecimal with 2 passed as the precision and is followed by
        // energyUnitText(true); the deviation below gets a literal percent sign instead of a unit.
        text += QStringLiteral("<b>%1: </b>%2 %3<br />")
                    .arg(title(QT_TRANSLATE_NOOP("DoshaInfo", "Energy deviation")),
                         localeDecimal(energy, 2), energyUnitText(true));
        text += QStringLiteral("<b>%1: </b>%2%<br />")
                    .arg(title(QT_TRANSLATE_NOOP("DoshaInfo", "Deviation")),
                         localeDecimal(deviation, 2));
    }
    text += spacer;
    const QString line = QStringLiteral("<b>%1:</b> %2<br />");
    text += line.arg(title(QT_TRANSLATE_NOOP("DoshaInfo", "Associated with the elements")),
                     r->association().toHtmlEscaped());
    text +=
        line.arg(title(QT_TRANSLATE_NOOP("DoshaInfo", "Governs")), r->governs().toHtmlEscaped());
    text += line.arg(title(QT_TRANSLATE_NOOP("DoshaInfo", "Connected with the following organs")),
                     r->organs().toHtmlEscaped());
    text +=
        line.arg(title(QT_TRANSLATE_NOOP("DoshaInfo", "Characteristics of imbalance may include")),
                 r->imbalance().toHtmlEscaped());
    // The last line has no trailing break; getDoshasDescription adds its own breaks before the
    // next description.
    text += QStringLiteral("<b>%1:</b> %2")
                .arg(title(QT_TRANSLATE_NOOP("DoshaInfo", "To balance, Ayurveda recommends")),
                     r->balance().toHtmlEscaped());
    return text;
}

QString DoshaInformation::getDoshasDescription() const
{
    QString text = translated(QT_TRANSLATE_NOOP(
        "DoshaInformation",
        "Ayurveda recognises three fundamental energies, the doshas, that govern the "
        "physiological and psychological functions of the body: Vata, Pitta and Kapha. Every "
        "person has a unique combination of them, set at birth, which Ayurveda calls the "
        "constitution or Prakriti. It shapes the build of the body, the metabolism and the "
        "temperament. Life style, food, season, age and stress shift the doshas away from this "
        "natural balance, and Ayurveda holds such imbalances to be the root of most health "
        "issues. The values below show how far each dosha deviates from its balanced state."));
    // Each description is preceded by two blank lines, separating it from the introduction or the
    // previous dosha; values are 0 and withvalues is false, so no energy or deviation lines
    // appear.
    for (int i = 0; i < m_doshas.size(); ++i) {
        text += QStringLiteral("<span>&nbsp;</span><br /><span>&nbsp;</span><br/>");
        text += getDoshaDescriptionStr(i, 0, 0, false);
    }
    return text;
}
