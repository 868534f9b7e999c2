/*
 * Builds the catalogue of the seven chakras and the rich-text descriptions shown for them. A
 * static table holds the untranslated English texts and the colours. loadItems translates that
 * table into seven ChakraInfo records owned by this object, creating them on the first call and
 * overwriting them on later ones, so it has to run again after the translator changes. The
 * per-chakra builders read those records and escape their values, while the general description
 * reads the table directly. Headings come from the ChakraInfo translation context, the same one
 * ChakraInfo's own title getters use.
 */
#include "chakrainformation.h"

#include "core/textutils.h"
#include "data/readonlylistproperty.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {

// The English source texts of one record, translated in the context "ChakraInformation".
struct ChakraText
{
    // The table below fills these fields by position, so their order here fixes the order every
    // table entry must follow; physicalAspectsCenter sits after effect, not beside
    // physicalAspects.
    const char *name;
    const char *nameCenter;
    const char *colorName;
    const char *projection;
    const char *keyWords;
    const char *element;
    const char *energy;
    const char *feeling; // the controlled feeling: a sense organ for chakras 1 to 5
    const char *psychologicalAspects;
    const char *physicalAspects;
    const char *functional;
    const char *effect;
    // Source for the record's physicalAspectsCenter, and also read directly by the centre-mode
    // overview in getChakrasDescription.
    const char *physicalAspectsCenter;
    // Packed RGB; a QColor built from a QRgb ignores any alpha and is opaque.
    QRgb color;
    QRgb altColor;
    // The two extremes are never copied into the records; only the general description reads them.
    const char *introversion;
    const char *extraversion;
};

