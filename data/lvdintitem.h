/*
 * Declares the int leaf, whose getters and setters all read or write the one int field.
 */
#pragma once

#include "lvditem.h"

// A 32-bit signed integer leaf.
class LVDIntItem : public LVDItem
{
public:
    explicit LVDIntItem(int value = 0);

    LVDItem *clone() const override;
    int toInt() const override;
    double toDouble() const override;
    QString toString() const override;
    QVariant toVariant() const override;
    void setInt(int value) override;
    void setDouble(double value) override;
    void fromString(const QString &text) override;

private:
    int m_value;
};
