#pragma once

#include "data/paramsbase.h"
#include "params/dosha.h"
#include "params/organ.h"
#include "params/system.h"
#include "params/tooth.h"

#include <QHash>
#include <QQmlListProperty>
#include <QStringList>
#include <QVector>

// The organ-level results of a full scan: organs, functional systems, the twelve meridians (in
// the order of their daily maximum), vertebrae, doshas and teeth, each with the energies of its
// sides, a mean value and a balance, and references to other items by list position; and for
// every group but the organs a mean energy and a mean balance. Items are Qt children of the set;
// a load replaces them, so holders drop their pointers on the list's change signal.
class OrgansParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double midEnergySystems READ midEnergySystems NOTIFY midEnergySystemsChanged)
    Q_PROPERTY(double midEnergyMeridians READ midEnergyMeridians NOTIFY midEnergyMeridiansChanged)
    Q_PROPERTY(double midEnergyVertebras READ midEnergyVertebras NOTIFY midEnergyVertebrasChanged)
    Q_PROPERTY(double midEnergyDoshas READ midEnergyDoshas NOTIFY midEnergyDoshasChanged)
    Q_PROPERTY(double midEnergyTeeth READ midEnergyTeeth NOTIFY midEnergyTeethChanged)
    Q_PROPERTY(double midBalanceSystems READ midBalanceSystems NOTIFY midBalanceSystemsChanged)
    Q_PROPERTY(
        double midBalanceMeridians READ midBalanceMeridians NOTIFY midBalanceMeridiansChanged)
    Q_PROPERTY(
        double midBalanceVertebras READ midBalanceVertebras NOTIFY midBalanceVertebrasChanged)
    Q_PROPERTY(double midBalanceDoshas READ midBalanceDoshas NOTIFY midBalanceDoshasChanged)
    Q_PROPERTY(double midBalanceTeeth READ midBalanceTeeth NOTIFY midBalanceTeethChanged)
    Q_PROPERTY(QQmlListProperty<System> systems READ systemsProperty NOTIFY systemsChanged)
    Q_PROPERTY(QQmlListProperty<System> meridians READ meridiansProperty NOTIFY meridiansChanged)
    Q_PROPERTY(QQmlListProperty<System> vertebras READ vertebrasProperty NOTIFY vertebrasChanged)
    Q_PROPERTY(QQmlListProperty<Dosha> doshas READ doshasProperty NOTIFY doshasChanged)
    Q_PROPERTY(QQmlListProperty<Tooth> teeths READ teethsProperty NOTIFY teethsChanged)
    Q_PROPERTY(QQmlListProperty<Organ> organs READ organsProperty NOTIFY organsChanged)

public:
    using OrganList = QVector<Organ *>;

    explicit OrgansParams(DataFile *parent);
    ~OrgansParams() override;

    // Reads the groups below the node at path ("organs", "systems", "meridians", "vertebras",
    // "doshas", "teeth", or their "W" variants for a person whose sex is not 0).
    void load(const QString &path, ExperimentTypes::Type type) override;

    double midEnergySystems() const { return m_systems.midEnergy; }
    double midEnergyMeridians() const { return m_meridians.midEnergy; }
    double midEnergyVertebras() const { return m_vertebras.midEnergy; }
    double midEnergyDoshas() const { return m_doshas.midEnergy; }
    double midEnergyTeeth() const { return m_teeth.midEnergy; }
    double midBalanceSystems() const { return m_systems.midBalance; }
    double midBalanceMeridians() const { return m_meridians.midBalance; }
    double midBalanceVertebras() const { return m_vertebras.midBalance; }
    double midBalanceDoshas() const { return m_doshas.midBalance; }
    double midBalanceTeeth() const { return m_teeth.midBalance; }

    const QVector<Organ *> &organs() const { return m_organs; }
    const QVector<System *> &systems() const { return m_systems.items; }
    const QVector<System *> &meridians() const { return m_meridians.items; }
    const QVector<System *> &vertebras() const { return m_vertebras.items; }
    const QVector<Dosha *> &doshas() const { return m_doshas.items; }
    const QVector<Tooth *> &teeths() const { return m_teeth.items; }
    QQmlListProperty<System> systemsProperty();
    QQmlListProperty<System> meridiansProperty();
    QQmlListProperty<System> vertebrasProperty();
    QQmlListProperty<Dosha> doshasProperty();
    QQmlListProperty<Tooth> teethsProperty();
    QQmlListProperty<Organ> organsProperty();

    // The organs at the positions of the item's organ list, in order; positions outside the
    // organ list are skipped.
    OrganList organsOf(const System *item) const;
    // For index -1 the organs shown to the user; for an item index the organs of that item;
    // otherwise nothing.
    OrganList systemOrgans(int index) const;
    OrganList meridianOrgans(int index) const;
    OrganList vertebraOrgans(int index) const;
    OrganList doshaOrgans(int index) const;
    OrganList toothOrgans(int index) const;
    // The names of vertebraOrgans or toothOrgans, each once.
    QStringList vertebraOrganNames(int index) const;
    QStringList toothOrganNames(int index) const;
    // The names of the meridians or vertebrae a tooth is tied to, each once; nothing for an
    // index outside the teeth.
    QStringList toothMeridianNames(int index) const;
    QStringList toothVertebraNames(int index) const;

signals:
    void midEnergySystemsChanged();
    void midEnergyMeridiansChanged();
    void midEnergyVertebrasChanged();
    void midEnergyDoshasChanged();
    void midEnergyTeethChanged();
    void midBalanceSystemsChanged();
    void midBalanceMeridiansChanged();
    void midBalanceVertebrasChanged();
    void midBalanceDoshasChanged();
    void midBalanceTeethChanged();
    void systemsChanged();
    void meridiansChanged();
    void vertebrasChanged();
    void doshasChanged();
    void teethsChanged();
    void organsChanged();

private:
    template<typename Item>
    struct Group
    {
        QVector<Item *> items;
        double midEnergy = 0;
        double midBalance = 0;
    };

    template<typename Item>
    void loadGroup(const LVDNode &root, const QString &name, Group<Item> &group);
    template<typename Item>
    OrganList groupOrgans(const QVector<Item *> &items, int index) const;
    void reorderMeridians();
    void translateToothMeridians();

    QVector<Organ *> m_organs;
    Group<System> m_systems;
    Group<System> m_meridians;
    Group<System> m_vertebras;
    Group<Dosha> m_doshas;
    Group<Tooth> m_teeth;
    // Translated meridian name to its translated description.
    QHash<QString, QString> m_meridianDescriptions;
};