// Index i describes chakra i + 1. QT_TRANSLATE_NOOP only marks each text for extraction and leaves
// the English source in place; translation happens on use through translated(), so the table
// itself never changes with the language.
const ChakraText chakraTexts[7] = {
    { QT_TRANSLATE_NOOP("ChakraInformation", "Muladhara"),
      QT_TRANSLATE_NOOP("ChakraInformation", "Nervous system center 1"),
      QT_TRANSLATE_NOOP("ChakraInformation", "red"),
      QT_TRANSLATE_NOOP("ChakraInformation",
                        "Spine ending between anus and genitals, perineum area"),
      QT_TRANSLATE_NOOP("ChakraInformation", "vital force, power, stamina"),
      QT_TRANSLATE_NOOP("ChakraInformation", "Earth"),
      QT_TRANSLATE_NOOP("ChakraInformation", "energy of Earth"),
      QT_TRANSLATE_NOOP("ChakraInformation", "sense of smell"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "survival instinct, sense of security, groundedness, patience, trust in life"),
      QT_TRANSLATE_NOOP("ChakraInformation",
                        "spine, bones, legs and feet, large intestine, rectum, kidneys"),
      QT_TRANSLATE_NOOP("ChakraInformation",
                        "supplies the body with vital energy, supports stamina, immunity, the "
                        "strength of the bones "
                        "and the elimination of waste"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "strengthens the feeling of stability and safety, raises physical endurance and helps to "
          "stay calm under pressure"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "adrenal glands, kidneys, rectum, large intestine, spine, lower limbs and the whole "
          "skeleton"),
      0xd31145, 0xf90b0b,
      QT_TRANSLATE_NOOP("ChakraInformation",
                        "fear, insecurity, lack of energy, feeling of being uprooted"),
      QT_TRANSLATE_NOOP("ChakraInformation",
                        "greed, stubbornness, attachment to material things") },
    { QT_TRANSLATE_NOOP("ChakraInformation", "Svadhisthana"),
      QT_TRANSLATE_NOOP("ChakraInformation", "Nervous system center 2"),
      QT_TRANSLATE_NOOP("ChakraInformation", "orange"),
      QT_TRANSLATE_NOOP("ChakraInformation", "4-6 cm below the navel, at pubic bone level"),
      QT_TRANSLATE_NOOP("ChakraInformation", "attractiveness, material creativity"),
      QT_TRANSLATE_NOOP("ChakraInformation", "Water"),
      QT_TRANSLATE_NOOP("ChakraInformation", "energy of life"),
      QT_TRANSLATE_NOOP("ChakraInformation", "taste"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "emotions, sensuality, creativity, joy of life, ability to accept change and pleasure"),
      QT_TRANSLATE_NOOP("ChakraInformation", "reproductive organs, bladder, kidneys, lymph"),
      QT_TRANSLATE_NOOP("ChakraInformation",
                        "regulates the body fluids, reproduction and sexual energy"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "opens access to emotions and creative impulses, increases attractiveness and helps to "
          "enjoy life without guilt"),
      QT_TRANSLATE_NOOP("ChakraInformation",
                        "reproductive system, urinary bladder, kidneys, lymphatic system, balance "
                        "of body fluids"),
      0xe87d1d, 0xff8d0b,
      QT_TRANSLATE_NOOP("ChakraInformation", "emotional coldness, guilt, loss of desire"),
      QT_TRANSLATE_NOOP("ChakraInformation",
                        "emotional dependence, restlessness, excess of pleasures") },
    { QT_TRANSLATE_NOOP("ChakraInformation", "Manipura"),
      QT_TRANSLATE_NOOP("ChakraInformation", "Nervous system center 3"),
      QT_TRANSLATE_NOOP("ChakraInformation", "yellow"),
      QT_TRANSLATE_NOOP("ChakraInformation", "5-7 cm above the navel, solar plexus"),
      QT_TRANSLATE_NOOP("ChakraInformation", "will, persistence, power, resolution"),
      QT_TRANSLATE_NOOP("ChakraInformation", "Fire"),
      QT_TRANSLATE_NOOP("ChakraInformation", "morality"),
      QT_TRANSLATE_NOOP("ChakraInformation", "vision"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "will power, self-esteem, personal power, ambition, self-discipline, responsibility"),
      QT_TRANSLATE_NOOP("ChakraInformation",
                        "stomach, liver, gallbladder, pancreas, spleen, small intestine"),
      QT_TRANSLATE_NOOP("ChakraInformation",
                        "governs digestion and metabolism, distributes energy through the body and "
                        "keeps the body "
                        "temperature steady"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "develops confidence and determination, makes it easier to set goals and reach them, to "
          "say no when needed and to act instead of waiting; it also supports digestion, a stable "
          "weight and the inner strength that lets a person keep his own course under the pressure "
          "of others"),
      QT_TRANSLATE_NOOP("ChakraInformation",
                        "stomach, liver, gallbladder, pancreas, spleen, small intestine, the whole "
                        "digestive tract"),
      0xfff353, 0xffeb21,
      QT_TRANSLATE_NOOP("ChakraInformation",
                        "low self-esteem, indecision, dependence on the opinion of others"),
      QT_TRANSLATE_NOOP("ChakraInformation", "need to control, anger, perfectionism, overwork") },
    { QT_TRANSLATE_NOOP("ChakraInformation", "Anahata"),
      QT_TRANSLATE_NOOP("ChakraInformation", "Nervous system center 4"),
      QT_TRANSLATE_NOOP("ChakraInformation", "green"),
      QT_TRANSLATE_NOOP("ChakraInformation", "thorax centre"),
      QT_TRANSLATE_NOOP("ChakraInformation", "love, kindness, compassion, harmony"),
      QT_TRANSLATE_NOOP("ChakraInformation", "Air"), QT_TRANSLATE_NOOP("ChakraInformation", "love"),
      QT_TRANSLATE_NOOP("ChakraInformation", "tactile organs"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "love, compassion, forgiveness, acceptance of oneself and others, emotional balance"),
      QT_TRANSLATE_NOOP("ChakraInformation",
                        "heart, lungs, thymus, circulatory system, breast, arms and hands, upper "
                        "back, shoulders"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "controls the heart and the blood circulation, breathing and the immune defence, and "
          "connects the lower and the upper chakras so that they work in balance"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "opens the heart to other people, helps to forgive old hurts and to accept oneself as "
          "one "
          "is; relations become warmer and more sincere, loneliness and jealousy lose their power, "
          "and the person feels part of the world around him; on the physical level it eases "
          "breathing, calms the heart rhythm and supports the immune system and the circulation of "
          "the blood"),
      QT_TRANSLATE_NOOP("ChakraInformation",
                        "heart, lungs, thymus, circulatory system, breast, arms and hands, upper "
                        "back, shoulders"),
      0x00a14b, 0x44de00,
      QT_TRANSLATE_NOOP("ChakraInformation",
                        "loneliness, fear of being hurt, inability to accept love"),
      QT_TRANSLATE_NOOP("ChakraInformation",
                        "jealousy, possessive love, sacrifice of oneself for others") },
    { QT_TRANSLATE_NOOP("ChakraInformation", "Vishuddha"),
      QT_TRANSLATE_NOOP("ChakraInformation", "Nervous system center 5"),
      QT_TRANSLATE_NOOP("ChakraInformation", "azure"),
      QT_TRANSLATE_NOOP("ChakraInformation", "base of neck, thymus"),
      QT_TRANSLATE_NOOP("ChakraInformation", "creativity, harmony, composure, self-actualization"),
      QT_TRANSLATE_NOOP("ChakraInformation", "Ether"),
      QT_TRANSLATE_NOOP("ChakraInformation", "creativity"),
      QT_TRANSLATE_NOOP("ChakraInformation", "hearing"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "self-expression, communication, truthfulness, creative speech, ability to listen"),
      QT_TRANSLATE_NOOP("ChakraInformation",
                        "throat, thyroid gland, vocal cords, neck, mouth, ears"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "governs speech and hearing, the thyroid gland and the rate of metabolism, the upper "
          "airways and the ability to express thoughts and feelings"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "frees the voice, helps to speak one's truth calmly and to be heard and understood by "
          "others"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "thyroid and parathyroid glands, throat, larynx, neck, ears, upper respiratory tract"),
      0x0096d6, 0x1493e3,
      QT_TRANSLATE_NOOP("ChakraInformation", "shyness, difficulty to speak, fear of judgement"),
      QT_TRANSLATE_NOOP("ChakraInformation", "talkativeness, arrogance, not listening to others") },
    { QT_TRANSLATE_NOOP("ChakraInformation", "Ajna"),
      QT_TRANSLATE_NOOP("ChakraInformation", "Nervous system center 6"),
      QT_TRANSLATE_NOOP("ChakraInformation", "blue"),
      QT_TRANSLATE_NOOP("ChakraInformation", "the centre of brain, epiphysis"),
      QT_TRANSLATE_NOOP("ChakraInformation", "wisdom, will"),
      QT_TRANSLATE_NOOP("ChakraInformation", "Light"),
      QT_TRANSLATE_NOOP("ChakraInformation", "mind, intuition"),
      QT_TRANSLATE_NOOP("ChakraInformation", "intuition"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "intuition, imagination, insight, clarity of thought, memory, concentration and wisdom"),
      QT_TRANSLATE_NOOP("ChakraInformation",
                        "brain, eyes, pituitary and pineal glands, nervous system"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "governs thinking, memory and concentration, vision and the hormonal regulation through "
          "the pituitary gland; it lets a person see connections between events, foresee their "
          "course and take decisions in time"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "sharpens attention and memory, develops intuition and imagination and helps to see a "
          "situation as a whole; thoughts become clearer, sleep deeper, and decisions are taken "
          "with less doubt"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "brain, eyes, nose, pituitary and pineal glands, the hormonal system and the central "
          "regulation of sleep and waking"),
      0x004693, 0x325be5,
      QT_TRANSLATE_NOOP("ChakraInformation", "confusion, poor memory, lack of imagination"),
      QT_TRANSLATE_NOOP("ChakraInformation", "living in fantasies, headaches, overthinking") },
    { QT_TRANSLATE_NOOP("ChakraInformation", "Sahasrara"),
      QT_TRANSLATE_NOOP("ChakraInformation", "Nervous system center 7"),
      QT_TRANSLATE_NOOP("ChakraInformation", "violet"),
      QT_TRANSLATE_NOOP("ChakraInformation", "top of the head, vertex"),
      QT_TRANSLATE_NOOP("ChakraInformation", "cosmic perception, super consciousness, unity"),
      QT_TRANSLATE_NOOP("ChakraInformation", "Light"),
      QT_TRANSLATE_NOOP("ChakraInformation", "will, consciousness, creativity"),
      QT_TRANSLATE_NOOP("ChakraInformation", "collective mind"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "spirituality, feeling of unity, higher consciousness, inner peace, meaning of life"),
      QT_TRANSLATE_NOOP("ChakraInformation",
                        "cerebral cortex, central nervous system, pineal gland, skin"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "connects the person with the whole, gives the sense of meaning and purpose, regulates "
          "the rhythms of the body through the pineal gland and coordinates the work of all other "
          "centres and of the nervous system"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "brings inner peace and the feeling of being part of something greater; the person finds "
          "meaning in what he does, worries lose their hold, and the energy of all other chakras "
          "is "
          "gathered and directed towards growth and creation"),
      QT_TRANSLATE_NOOP(
          "ChakraInformation",
          "cerebral cortex, central and peripheral nervous system, pineal gland, skin, the daily "
          "rhythms of sleep and activity and the coordination of the body as a whole"),
      0x4516a0, 0x8a12e8,
      QT_TRANSLATE_NOOP("ChakraInformation", "apathy, loss of meaning, isolation"),
      QT_TRANSLATE_NOOP("ChakraInformation", "detachment from everyday life, spiritual pride") },
};

