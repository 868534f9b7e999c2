#pragma once

#include "data/paramsbase.h"

#include <QQmlListProperty>
#include <QVector>

class DiagramParam;
class LVDNode;

// The sector diagram of a full scan or of each half of a before/after experiment: one item per
// organ or system sector of each hand, the summary value hs and the mean values of each side.
class DiagramParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double leftValue READ leftValue NOTIFY leftValueChanged)
    Q_PROPERTY(double rightValue READ rightValue NOTIFY rightValueChanged)
    Q_PROPERTY(double leftValueI READ leftValueI NOTIFY leftValueIChanged)
    Q_PROPERTY(double rightValueI READ rightValueI NOTIFY rightValueIChanged)
    Q_PROPERTY(double hs READ hs NOTIFY hsChanged)
    Q_PROPERTY(
        QQmlListProperty<DiagramParam> leftValues READ leftValuesProperty NOTIFY leftValuesChanged)
    Q_PROPERTY(QQmlListProperty<DiagramParam> rightValues READ rightValuesProperty NOTIFY
                   rightValuesChanged)

public:
    explicit DiagramParams(DataFile *parent);
    ~DiagramParams() override;

    // Reads the node at path itself (its "common", "left" and "right" children).
    void load(const QString &path, ExperimentTypes::Type type) override;

    double leftValue() const { return m_leftValue; }
    double rightValue() const { return m_rightValue; }
    double leftValueI() const { return m_leftValueI; }
    double rightValueI() const { return m_rightValueI; }
    // The summary value; -100 until a file with it is read.
    double hs() const { return m_hs; }
    const QVector<DiagramParam *> &leftValues() const { return m_leftValues; }
    const QVector<DiagramParam *> &rightValues() const { return m_rightValues; }
    QQmlListProperty<DiagramParam> leftValuesProperty();
    QQmlListProperty<DiagramParam> rightValuesProperty();

signals:
    void leftValueChanged();
    void rightValueChanged();
    void leftValueIChanged();
    void rightValueIChanged();
    void hsChanged();
    void leftValuesChanged();
    void rightValuesChanged();

private:
    void readSide(const LVDNode *side, QVector<DiagramParam *> &items, bool useW);

    double m_leftValue = 0;
    double m_rightValue = 0;
    double m_leftValueI = 0;
    double m_rightValueI = 0;
    double m_hs = -100.0;
    QVector<DiagramParam *> m_leftValues;
    QVector<DiagramParam *> m_rightValues;
};
