#pragma once

#include <QString>

class LVDNode;

// The values that every organ-level item reads the same way: its name and the energies of both
// sides. A side value at or below -90000 means the side has no value; at or below -900000, that
// the side does not exist (the item is not a pair).
struct OrganValues
{
    QString name;
    double leftValue = 0;
    double rightValue = 0;
    double value = 0;
    double balance = 0;
    bool isPair = false;

    // Reads item index of the node ("Name", "Left_value", "Right_value", "Disbalance" followed by
    // the index); false, with nothing read, when the item has no name.
    bool load(const LVDNode &node, int index);
};
