#pragma once

#include "lvditem.h"

// A text leaf; numbers are read from and written to it in the C locale.
class LVDStringItem : public LVDItem
{
public:
    explicit LVDStringItem(const QString &value = QString());

    LVDItem *clone() const override;
    int toInt() const override;
    double toDouble() const override;
    QString toString() const override;
    QVariant toVariant() const override;
    void setInt(int value) override;
    void setDouble(double value) override;
    void fromString(const QString &text) override;

private:
    QString m_value;
};
