#pragma once

#include "params/system.h"

// One dosha of a full scan. Its value is the mean of its sides shifted by -5, so that it lies on
// the dosha scale of -5..5.
class Dosha : public System
{
    Q_OBJECT
    Q_PROPERTY(double dev READ dev CONSTANT)
    Q_PROPERTY(double perc READ perc CONSTANT)

public:
    explicit Dosha(QObject *parent = nullptr);
    ~Dosha() override;

    bool load(const LVDNode &node, int index) override;

    // Deviation and percentage as the data file gives them.
    double dev() const { return m_dev; }
    double perc() const { return m_perc; }

private:
    double m_dev = 0;
    double m_perc = 0;
};
