#pragma once

#include <QColor>
#include <QString>

#include <array>

// The seven chakra results of one experiment as the chakra diagram draws them. Chakra i (0..6) is
// the i-th chakra of the experiment's chakra parameters, number i + 1 in the catalogue.
struct ChakraSet
{
    static constexpr int chakraCount = 7;

    std::array<double, chakraCount> values {}; // energy, 0..8
    std::array<double, chakraCount> asymmetries {}; // -3..3
    std::array<double, chakraCount> aligns {}; // kept for the information box, not drawn
    double midValue = 0;
    double midAlign = 0;
    QString name;
    QColor color;
    int userSex = 0; // non-zero: the woman's body picture
    QString comments;
};
