#pragma once

#include <QString>
#include <QVariant>

// One typed leaf value of an experiment data file. Text conversions use the C locale, so a file
// reads the same whatever the system's language is.
class LVDItem
{
public:
    virtual ~LVDItem();

    // A new leaf of the same class and value, owned by the caller.
    virtual LVDItem *clone() const = 0;

    virtual int toInt() const = 0;
    virtual double toDouble() const = 0;
    virtual QString toString() const = 0;
    // The value as a variant of the leaf's own type.
    virtual QVariant toVariant() const = 0;

    virtual void setInt(int value) = 0;
    virtual void setDouble(double value) = 0;
    virtual void fromString(const QString &text) = 0;

protected:
    LVDItem() = default;
    LVDItem(const LVDItem &) = default;
    LVDItem &operator=(const LVDItem &) = default;

    // A double truncated toward zero and held inside the int range (NaN gives 0), so that no
    // value from a file makes the conversion undefined.
    static int truncateToInt(double value);
};
