#pragma once

#include "params/fingersectorpair.h"
#include "params/organvalues.h"

#include <QObject>
#include <QQmlListProperty>
#include <QVector>

class LVDNode;

// One organ of a full scan: the energies of its sides, its balance and the finger sectors that
// reflect it.
class Organ : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool showInOrgans READ showInOrgans CONSTANT)
    Q_PROPERTY(double leftValue READ leftValue CONSTANT)
    Q_PROPERTY(double rightValue READ rightValue CONSTANT)
    Q_PROPERTY(double value READ value CONSTANT)
    Q_PROPERTY(double balance READ balance CONSTANT)
    Q_PROPERTY(bool isPair READ isPair CONSTANT)
    Q_PROPERTY(QQmlListProperty<FingerSectorPair> fingersSectors READ fingersSectorsProperty NOTIFY
                   fingersSectorsChanged)

public:
    explicit Organ(QObject *parent = nullptr);
    ~Organ() override;

    // Reads item index of the "organs" node; false when the item has no name.
    bool load(const LVDNode &node, int index);

    QString name() const { return m_values.name; }
    // Whether the organ belongs to the list of organs shown to the user.
    bool showInOrgans() const { return m_showInOrgans; }
    double leftValue() const { return m_values.leftValue; }
    double rightValue() const { return m_values.rightValue; }
    double value() const { return m_values.value; }
    // 100 minus the disbalance.
    double balance() const { return m_values.balance; }
    bool isPair() const { return m_values.isPair; }
    const QVector<FingerSectorPair *> &fingersSectors() const { return m_fingersSectors; }
    QQmlListProperty<FingerSectorPair> fingersSectorsProperty();

signals:
    void fingersSectorsChanged();

private:
    OrganValues m_values;
    bool m_showInOrgans = false;
    QVector<FingerSectorPair *> m_fingersSectors;
};
