/*
 * Holds the summary values of one analysis node as Qt properties that QML can bind to, each double
 * or int value paired with a read-only translated title. load fills every value from the node's
 * common child and marks the object loaded. When that node is absent, load marks the object not
 * loaded and changes no value. Each setter is its property's WRITE accessor and passes the
 * matching NOTIFY signal to assignChanged. The titles are fixed strings translated in the
 * AnalysisParams context, the same context AnalysisZonesList uses for its scale titles.
 */
#pragma once

#include "data/paramsbase.h"

// The summary indices that the web service computes for a full scan, a stress test or each half
// of a before/after experiment, with a translated title for each value.
class AnalysisParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double stress READ stress WRITE setStress NOTIFY stressChanged)
    Q_PROPERTY(QString stressDescription READ stressDescription CONSTANT)
    Q_PROPERTY(double energy READ energy WRITE setEnergy NOTIFY energyChanged)
    Q_PROPERTY(QString energyDescription READ energyDescription CONSTANT)
    Q_PROPERTY(double leftBalanceEnergyDomination READ leftBalanceEnergyDomination WRITE
                   setLeftBalanceEnergyDomination NOTIFY leftBalanceEnergyDominationChanged)
    Q_PROPERTY(QString leftBalanceEnergyDominationDescription READ
                   leftBalanceEnergyDominationDescription CONSTANT)
    Q_PROPERTY(double rightBalanceEnergyDomination READ rightBalanceEnergyDomination WRITE
                   setRightBalanceEnergyDomination NOTIFY rightBalanceEnergyDominationChanged)
    Q_PROPERTY(QString rightBalanceEnergyDominationDescription READ
                   rightBalanceEnergyDominationDescription CONSTANT)
    Q_PROPERTY(int leftDisbalanceOrgansCount READ leftDisbalanceOrgansCount WRITE
                   setLeftDisbalanceOrgansCount NOTIFY leftDisbalanceOrgansCountChanged)
    Q_PROPERTY(QString leftDisbalanceOrgansCountDescription READ
                   leftDisbalanceOrgansCountDescription CONSTANT)
    Q_PROPERTY(int rightDisbalanceOrgansCount READ rightDisbalanceOrgansCount WRITE
                   setRightDisbalanceOrgansCount NOTIFY rightDisbalanceOrgansCountChanged)
    Q_PROPERTY(QString rightDisbalanceOrgansCountDescription READ
                   rightDisbalanceOrgansCountDescription CONSTANT)
    Q_PROPERTY(
        double energyReserve READ energyReserve WRITE setEnergyReserve NOTIFY energyReserveChanged)
    Q_PROPERTY(QString energyReserveDescription READ energyReserveDescription CONSTANT)
    Q_PROPERTY(double resilience READ resilience WRITE setResilience NOTIFY resilienceChanged)
    Q_PROPERTY(QString resilienceDescription READ resilienceDescription CONSTANT)
    Q_PROPERTY(
        QString organsDisalanceEnergyDescription READ organsDisalanceEnergyDescription CONSTANT)

public:
    explicit AnalysisParams(DataFile *parent);
    ~AnalysisParams() override;

    // Reads path + "/common". Missing leaves take the load defaults, which differ from the values
    // after construction for the organ counts (20) and the energy dominations (4.0).
    void load(const QString &path, ExperimentTypes::Type type) override;

    // Stress and energy are read from their plain leaves only, with 0 when missing.
    double stress() const { return m_stress; }
    void setStress(double value);
    double energy() const { return m_energy; }
    void setEnergy(double value);
    // The dominations, the organ counts and resilience may come from the W-suffixed variant of
    // their leaf; see load.
    double leftBalanceEnergyDomination() const { return m_leftBalanceEnergyDomination; }
    void setLeftBalanceEnergyDomination(double value);
    double rightBalanceEnergyDomination() const { return m_rightBalanceEnergyDomination; }
    void setRightBalanceEnergyDomination(double value);
    // Stored as int; load narrows the value that getIntAlt returns.
    int leftDisbalanceOrgansCount() const { return m_leftDisbalanceOrgansCount; }
    void setLeftDisbalanceOrgansCount(int value);
    int rightDisbalanceOrgansCount() const { return m_rightDisbalanceOrgansCount; }
    void setRightDisbalanceOrgansCount(int value);
    // Comes from the EnergyReserve leaf, or, for a full scan lacking it, from hs under
    // energy/diagram/common.
    double energyReserve() const { return m_energyReserve; }
    void setEnergyReserve(double value);
    double resilience() const { return m_resilience; }
    void setResilience(double value);

    // The titles are CONSTANT properties with no notify signal. Each call runs tr again, so a
    // fresh read after a language change returns the new text.
    QString stressDescription() const { return tr("Stress"); }
    QString energyDescription() const { return tr("Energy"); }
    QString leftBalanceEnergyDominationDescription() const { return tr("Left energy domination"); }
    QString rightBalanceEnergyDominationDescription() const
    {
        return tr("Right energy domination");
    }
    QString leftDisbalanceOrgansCountDescription() const
    {
        return tr("Left disbalance organs count");
    }
    QString rightDisbalanceOrgansCountDescription() const
    {
        return tr("Right disbalance organs count");
    }
    QString energyReserveDescription() const { return tr("Energy reserve"); }
    QString resilienceDescription() const { return tr("Resilience"); }
    // Unlike the other titles, it appends a comma and the energy unit text, and it is defined in
    // the source file.
    QString organsDisalanceEnergyDescription() const;

signals:
    // Each signal is the NOTIFY of its property and reaches assignChanged through the matching
    // setter.
    void stressChanged();
    void energyChanged();
    void leftBalanceEnergyDominationChanged();
    void rightBalanceEnergyDominationChanged();
    void leftDisbalanceOrgansCountChanged();
    void rightDisbalanceOrgansCountChanged();
    void energyReserveChanged();
    void resilienceChanged();

private:
    // All values are 0 until load or a setter changes them; a load that finds no node keeps them
    // as they are.
    double m_stress = 0;
    double m_energy = 0;
    double m_leftBalanceEnergyDomination = 0;
    double m_rightBalanceEnergyDomination = 0;
    int m_leftDisbalanceOrgansCount = 0;
    int m_rightDisbalanceOrgansCount = 0;
    double m_energyReserve = 0;
    double m_resilience = 0;
};
