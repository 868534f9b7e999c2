#pragma once

#include "core/singleton.h"
#include "params/analysiszones.h"

// The program's fixed value scales, process-wide. The scales live as long as the list and are
// refilled in place (with new zone objects) by loadItems, which the engine calls after a change
// of language so that titles and zone names follow the translation. GUI thread only.
class AnalysisZonesList : public Singleton<AnalysisZonesList>
{
    Q_OBJECT
    Q_PROPERTY(AnalysisZones *stress READ stress CONSTANT)
    Q_PROPERTY(AnalysisZones *energy READ energy CONSTANT)
    Q_PROPERTY(AnalysisZones *energyOne READ energyOne CONSTANT)
    Q_PROPERTY(AnalysisZones *organsDisbalanceDomination READ organsDisbalanceDomination CONSTANT)
    Q_PROPERTY(AnalysisZones *energyReserve READ energyReserve CONSTANT)
    Q_PROPERTY(AnalysisZones *resilience READ resilience CONSTANT)
    Q_PROPERTY(AnalysisZones *doshas READ doshas CONSTANT)

public:
    // Stress index 0..10.
    AnalysisZones *stress() const { return m_stress; }
    // Energy index 0..100, and the same zones on 0..10.
    AnalysisZones *energy() const { return m_energy; }
    AnalysisZones *energyOne() const { return m_energyOne; }
    // Sympathetic/parasympathetic balance -4..4.
    AnalysisZones *organsDisbalanceDomination() const { return m_organsDisbalanceDomination; }
    AnalysisZones *energyReserve() const { return m_energyReserve; }
    AnalysisZones *resilience() const { return m_resilience; }
    // Dosha deviation -5..5.
    AnalysisZones *doshas() const { return m_doshas; }

    // (Re)fills the seven scales in the current language.
    Q_INVOKABLE void loadItems();

private:
    friend class Singleton<AnalysisZonesList>;
    AnalysisZonesList();
    ~AnalysisZonesList() override;

    AnalysisZones *m_stress;
    AnalysisZones *m_energy;
    AnalysisZones *m_energyOne;
    AnalysisZones *m_organsDisbalanceDomination;
    AnalysisZones *m_energyReserve;
    AnalysisZones *m_resilience;
    AnalysisZones *m_doshas;
};