// Looks a table text up in the ChakraInformation context; when there is no matching translation,
// Qt returns the source text unchanged.
QString translated(const char *text)
{
    return QCoreApplication::translate("ChakraInformation", text);
}

// Headings are translated in the ChakraInfo context, the one ChakraInfo::tr uses, so they share
// translations with that class's title getters. The result is escaped because it goes straight
// into HTML.
QString title(const char *text)
{
    return QCoreApplication::translate("ChakraInfo", text).toHtmlEscaped();
}

// "<b>title:</b> value<br />" with the value escaped; both filled in one step.
QString titledLine(const char *titleText, const QString &value, bool lineBreak = true)
{
    // Passing lineBreak as false drops the trailing break, for the last line of a block.
    const QString line =
        lineBreak ? QStringLiteral("<b>%1:</b> %2<br />") : QStringLiteral("<b>%1:</b> %2");
    return line.arg(title(titleText), value.toHtmlEscaped());
}

// Asks localeDecimal for one decimal digit, the precision every energy figure in these
// descriptions uses.
QString energyNumber(double value)
{
    return localeDecimal(value, 1);
}

// For example, 12.9 becomes 12 and -12.9 becomes -12 before formatting.
QString alignNumber(double align)
{
    return localeInteger(static_cast<long long>(align)); // truncated toward zero
}

