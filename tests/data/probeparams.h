#pragma once

#include "data/datafile.h"
#include "data/lvdnode.h"
#include "data/paramsbase.h"

#include <QStringList>

// A parameter set that records every load and reads one value the way the real sets do: from
// path + "/common", preferring the "W" leaf for a person whose sex is not 0.
class ProbeParams : public ParamsBase
{
public:
    ProbeParams(DataFile *parent, QStringList *log, const QString &tag)
        : ParamsBase(parent)
        , m_log(log)
        , m_tag(tag)
    { }

    void load(const QString &path, ExperimentTypes::Type type) override
    {
        if (m_log)
            m_log->append(QStringLiteral("%1:%2:%3").arg(m_tag, path).arg(int(type)));
        const LVDNode *node = experiment()->findNode(path + QStringLiteral("/common"));
        if (!node) {
            setLoaded(false);
            return;
        }
        stress = node->getDouble(QStringLiteral("Stress"), 0);
        resilience = node->getDoubleAlt(QStringLiteral("Resilience"), QStringLiteral("ResilienceW"),
                                        preferWLeaves(), -1);
        setLoaded(true);
    }

    double stress = 0;
    double resilience = 0;

private:
    QStringList *m_log;
    QString m_tag;
};

// A DataFile with probe sets attached the way the experiment's own sets are: one per kind with a
// path for each experiment type that reads it, before and after for a before/after scan.
class ProbeDataFile : public DataFile
{
public:
    explicit ProbeDataFile(QStringList *log = nullptr)
    {
        analysisBefore = new ProbeParams(this, log, QStringLiteral("analysis"));
        attachParameterSet(analysisBefore,
                           { { ExperimentTypes::FULL_SCAN, "energy/params" },
                             { ExperimentTypes::STRESSTEST_SCAN, "params" },
                             { ExperimentTypes::BA_SCAN, "before/energy/params" } });
        analysisAfter = new ProbeParams(this, log, QStringLiteral("analysisAfter"));
        attachParameterSet(analysisAfter, { { ExperimentTypes::BA_SCAN, "after/energy/params" } });
        calibration = new ProbeParams(this, log, QStringLiteral("calibration"));
        attachParameterSet(calibration,
                           { { ExperimentTypes::FULL_SCAN, "energy/calibration" },
                             { ExperimentTypes::STRESSTEST_SCAN, "params/calibration" },
                             { ExperimentTypes::ONEFINGER_SCAN, "fingerlist/calibration" } });
    }

    ProbeParams *analysisBefore;
    ProbeParams *analysisAfter;
    ProbeParams *calibration;
};
