/*
 * Declares a record for one dosha that QML can read and write. It holds six texts and two numbers,
 * each with its own change signal, plus a fixed translated label for every field. The label
 * getters do not read the record, so they return the same text for any dosha. The setters are
 * defined in doshainfo.cpp, while the getters and labels are inline here.
 */
#pragma once

#include <QObject>
#include <QString>

// The reference record of one dosha in the current language. Energy and deviation are free for
// callers; the catalogue never sets them.
class DoshaInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString nameDescription READ nameDescription CONSTANT)
    Q_PROPERTY(QString association READ association WRITE setAssociation NOTIFY associationChanged)
    Q_PROPERTY(QString associationDescription READ associationDescription CONSTANT)
    Q_PROPERTY(QString governs READ governs WRITE setGoverns NOTIFY governsChanged)
    Q_PROPERTY(QString governsDescription READ governsDescription CONSTANT)
    Q_PROPERTY(QString organs READ organs WRITE setOrgans NOTIFY organsChanged)
    Q_PROPERTY(QString organsDescription READ organsDescription CONSTANT)
    Q_PROPERTY(QString imbalance READ imbalance WRITE setImbalance NOTIFY imbalanceChanged)
    Q_PROPERTY(QString imbalanceDescription READ imbalanceDescription CONSTANT)
    Q_PROPERTY(QString balance READ balance WRITE setBalance NOTIFY balanceChanged)
    Q_PROPERTY(QString balanceDescription READ balanceDescription CONSTANT)
    Q_PROPERTY(double energy READ energy WRITE setEnergy NOTIFY energyChanged)
    Q_PROPERTY(QString energyDescription READ energyDescription CONSTANT)
    Q_PROPERTY(double deviation READ deviation WRITE setDeviation NOTIFY deviationChanged)
    Q_PROPERTY(QString deviationDescription READ deviationDescription CONSTANT)

public:
    // A record made without a parent has no Qt owner to delete it, so whoever creates it must
    // delete it.
    explicit DoshaInfo(QObject *parent = nullptr);
    ~DoshaInfo() override;

    QString name() const { return m_name; }
    void setName(const QString &value);
    QString association() const { return m_association; }
    void setAssociation(const QString &value);
    QString governs() const { return m_governs; }
    void setGoverns(const QString &value);
    QString organs() const { return m_organs; }
    void setOrgans(const QString &value);
    QString imbalance() const { return m_imbalance; }
    void setImbalance(const QString &value);
    QString balance() const { return m_balance; }
    void setBalance(const QString &value);
    double energy() const { return m_energy; }
    void setEnergy(double value);
    double deviation() const { return m_deviation; }
    void setDeviation(double value);

    // Labels are CONSTANT properties, so QML reads each one once per binding and does not update
    // it when the language changes.
    QString nameDescription() const { return tr("Name"); }
    QString associationDescription() const { return tr("Associated with the elements"); }
    QString governsDescription() const { return tr("Governs"); }
    QString organsDescription() const { return tr("Connected with the following organs"); }
    QString imbalanceDescription() const { return tr("Characteristics of imbalance may include"); }
    QString balanceDescription() const { return tr("To balance, Ayurveda recommends"); }
    // The energy field is labelled as an energy deviation, while the deviation field has its own
    // separate, plainer label.
    QString energyDescription() const { return tr("Energy deviation"); }
    QString deviationDescription() const { return tr("Deviation"); }

signals:
    void nameChanged();
    void associationChanged();
    void governsChanged();
    void organsChanged();
    void imbalanceChanged();
    void balanceChanged();
    void energyChanged();
    void deviationChanged();

private:
    // Texts start empty and numbers start at 0 until a setter runs.
    QString m_name;
    QString m_association;
    QString m_governs;
    QString m_organs;
    QString m_imbalance;
    QString m_balance;
    double m_energy = 0;
    double m_deviation = 0;
};