// The non-breaking space gives the line content, so it shows as a blank gap between the readings
// and the text fields.
const QString spacer = QStringLiteral("<span>&nbsp;</span><br />");

} // namespace

// Filling the records in the constructor makes every index from 0 to 6 valid in the builders for
// the object's whole life.
ChakraInformation::ChakraInformation()
{
    loadItems();
}

ChakraInformation::~ChakraInformation() = default;

// Hands m_chakras to readOnlyListProperty; it is the same list that loadItems refills.
QQmlListProperty<ChakraInfo> ChakraInformation::chakrasProperty()
{
    return readOnlyListProperty(this, &m_chakras);
}

void ChakraInformation::loadItems()
{
    // The records are created once and refilled in place: windows and scripts may hold them.
    if (m_chakras.isEmpty()) {
        // Creates seven records, one per table entry; the list is never shrunk, so later calls
        // skip this loop.
        for (int i = 0; i < 7; ++i)
            m_chakras.append(new ChakraInfo(this));
    }
    // Every text and colour field is rewritten on each call, while value and align are left alone,
    // so readings set by callers survive a language switch.
    for (int i = 0; i < 7; ++i) {
        const ChakraText &text = chakraTexts[i];
        ChakraInfo *record = m_chakras.at(i);
        // Numbering is 1-based for display: index 0 gets number 1.
        record->setNumber(i + 1);
        // Every text goes through the ChakraInformation context, the same one the table entries
        // were marked with.
        record->setName(translated(text.name));
        record->setNameCenter(translated(text.nameCenter));
        record->setColorName(translated(text.colorName));
        record->setProjection(translated(text.projection));
        record->setKeyWords(translated(text.keyWords));
        record->setElement(translated(text.element));
        record->setEnergy(translated(text.energy));
        // Chakras 1 to 5 control a sense organ, 6 and 7 a feeling beyond the senses.
        record->setFeelingsOrgan(i < 5 ? translated(text.feeling) : QString());
        // The other field is set to an empty string rather than skipped, which lets
        // getChakraDescriptionStr show a single Controlled feeling line.
        record->setFeelings(i < 5 ? QString() : translated(text.feeling));
        record->setPsychologicalAspects(translated(text.psychologicalAspects));
        record->setPhysicalAspects(translated(text.physicalAspects));
        record->setFunctional(translated(text.functional));
        record->setEffect(translated(text.effect));
        record->setPhysicalAspectsCenter(translated(text.physicalAspectsCenter));
        record->setColor(QColor(text.color));
        record->setAltColor(QColor(text.altColor));
    }
}

