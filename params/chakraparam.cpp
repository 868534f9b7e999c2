/*
 * Setters for the three measured numbers of one chakra. Each one passes its field, the new value
 * and its matching change signal to assignChanged.
 */
#include "chakraparam.h"

#include "core/changerule.h"

ChakraParam::ChakraParam(QObject *parent)
    : QObject(parent)
{ }

ChakraParam::~ChakraParam() = default;

void ChakraParam::setValue(double value)
{
    assignChanged(this, m_value, value, &ChakraParam::valueChanged);
}

void ChakraParam::setAsymmetry(double value)
{
    assignChanged(this, m_asymmetry, value, &ChakraParam::asymmetryChanged);
}

void ChakraParam::setAlign(double value)
{
    assignChanged(this, m_align, value, &ChakraParam::alignChanged);
}
