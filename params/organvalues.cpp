/*
 * Reads one organ-level item's name and side energies from a group node and derives its mean value
 * and balance from them.
 */
#include "organvalues.h"

#include "analysis/numerichelpers.h"
#include "data/lvdnode.h"

#include <QCoreApplication>

namespace {

constexpr double noValue = -90000;
constexpr double noSide = -900000;

} // namespace

bool OrganValues::load(const LVDNode &node, int index)
{
    const QString i = QString::number(index);
    const QString stored = node.getString(QStringLiteral("Name") + i);
    if (stored.isEmpty())
        return false;
    name = QCoreApplication::translate("Organs and systems names", stored.toUtf8().constData());
    leftValue = node.getDouble(QStringLiteral("Left_value") + i, 0);
    rightValue = node.getDouble(QStringLiteral("Right_value") + i, 0);
    // Pairing is judged on the raw side values, before a missing side is zeroed below, so a side
    // that merely has no value still counts as existing.
    isPair = leftValue > noSide && rightValue > noSide;
    const bool left = leftValue > noValue;
    const bool right = rightValue > noValue;
    // Example: left 4 and right 6 give value 5; left 4 with right -90000 gives value 4 and right
    // 0.
    if (left && right) {
        value = (leftValue + rightValue) / 2;
    } else if (left) {
        value = leftValue;
        rightValue = 0;
    } else if (right) {
        value = rightValue;
        leftValue = 0;
    } else {
        value = 0;
        leftValue = 0;
        rightValue = 0;
    }
    // Used only when the node has no Disbalance entry; a single-sided item then defaults to 0,
    // which gives balance 100.
    const double defaultDisbalance = isPair ? asymmetryPercent(leftValue, rightValue, true) : 0;
    balance = 100 - node.getDouble(QStringLiteral("Disbalance") + i, defaultDisbalance);
    return true;
}