// centers chooses between the centre list and the chakra overview. Both read chakraTexts directly
// rather than the records, so the result follows the current translator even if loadItems has not
// run since the language changed, and it ignores anything written to the records through their
// setters.
QString ChakraInformation::getChakrasDescription(bool centers) const
{
    QString text;
    if (centers) {
        // A heading, then a non-breaking-space line as a spacer before the seven entries.
        text = QStringLiteral("<b>%1</b><br><span>&nbsp;</span><br>")
                   .arg(translated(QT_TRANSLATE_NOOP("ChakraInformation",
                                                     "Centers of the autonomic nervous system")));
        for (int i = 0; i < 7; ++i) {
            // An extra break goes between entries but not before the first, so seven entries get
            // six separators.
            if (i > 0)
                text += QStringLiteral("<br>");
            // The multi-argument arg fills %1 to %5 in one pass; the entry is numbered 1 to 7
            // through localeInteger.
            text += QStringLiteral("%1. <b>%2</b> %3<br><b>%4</b> %5<br>")
                        .arg(localeInteger(i + 1),
                             translated(QT_TRANSLATE_NOOP("ChakraInformation",
                                                          "Organs and Systems under control:")),
                             translated(chakraTexts[i].physicalAspectsCenter),
                             translated(
                                 QT_TRANSLATE_NOOP("ChakraInformation", "Psychological aspects:")),
                             translated(chakraTexts[i].psychologicalAspects));
        }
        return text;
    }

    // Overview mode builds a bold italic heading, then four translated paragraphs separated by
    // blank lines, then one section per chakra.
    text =
        QStringLiteral("<b><i>%1</i></b><br><br>")
            .arg(translated(QT_TRANSLATE_NOOP("ChakraInformation", "The psychosomatic approach")));
    // Each paragraph is a separate translation unit, joined to the next with blank lines.
    text += translated(QT_TRANSLATE_NOOP(
        "ChakraInformation",
        "The Lumivex software shows the energy of the body in the form of seven centres placed "
        "along the spine, the chakras of Ayurvedic medicine. The chakra sectors differ from the "
        "finger sectors used for the organs and systems: each chakra gathers the sectors of "
        "several fingers that the Ayurvedic tradition assigns to it."));
    text += QStringLiteral("<br><br>");
    text += translated(QT_TRANSLATE_NOOP(
        "ChakraInformation",
        "The size of a centre shows the energy of its sectors. The balance of a centre is the "
        "difference between the left and the right hand: a centre shifted to one side receives "
        "more energy from that hand."));
    text += QStringLiteral("<br><br>");
    text += translated(QT_TRANSLATE_NOOP(
        "ChakraInformation",
        "The corridors around the axis show how far a centre deviates from the norm: inside the "
        "grey or green corridor the deviation is normal, in the yellow corridor it is average, "
        "and in the red corridor it is high."));
    text += QStringLiteral("<br><br>");
    text += translated(QT_TRANSLATE_NOOP(
        "ChakraInformation",
        "A deviation to the left side of the picture points to introversion, a turning inward of "
        "the energy of the centre; a deviation to the right side points to extraversion, an "
        "outward expression of it. Both extremes are described below for each chakra."));
    // Each section holds a coloured heading followed by the two extremes from the table.
    for (int i = 0; i < 7; ++i) {
        const ChakraText &chakra = chakraTexts[i];
        // QColor::name gives the #rrggbb form the font tag accepts. The inner arg fills the number
        // and the translated colour name into "Chakra %1 (%2)" before the outer arg inserts the
        // result, giving "Chakra 1 (red)" when no translation applies.
        text += QStringLiteral("<br><br><font color=\"%1\"><b>%2</b></font><br>")
                    .arg(QColor(chakra.color).name(),
                         translated(QT_TRANSLATE_NOOP("ChakraInformation", "Chakra %1 (%2)"))
                             .arg(localeInteger(i + 1), translated(chakra.colorName)));
        // Sections start with breaks and end without one, so the text does not end in blank lines.
        text +=
            QStringLiteral("<b>%1</b> %2<br><b>%3</b> %4")
                .arg(translated(QT_TRANSLATE_NOOP("ChakraInformation", "Extreme introversion:")),
                     translated(chakra.introversion),
                     translated(QT_TRANSLATE_NOOP("ChakraInformation", "Extreme extraversion:")),
                     translated(chakra.extraversion));
    }
    return text;
}

