#pragma once

#include "analysis/fingertype.h"

#include <QObject>

// A place on the fingers that reflects an organ: a finger and the number of one of its sectors.
class FingerSectorPair : public QObject
{
    Q_OBJECT
    Q_PROPERTY(FingerType::Type finger READ finger WRITE setFinger NOTIFY fingerChanged)
    Q_PROPERTY(int sector READ sector WRITE setSector NOTIFY sectorChanged)

public:
    explicit FingerSectorPair(QObject *parent = nullptr);
    ~FingerSectorPair() override;

    FingerType::Type finger() const { return m_finger; }
    void setFinger(FingerType::Type finger);
    // The sector number as the data file gives it; -1 for none.
    int sector() const { return m_sector; }
    void setSector(int sector);

signals:
    void fingerChanged();
    void sectorChanged();

private:
    FingerType::Type m_finger = FingerType::FINGER_1R;
    int m_sector = -1;
};
