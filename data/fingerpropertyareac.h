#pragma once

#include "data/fingerproperty.h"

// The area deviation: five bands split at -2, -1, 1 and 2.
class FingerPropertyAreaC : public FingerProperty
{
    Q_OBJECT

public:
    using FingerProperty::FingerProperty;

    QColor color(double value) const override;
};