// Returns HTML for the record at a 0-based index. value and align are the caller's readings, not
// the record's own value and align fields.
QString ChakraInformation::getChakraDescriptionStr(int index, double value, double align,
                                                   bool centers) const
{
    // An index outside 0 to 6 yields an empty string.
    if (index < 0 || index >= m_chakras.size())
        return QString();
    const ChakraInfo *r = m_chakras.at(index);
    QString text;
    // Centre mode shows only the bold centre name as its heading; chakra mode shows a number line
    // and a name line.
    if (centers) {
        text += QStringLiteral("<b>%1</b><br />").arg(r->nameCenter().toHtmlEscaped());
    } else {
        text += titledLine(QT_TRANSLATE_NOOP("ChakraInfo", "Number of chakra"),
                           localeInteger(r->number()));
        text += titledLine(QT_TRANSLATE_NOOP("ChakraInfo", "Name of chakra"), r->name());
    }
    text += QStringLiteral("<b>%1: </b>%2 %3<br />")
                .arg(title(QT_TRANSLATE_NOOP("ChakraInfo", "Energy")), energyNumber(value),
                     energyUnitText(true));
    // The % after %2 is not a placeholder and stays literal, so align 42.8 shows as 42%.
    text += QStringLiteral("<b>%1: </b>%2%<br />")
                .arg(title(QT_TRANSLATE_NOOP("ChakraInfo", "Alignment")), alignNumber(align));
    text += spacer;
    if (!centers) {
        text += titledLine(QT_TRANSLATE_NOOP("ChakraInfo", "Color"), r->colorName());
        text += titledLine(QT_TRANSLATE_NOOP("ChakraInfo", "Projection onto physical level"),
                           r->projection());
        text += titledLine(QT_TRANSLATE_NOOP("ChakraInfo", "Key words"), r->keyWords());
        text += titledLine(QT_TRANSLATE_NOOP("ChakraInfo", "Element"), r->element());
        text += titledLine(QT_TRANSLATE_NOOP("ChakraInfo", "Energy"), r->energy());
        // With the texts loadItems sets, only one of these two lines appears, and both use the
        // same heading.
        if (!r->feelings().isEmpty())
            text +=
                titledLine(QT_TRANSLATE_NOOP("ChakraInfo", "Controlled feeling"), r->feelings());
        if (!r->feelingsOrgan().isEmpty())
            text += titledLine(QT_TRANSLATE_NOOP("ChakraInfo", "Controlled feeling"),
                               r->feelingsOrgan());
    }
    // Shown in both modes; centre mode also uses physicalAspects here, not physicalAspectsCenter.
    text += titledLine(QT_TRANSLATE_NOOP("ChakraInfo", "Physical aspects"), r->physicalAspects());
    text += titledLine(QT_TRANSLATE_NOOP("ChakraInfo", "Psychological aspects"),
                       r->psychologicalAspects());
    // Only chakra mode ends with the functional and effect lines; in centre mode the psychological
    // line, with its trailing break, comes last.
    if (!centers) {
        text += titledLine(QT_TRANSLATE_NOOP("ChakraInfo", "Functional manifestations"),
                           r->functional());
        text += titledLine(QT_TRANSLATE_NOOP("ChakraInfo", "An effect from working with chakra"),
                           r->effect(), false);
    }
    return text;
}

