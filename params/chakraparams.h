#pragma once

#include "data/paramsbase.h"
#include "params/chakraparam.h"

#include <QQmlListProperty>
#include <QVector>

// The seven chakra results of a full scan or of each half of a before/after experiment, with the
// average energy and alignment. Chakra i is the catalogue's record number i + 1.
class ChakraParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double midAlign READ midAlign WRITE setMidAlign NOTIFY midAlignChanged)
    Q_PROPERTY(QString midAlignDescription READ midAlignDescription CONSTANT)
    Q_PROPERTY(double midValue READ midValue WRITE setMidValue NOTIFY midValueChanged)
    Q_PROPERTY(QString midValueDescription READ midValueDescription CONSTANT)
    Q_PROPERTY(QQmlListProperty<ChakraParam> chakras READ chakrasProperty NOTIFY chakrasChanged)

public:
    static constexpr int chakraCount = 7;

    explicit ChakraParams(DataFile *parent);
    ~ChakraParams() override;

    // Reads path + "/common": "Value", "Align" and "Asymmetry" followed by the chakra index.
    void load(const QString &path, ExperimentTypes::Type type) override;

    double midAlign() const { return m_midAlign; }
    void setMidAlign(double value);
    double midValue() const { return m_midValue; }
    void setMidValue(double value);
    QString midAlignDescription() const { return tr("Alignment"); }
    QString midValueDescription() const { return tr("Average energy"); }

    // Always seven, created with the set.
    const QVector<ChakraParam *> &chakras() const { return m_chakras; }
    QQmlListProperty<ChakraParam> chakrasProperty();

    // The catalogue's description of chakra index with this set's value and alignment; empty for
    // an index outside 0..6.
    Q_INVOKABLE QString description(int index, bool centers) const;
    Q_INVOKABLE QString smallDescription(int index, bool centers) const;

signals:
    void midAlignChanged();
    void midValueChanged();
    void chakrasChanged();

private:
    double m_midAlign = 0;
    double m_midValue = 0;
    QVector<ChakraParam *> m_chakras;
};
