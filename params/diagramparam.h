#pragma once

#include "analysis/fingertype.h"

#include <QObject>
#include <QString>

class LVDNode;

// One organ or system sector of the sector diagram of one hand: its translated name, its two
// values and the finger sector it belongs to.
class DiagramParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(double value READ value CONSTANT)
    Q_PROPERTY(double valueI READ valueI CONSTANT)
    Q_PROPERTY(FingerType::Type finger READ finger CONSTANT)
    Q_PROPERTY(int sector READ sector CONSTANT)

public:
    explicit DiagramParam(QObject *parent = nullptr);
    ~DiagramParam() override;

    // Fills the item from the leaves of index i of a "left" or "right" node, the name from
    // "NameW" + i when useW is set and that leaf exists. False, with nothing read, when the item
    // has no name.
    bool load(const LVDNode &node, int index, bool useW);

    QString name() const { return m_name; }
    double value() const { return m_value; }
    double valueI() const { return m_valueI; }
    FingerType::Type finger() const { return m_finger; }
    int sector() const { return m_sector; }

private:
    QString m_name;
    double m_value = 0;
    double m_valueI = 0;
    FingerType::Type m_finger = FingerType::FINGER_1R;
    int m_sector = 0;
};