// Picks the image-name suffix for the screen scale. Above 1.5 gives @2x, above 1.0 up to 1.5 gives
// @15x, and 1.0 or less gives none; for example, 1.25 yields @15x and 2.0 yields @2x.
QString ChakraInformation::pictureSuffix(qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.5)
        return QStringLiteral("@2x");
    if (devicePixelRatio > 1.0)
        return QStringLiteral("@15x");
    return QString();
}

// A convenience form that asks the running application for its scale and forwards to the overload
// below, which can also be given a scale directly.
QString ChakraInformation::getChakraSmallDescriptionTableStr(int index, double value, double align,
                                                             bool centers) const
{
    // With no application, or with only a QCoreApplication, the cast is null and a scale of 1.0 is
    // used, so no suffix is added.
    const auto *app = qobject_cast<const QGuiApplication *>(QCoreApplication::instance());
    return getChakraSmallDescriptionTableStr(index, value, align, centers,
                                             app ? app->devicePixelRatio() : 1.0);
}

// Builds a one-row table. In chakra mode it holds a picture cell, a number and name cell, and a
// readings cell; in centre mode it holds a single cell with the centre name and the readings.
QString ChakraInformation::getChakraSmallDescriptionTableStr(int index, double value, double align,
                                                             bool centers,
                                                             qreal devicePixelRatio) const
{
    // Same index rule as getChakraDescriptionStr: an index out of range gives an empty string.
    if (index < 0 || index >= m_chakras.size())
        return QString();
    const ChakraInfo *r = m_chakras.at(index);
    QString text = QStringLiteral("<table cellspacing=\"2\" cellpadding=\"0\" border=\"0\"><tr>");
    // Built once and reused by both branches.
    const QString energy = QStringLiteral("<b>%1: </b>%2 %3<br />")
                               .arg(title(QT_TRANSLATE_NOOP("ChakraInfo", "Energy")),
                                    energyNumber(value), energyUnitText(true));
    // This piece closes the paragraph and the cell, so it must be the last thing appended to a
    // cell opened with <td><p>; both branches put it right after energy.
    const QString alignment =
        QStringLiteral("<b>%1: </b>%2%</p></td>")
            .arg(title(QT_TRANSLATE_NOOP("ChakraInfo", "Alignment")), alignNumber(align));
    if (centers) {
        // Centre mode opens one cell with the escaped centre name, and the readings then close it.
        text += QStringLiteral("<td><p style=\"font-size:12px\"><b>%1</b><br />")
                    .arg(r->nameCenter().toHtmlEscaped());
        text += energy + alignment;
    } else {
        text += QStringLiteral("<td width=\"70\"><img src=\":/images/chakra_%1%2.png\" "
                               "align=\"left\" width=\"64\" height=\"64\"></td>")
                    .arg(QString::number(r->number()), pictureSuffix(devicePixelRatio));
        // titledLine ends in a break, so the name line follows on the next line of the same
        // paragraph.
        text += QStringLiteral("<td><p style=\"font-size:12px\">")
            + titledLine(QT_TRANSLATE_NOOP("ChakraInfo", "Number of chakra"),
                         localeInteger(r->number()));
        // The name line closes the paragraph and the cell itself instead of using titledLine,
        // which would add a break and leave the cell open.
        text += QStringLiteral("<b>%1:</b> %2</p></td>")
                    .arg(title(QT_TRANSLATE_NOOP("ChakraInfo", "Name of chakra")),
                         r->name().toHtmlEscaped());
        // In chakra mode the readings get their own cell, so they sit beside the name rather than
        // under it.
        text += QStringLiteral("<td><p style=\"font-size:12px\">") + energy + alignment;
    }
    // Both branches leave every cell closed, so only the row and the table remain to close.
    text += QStringLiteral("</tr></table>");
    return text;
}
