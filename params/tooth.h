#pragma once

#include "params/system.h"

// One tooth of a full scan, with the positions of the meridians and vertebrae it is tied to.
class Tooth : public System
{
    Q_OBJECT
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(QVector<int> meridians READ meridians WRITE setMeridians NOTIFY meridiansChanged)
    Q_PROPERTY(QVector<int> vertebra READ vertebra CONSTANT)

public:
    explicit Tooth(QObject *parent = nullptr);
    ~Tooth() override;

    bool load(const LVDNode &node, int index) override;

    // The tooth's number as the data file gives it.
    int index() const { return m_index; }
    // Positions in the meridian list.
    const QVector<int> &meridians() const { return m_meridians; }
    void setMeridians(const QVector<int> &meridians);
    // Positions in the vertebra list.
    const QVector<int> &vertebra() const { return m_vertebra; }

signals:
    void meridiansChanged();

private:
    int m_index = 0;
    QVector<int> m_meridians;
    QVector<int> m_vertebra;
};
