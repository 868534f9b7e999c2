/*
 * Fills one sector from keys named after its index in a shared "sectors" node.
 */
#include "aurasector.h"

#include "data/lvdnode.h"

AuraSector::AuraSector(QObject *parent)
    : QObject(parent)
{ }

AuraSector::~AuraSector() = default;

void AuraSector::load(const LVDNode &sectors, int index)
{
    // For index 3 the keys are "sec3_angle1", "sec3_angle2", "sec3_finger" and "sec3_finger_sec".
    const QString prefix = QStringLiteral("sec") + QString::number(index);
    m_startAngle = sectors.getDouble(prefix + QStringLiteral("_angle1"), 0);
    m_endAngle = sectors.getDouble(prefix + QStringLiteral("_angle2"), 0);
    const int finger = sectors.getInt(prefix + QStringLiteral("_finger"), 0);
    m_finger = static_cast<FingerType::Type>(finger);
    m_sector = sectors.getInt(prefix + QStringLiteral("_finger_sec"), 0);
    // The sector is widened to qint64 before adding 1, so a stored INT_MAX cannot overflow.
    m_name = QStringLiteral("%1 (sector: %2)")
                 .arg(FingerType::fingerName(finger), QString::number(qint64(m_sector) + 1));
}
