#include "diagramparam.h"

#include "data/lvdnode.h"

#include <QCoreApplication>

DiagramParam::DiagramParam(QObject *parent)
    : QObject(parent)
{ }

DiagramParam::~DiagramParam() = default;

bool DiagramParam::load(const LVDNode &node, int index, bool useW)
{
    const QString i = QString::number(index);
    const QString stored =
        node.getStringAlt(QStringLiteral("Name") + i, QStringLiteral("NameW") + i, useW, QString());
    if (stored.isEmpty())
        return false;
    m_value = node.getDouble(QStringLiteral("Value") + i, 0);
    m_valueI = node.getDouble(QStringLiteral("ValueI") + i, 0);
    // The finger index is kept as the file gives it; users look it up as a finger number.
    m_finger = static_cast<FingerType::Type>(node.getInt(QStringLiteral("Finger") + i, 0));
    m_sector = node.getInt(QStringLiteral("Sector") + i, 0);
    const QByteArray source = stored.toUtf8();
    m_name = QCoreApplication::translate("Diagram names", source.constData());
    return true;
}
