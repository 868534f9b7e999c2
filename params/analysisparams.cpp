/*
 * Reads the summary indices of one analysis from the experiment tree into the properties. Each
 * setter passes its field and signal to assignChanged. Most leaves may exist under their own name
 * or with a W suffix. The node picks between the two, guided by preferWLeaves.
 */
#include "analysisparams.h"

#include "core/changerule.h"
#include "core/textutils.h"
#include "data/datafile.h"
#include "data/lvdnode.h"

namespace {

// Builds the alternative leaf name; for example, Resilience becomes ResilienceW.
QString withW(const QString &name)
{
    return name + QLatin1Char('W');
}

} // namespace

AnalysisParams::AnalysisParams(DataFile *parent)
    : ParamsBase(parent)
{ }

AnalysisParams::~AnalysisParams() = default;

void AnalysisParams::load(const QString &path, ExperimentTypes::Type type)
{
    const LVDNode *node = experiment()->findNode(path + QStringLiteral("/common"));
    // A missing node marks the params not loaded and leaves every value as it was.
    if (!node) {
        setLoaded(false);
        return;
    }
    const bool w = preferWLeaves();
    // Both helpers pass the plain and W names with the same preference flag, so every leaf read
    // through them follows one rule. Stress and Energy below read only their plain leaf.
    const auto alt = [node, w](const QString &name, double defaultValue) {
        return node->getDoubleAlt(name, withW(name), w, defaultValue);
    };
    const auto altInt = [node, w](const QString &name, int defaultValue) {
        // The result of getIntAlt is narrowed to int.
        return int(node->getIntAlt(name, withW(name), w, defaultValue));
    };

    setStress(node->getDouble(QStringLiteral("Stress"), 0));
    setEnergy(node->getDouble(QStringLiteral("Energy"), 0));
    setLeftDisbalanceOrgansCount(altInt(QStringLiteral("LeftDisbalanceOrgansCount"), 20));
    setRightDisbalanceOrgansCount(altInt(QStringLiteral("RightDisbalanceOrgansCount"), 20));
    setLeftBalanceEnergyDomination(alt(QStringLiteral("LeftBalanceEnergyDomination"), 4.0));
    setRightBalanceEnergyDomination(alt(QStringLiteral("RightBalanceEnergyDomination"), 4.0));
    setResilience(alt(QStringLiteral("Resilience"), 0));

    // Older full scans keep the energy reserve only as the diagram's summary value.
    double reserve = 0;
    const QString reserveLeaf = QStringLiteral("EnergyReserve");
    // Testing for the leaf, rather than relying on the default, lets a stored 0 win over the
    // diagram value.
    if (node->item(reserveLeaf)) {
        reserve = node->getDouble(reserveLeaf, 0);
    } else if (type == ExperimentTypes::FULL_SCAN) {
        if (const LVDNode *diagram =
                experiment()->findNode(QStringLiteral("energy/diagram/common")))
            reserve = diagram->getDouble(QStringLiteral("hs"), 0);
    }
    setEnergyReserve(reserve);
    // Loaded is set last, after every value has been assigned.
    setLoaded(true);
}

void AnalysisParams::setStress(double value)
{
    assignChanged(this, m_stress, value, &AnalysisParams::stressChanged);
}

void AnalysisParams::setEnergy(double value)
{
    assignChanged(this, m_energy, value, &AnalysisParams::energyChanged);
}

void AnalysisParams::setLeftBalanceEnergyDomination(double value)
{
    assignChanged(this, m_leftBalanceEnergyDomination, value,
                  &AnalysisParams::leftBalanceEnergyDominationChanged);
}

void AnalysisParams::setRightBalanceEnergyDomination(double value)
{
    assignChanged(this, m_rightBalanceEnergyDomination, value,
                  &AnalysisParams::rightBalanceEnergyDominationChanged);
}

void AnalysisParams::setLeftDisbalanceOrgansCount(int value)
{
    assignChanged(this, m_leftDisbalanceOrgansCount, value,
                  &AnalysisParams::leftDisbalanceOrgansCountChanged);
}

void AnalysisParams::setRightDisbalanceOrgansCount(int value)
{
    assignChanged(this, m_rightDisbalanceOrgansCount, value,
                  &AnalysisParams::rightDisbalanceOrgansCountChanged);
}

void AnalysisParams::setEnergyReserve(double value)
{
    assignChanged(this, m_energyReserve, value, &AnalysisParams::energyReserveChanged);
}

void AnalysisParams::setResilience(double value)
{
    assignChanged(this, m_resilience, value, &AnalysisParams::resilienceChanged);
}

// This matches the title AnalysisZonesList gives the disbalance scale, since both translate in the
// AnalysisParams context.
QString AnalysisParams::organsDisalanceEnergyDescription() const
{
    return tr("Balance Sympathetic/Parasympathetic") + QLatin1Char(',') + energyUnitText(false);
}
