#pragma once

#include "params/organvalues.h"

#include <QObject>
#include <QVector>

class LVDNode;

// One item of an organ-level group of a full scan (a functional system, a meridian, a vertebra;
// the base of the dosha and tooth items): the energies of its sides, its balance and the
// positions in the organ list of the organs it refers to.
class System : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(double leftValue READ leftValue CONSTANT)
    Q_PROPERTY(double rightValue READ rightValue CONSTANT)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double balance READ balance CONSTANT)
    Q_PROPERTY(bool isPair READ isPair CONSTANT)
    Q_PROPERTY(QVector<int> organs READ organs CONSTANT)

public:
    explicit System(QObject *parent = nullptr);
    ~System() override;

    // Reads item index of a group node; false when the item has no name.
    virtual bool load(const LVDNode &node, int index);

    QString name() const { return m_values.name; }
    // Rich text (meridians only).
    QString description() const { return m_description; }
    void setDescription(const QString &description);
    double leftValue() const { return m_values.leftValue; }
    double rightValue() const { return m_values.rightValue; }
    double value() const { return m_values.value; }
    void setValue(double value);
    // 100 minus the disbalance.
    double balance() const { return m_values.balance; }
    bool isPair() const { return m_values.isPair; }
    const QVector<int> &organs() const { return m_organs; }

signals:
    void descriptionChanged();
    void valueChanged();

private:
    OrganValues m_values;
    QString m_description;
    QVector<int> m_organs;
};
