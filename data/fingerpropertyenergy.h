#pragma once

#include "data/fingerproperty.h"

// The calibrated energy: five bands split at 2, 4, 6 and 8.
class FingerPropertyEnergy : public FingerProperty
{
    Q_OBJECT

public:
    using FingerProperty::FingerProperty;

    QColor color(double value) const override;
};
