#pragma once

// The three doshas' energies, deviations and shares of one experiment, in dosha order.
struct DoshaValues
{
    double value[3] = { 0, 0, 0 };
    double dev[3] = { 0, 0, 0 };
    double perc[3] = { 0, 0, 0 };
};
