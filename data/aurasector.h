#pragma once

#include "analysis/fingertype.h"

#include <QObject>
#include <QString>

class LVDNode;

// One sector of an energy-field view and the finger sector it stands for: the data file names,
// for each sector, a finger and that finger's sector index.
class AuraSector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(double startAngle READ startAngle CONSTANT)
    Q_PROPERTY(double endAngle READ endAngle CONSTANT)
    Q_PROPERTY(FingerType::Type finger READ finger CONSTANT)
    Q_PROPERTY(int sector READ sector CONSTANT)

public:
    explicit AuraSector(QObject *parent = nullptr);
    ~AuraSector() override;

    // Reads sector index of a "sectors" node ("sec" + index + "_angle1", "_angle2", "_finger",
    // "_finger_sec").
    void load(const LVDNode &sectors, int index);

    // "<finger name> (sector: <sector + 1>)"; the finger name is empty for a finger code
    // outside 0..9.
    QString name() const { return m_name; }
    double startAngle() const { return m_startAngle; }
    double endAngle() const { return m_endAngle; }
    // The finger code as the file gives it, 0..9 for a real finger.
    FingerType::Type finger() const { return m_finger; }
    // The finger's sector index counted from 0; -1 before a load.
    int sector() const { return m_sector; }

private:
    QString m_name;
    double m_startAngle = 0;
    double m_endAngle = 0;
    FingerType::Type m_finger = FingerType::FINGER_1R;
    int m_sector = -1;
};
