/*
 * Implements the setters of the chakra record. Each one hands its field, the new value and the
 * matching notify signal to assignChanged, so change notification for every property goes through
 * that one helper.
 */
#include "chakrainfo.h"

#include "core/changerule.h"

// The parent, when given, takes ownership in the usual Qt way; the catalogue passes itself, so the
// records live as long as it does.
ChakraInfo::ChakraInfo(QObject *parent)
    : QObject(parent)
{ }

ChakraInfo::~ChakraInfo() = default;

void ChakraInfo::setNumber(int value)
{
    // The catalogue passes the 1-based position, so number runs from 1 to 7 while list indices run
    // from 0 to 6.
    assignChanged(this, m_number, value, &ChakraInfo::numberChanged);
}

void ChakraInfo::setName(const QString &value)
{
    assignChanged(this, m_name, value, &ChakraInfo::nameChanged);
}

void ChakraInfo::setNameCenter(const QString &value)
{
    assignChanged(this, m_nameCenter, value, &ChakraInfo::nameCenterChanged);
}

void ChakraInfo::setColorName(const QString &value)
{
    assignChanged(this, m_colorName, value, &ChakraInfo::colorNameChanged);
}

void ChakraInfo::setProjection(const QString &value)
{
    assignChanged(this, m_projection, value, &ChakraInfo::projectionChanged);
}

void ChakraInfo::setKeyWords(const QString &value)
{
    assignChanged(this, m_keyWords, value, &ChakraInfo::keyWordsChanged);
}

void ChakraInfo::setElement(const QString &value)
{
    assignChanged(this, m_element, value, &ChakraInfo::elementChanged);
}

void ChakraInfo::setEnergy(const QString &value)
{
    assignChanged(this, m_energy, value, &ChakraInfo::energyChanged);
}

void ChakraInfo::setFeelings(const QString &value)
{
    assignChanged(this, m_feelings, value, &ChakraInfo::feelingsChanged);
}

void ChakraInfo::setFeelingsOrgan(const QString &value)
{
    assignChanged(this, m_feelingsOrgan, value, &ChakraInfo::feelingsOrganChanged);
}

void ChakraInfo::setPsychologicalAspects(const QString &value)
{
    assignChanged(this, m_psychologicalAspects, value, &ChakraInfo::psychologicalAspectsChanged);
}

void ChakraInfo::setPhysicalAspects(const QString &value)
{
    assignChanged(this, m_physicalAspects, value, &ChakraInfo::physicalAspectsChanged);
}

void ChakraInfo::setPhysicalAspectsCenter(const QString &value)
{
    // The catalogue fills this from a separate table column, which can differ from physicalAspects
    // for the same chakra.
    assignChanged(this, m_physicalAspectsCenter, value, &ChakraInfo::physicalAspectsCenterChanged);
}

void ChakraInfo::setFunctional(const QString &value)
{
    assignChanged(this, m_functional, value, &ChakraInfo::functionalChanged);
}

void ChakraInfo::setEffect(const QString &value)
{
    assignChanged(this, m_effect, value, &ChakraInfo::effectChanged);
}

void ChakraInfo::setColor(const QColor &value)
{
    // The catalogue passes opaque colours built from packed RGB values.
    assignChanged(this, m_color, value, &ChakraInfo::colorChanged);
}

void ChakraInfo::setAltColor(const QColor &value)
{
    assignChanged(this, m_altColor, value, &ChakraInfo::altColorChanged);
}

void ChakraInfo::setValue(double value)
{
    // The catalogue never writes value or align, so what callers set here survives a refill after
    // a language change.
    assignChanged(this, m_value, value, &ChakraInfo::valueChanged);
}

void ChakraInfo::setAlign(double value)
{
    assignChanged(this, m_align, value, &ChakraInfo::alignChanged);
}
