#pragma once

#include "lvditem.h"

// A real-number leaf; its text form is fixed notation with 10 decimals.
class LVDDoubleItem : public LVDItem
{
public:
    explicit LVDDoubleItem(double value = 0.0);

    LVDItem *clone() const override;
    int toInt() const override;
    double toDouble() const override;
    QString toString() const override;
    QVariant toVariant() const override;
    void setInt(int value) override;
    void setDouble(double value) override;
    void fromString(const QString &text) override;

private:
    double m_value;
};
