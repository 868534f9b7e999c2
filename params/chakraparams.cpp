/*
 * Holds the seven chakra results of one part of an experiment and fills them from the data file.
 * The constructor creates all seven ChakraParam children once, and load only rewrites their
 * numbers. After that, load averages energy and alignment over seven and marks the set as loaded.
 * The two description calls pass one chakra's value and alignment to the ChakraInformation
 * singleton, which builds the text.
 */
#include "chakraparams.h"

#include "core/changerule.h"
#include "data/datafile.h"
#include "data/lvdnode.h"
#include "data/readonlylistproperty.h"
#include "params/chakrainformation.h"

ChakraParams::ChakraParams(DataFile *parent)
    : ParamsBase(parent)
{
    // The records are parented to the set, so Qt deletes them along with it. No code here adds or
    // removes records later, which keeps every index from 0 to 6 valid for at() in load.
    for (int i = 0; i < chakraCount; ++i)
        m_chakras.append(new ChakraParam(this));
}

ChakraParams::~ChakraParams() = default;

QQmlListProperty<ChakraParam> ChakraParams::chakrasProperty()
{
    return readOnlyListProperty(this, &m_chakras);
}

void ChakraParams::setMidAlign(double value)
{
    assignChanged(this, m_midAlign, value, &ChakraParams::midAlignChanged);
}

void ChakraParams::setMidValue(double value)
{
    assignChanged(this, m_midValue, value, &ChakraParams::midValueChanged);
}

void ChakraParams::load(const QString &path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    const LVDNode *node = experiment()->findNode(path + QStringLiteral("/common"));
    // Without a common node, the earlier numbers and averages stay as they were, and only the
    // loaded flag is cleared.
    if (!node) {
        setLoaded(false);
        return;
    }
    double valueSum = 0;
    double alignSum = 0;
    for (int i = 0; i < chakraCount; ++i) {
        const QString n = QString::number(i);
        const double value = node->getDouble(QStringLiteral("Value") + n, 0);
        const double align = node->getDouble(QStringLiteral("Align") + n, 0);
        ChakraParam *chakra = m_chakras.at(i);
        chakra->setValue(value);
        chakra->setAsymmetry(node->getDouble(QStringLiteral("Asymmetry") + n, 0));
        chakra->setAlign(align);
        valueSum += value;
        alignSum += align;
    }
    // Missing leaves count as 0: the averages are always over all seven.
    setMidAlign(alignSum / chakraCount);
    setMidValue(valueSum / chakraCount);
    emit chakrasChanged();
    setLoaded(true);
}

QString ChakraParams::description(int index, bool centers) const
{
    // The index is checked before at(), so an index outside 0..6 passed from QML returns an empty
    // string instead of reading past the list.
    if (index < 0 || index >= chakraCount)
        return QString();
    const ChakraParam *chakra = m_chakras.at(index);
    return ChakraInformation::instance()->getChakraDescriptionStr(index, chakra->value(),
                                                                  chakra->align(), centers);
}

QString ChakraParams::smallDescription(int index, bool centers) const
{
    if (index < 0 || index >= chakraCount)
        return QString();
    const ChakraParam *chakra = m_chakras.at(index);
    return ChakraInformation::instance()->getChakraSmallDescriptionTableStr(
        index, chakra->value(), chakra->align(), centers);
}
