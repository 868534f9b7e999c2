/*
 * Fills a sector from one of two sources. load reads leaves of a flat node whose names join a
 * measure key, a suffix and the sector index; setFromAnalysis copies the fields of a GlowSector
 * one by one. Both end in setName, so nameChanged fires only when the translated name differs from
 * the current one. isPresent lets a caller probe an index first, and load expects a non-null node.
 */
#include "fingersector.h"

#include "data/lvdnode.h"

#include <QCoreApplication>

FingerSector::FingerSector(QObject *parent)
    : QObject(parent)
{
}

FingerSector::~FingerSector() = default;

bool FingerSector::isPresent(const LVDNode *sectors, int index, const QString &suffix)
{
    // The Area leaf stands for the whole sector: a null node or a missing leaf answers false.
    return sectors
        && sectors->item(QStringLiteral("Area%1%2").arg(suffix, QString::number(index)));
}

void FingerSector::load(const LVDNode *sectors, int index, bool useAlternative,
                        const QString &suffix)
{
    // For suffix "X" and index 2, key("Area") gives "AreaX2".
    const QString s = suffix + QString::number(index);
    auto key = [&s](const char *name) { return QLatin1String(name) + s; };

    m_startAngle = sectors->getDouble(key("StartAngle"));
    m_endAngle = sectors->getDouble(key("EndAngle"));
    m_area = sectors->getInt(key("Area"));
    m_innerArea = sectors->getInt(key("InnerArea"));
    m_innerNoiseArea = sectors->getInt(key("InnerNoiseArea"));
    m_innerNoiseAreaPercent = sectors->getDouble(key("InnerNoiseAreaPercent"));
    // The file format spells the sector's intensities this way.
    m_intensity = sectors->getInt(key("Intencity"));
    m_midIntensity = sectors->getDouble(key("MidIntencity"));
    m_normArea = sectors->getDouble(key("NormArea"));
    m_coeffEntropy = sectors->getDouble(key("CoeffEntropy"));
    m_outerFormCoeff = sectors->getDouble(key("OuterFormCoeff"));
    m_innerContourLength = sectors->getDouble(key("InnerContourLength"));
    m_outerContourLength = sectors->getDouble(key("OuterContourLength"));
    m_outerContourArea = sectors->getInt(key("OuterContourArea"));
    m_innerContourRadius = sectors->getDouble(key("InnerContourRadius"));
    m_outerContourRadius = sectors->getDouble(key("OuterContourRadius"));
    m_energy = sectors->getDouble(key("Energy"));
    m_energyI = sectors->getDouble(key("EnergyI"));
    // When the EnergyAbs leaf is absent, the value is derived from the integer intensity read just
    // above. An intensity of 500000 gives 500000 × 4e-6 = 2.0.
    m_energyAbs = sectors->getDouble(key("EnergyAbs"), m_intensity * 4e-6);
    m_startContourIndex = sectors->getInt(key("StartContourIndex"));
    m_endContourIndex = sectors->getInt(key("EndContourIndex"));

    // Without either name leaf the name is the index counted from 1, so index 0 is named "1"
    // before translation.
    const QString name = sectors->getStringAlt(key("Name"), key("NameW"), useAlternative,
                                                QString::number(index + 1));
    setName(translatedName(name));
}

void FingerSector::setFromAnalysis(const GlowSector &sector)
{
    m_startAngle = sector.StartAngle;
    m_endAngle = sector.EndAngle;
    m_area = sector.Area;
    m_innerArea = sector.InnerArea;
    m_innerNoiseArea = sector.InnerNoiseArea;
    m_innerNoiseAreaPercent = sector.InnerNoiseAreaPercent;
    m_intensity = sector.Intencity;
    m_midIntensity = sector.MidIntencity;
    m_normArea = sector.NormArea;
    m_coeffEntropy = sector.CoeffEntropy;
    m_outerFormCoeff = sector.OuterFormCoeff;
    m_innerContourLength = sector.InnerContourLength;
    m_outerContourLength = sector.OuterContourLength;
    m_outerContourArea = sector.OuterContourArea;
    m_innerContourRadius = sector.InnerContourRadius;
    m_outerContourRadius = sector.OuterContourRadius;
    m_energy = sector.Energy;
    m_energyI = sector.EnergyI;
    m_energyAbs = sector.EnergyAbs;
    m_startContourIndex = sector.StartContourIndex;
    m_endContourIndex = sector.EndContourIndex;
    // GlowSector keeps its name as a std::string, which is converted as UTF-8 before translation.
    setName(translatedName(QString::fromStdString(sector.Name)));
}

void FingerSector::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

QString FingerSector::translatedName(const QString &name)
{
    // The name is used as source text in the "Finger names" context; a name with no translation
    // comes back unchanged.
    return QCoreApplication::translate("Finger names", name.toUtf8().constData());
}
