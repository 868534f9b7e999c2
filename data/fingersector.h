/*
 * Declares a QObject that exposes every measure of one glow sector to QML as a read-only property,
 * each paired with a translated title property named after it plus "Description". All values are
 * plain members with zero defaults, set only by load or setFromAnalysis. The value properties are
 * CONSTANT, so QML reads them once and is told of no later refill; the name alone notifies,
 * through nameChanged.
 */
#pragma once

#include "analysis/glowanalysis.h"

#include <QObject>
#include <QString>

// Only a pointer to the node is passed here, so lvdnode.h is needed by the source file alone.
class LVDNode;

// The measures of one angular sector of a finger's glow. Filled from the flat "sectors" node of a
// finger in a data file, or from a sector of the live analysis. Only the name can change after
// that; every other value is read only.
class FingerSector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString nameDescription READ nameDescription CONSTANT)
    Q_PROPERTY(double startAngle READ startAngle CONSTANT)
    Q_PROPERTY(QString startAngleDescription READ startAngleDescription CONSTANT)
    Q_PROPERTY(double endAngle READ endAngle CONSTANT)
    Q_PROPERTY(QString endAngleDescription READ endAngleDescription CONSTANT)
    Q_PROPERTY(int area READ area CONSTANT)
    Q_PROPERTY(QString areaDescription READ areaDescription CONSTANT)
    Q_PROPERTY(double areaC READ areaC CONSTANT)
    Q_PROPERTY(QString areaCDescription READ areaCDescription CONSTANT)
    Q_PROPERTY(int innerArea READ innerArea CONSTANT)
    Q_PROPERTY(QString innerAreaDescription READ innerAreaDescription CONSTANT)
    Q_PROPERTY(int innerNoiseArea READ innerNoiseArea CONSTANT)
    Q_PROPERTY(QString innerNoiseAreaDescription READ innerNoiseAreaDescription CONSTANT)
    Q_PROPERTY(double innerNoiseAreaPercent READ innerNoiseAreaPercent CONSTANT)
    Q_PROPERTY(QString innerNoiseAreaPercentDescription READ innerNoiseAreaPercentDescription
                   CONSTANT)
    Q_PROPERTY(int intensity READ intensity CONSTANT)
    Q_PROPERTY(QString intensityDescription READ intensityDescription CONSTANT)
    Q_PROPERTY(double midIntensity READ midIntensity CONSTANT)
    Q_PROPERTY(QString midIntensityDescription READ midIntensityDescription CONSTANT)
    Q_PROPERTY(double normArea READ normArea CONSTANT)
    Q_PROPERTY(QString normAreaDescription READ normAreaDescription CONSTANT)
    Q_PROPERTY(double coeffEntropy READ coeffEntropy CONSTANT)
    Q_PROPERTY(QString coeffEntropyDescription READ coeffEntropyDescription CONSTANT)
    Q_PROPERTY(double outerFormCoeff READ outerFormCoeff CONSTANT)
    Q_PROPERTY(QString outerFormCoeffDescription READ outerFormCoeffDescription CONSTANT)
    Q_PROPERTY(double innerContourLength READ innerContourLength CONSTANT)
    Q_PROPERTY(QString innerContourLengthDescription READ innerContourLengthDescription CONSTANT)
    Q_PROPERTY(double outerContourLength READ outerContourLength CONSTANT)
    Q_PROPERTY(QString outerContourLengthDescription READ outerContourLengthDescription CONSTANT)
    Q_PROPERTY(int outerContourArea READ outerContourArea CONSTANT)
    Q_PROPERTY(QString outerContourAreaDescription READ outerContourAreaDescription CONSTANT)
    Q_PROPERTY(double innerContourRadius READ innerContourRadius CONSTANT)
    Q_PROPERTY(QString innerContourRadiusDescription READ innerContourRadiusDescription CONSTANT)
    Q_PROPERTY(double outerContourRadius READ outerContourRadius CONSTANT)
    Q_PROPERTY(QString outerContourRadiusDescription READ outerContourRadiusDescription CONSTANT)
    Q_PROPERTY(double energy READ energy CONSTANT)
    Q_PROPERTY(QString energyDescription READ energyDescription CONSTANT)
    Q_PROPERTY(double energyI READ energyI CONSTANT)
    Q_PROPERTY(QString energyIDescription READ energyIDescription CONSTANT)
    Q_PROPERTY(double energyAbs READ energyAbs CONSTANT)
    Q_PROPERTY(QString energyAbsDescription READ energyAbsDescription CONSTANT)
    Q_PROPERTY(int startContourIndex READ startContourIndex CONSTANT)
    Q_PROPERTY(QString startContourIndexDescription READ startContourIndexDescription CONSTANT)
    Q_PROPERTY(int endContourIndex READ endContourIndex CONSTANT)
    Q_PROPERTY(QString endContourIndexDescription READ endContourIndexDescription CONSTANT)

public:
    // Creates a sector with every measure zero and an empty name; a parent, when given, owns and
    // deletes it.
    explicit FingerSector(QObject *parent = nullptr);
    ~FingerSector() override;

    // Whether the sectors node holds sector index: its leaf "Area" + suffix + index exists.
    static bool isPresent(const LVDNode *sectors, int index, const QString &suffix);
    // Reads sector index (leaves named key + suffix + index). The name prefers the "W" leaf when
    // useAlternative is set, falls back to the index counted from 1, and is translated.
    void load(const LVDNode *sectors, int index, bool useAlternative, const QString &suffix);
    // Copies a sector of the live analysis; its name is the plain one, translated.
    void setFromAnalysis(const GlowSector &sector);

    // Empty until load or setFromAnalysis has run.
    QString name() const { return m_name; }
    // Also writable from QML through the name property; an equal text emits nothing.
    void setName(const QString &name);

    // Both angles are copied as they come; no order between them is enforced here.
    double startAngle() const { return m_startAngle; }
    double endAngle() const { return m_endAngle; }
    // Areas are counts held as int, read through getInt when loaded from a file.
    int area() const { return m_area; }
    double areaC() const { return m_energy; }
    int innerArea() const { return m_innerArea; }
    int innerNoiseArea() const { return m_innerNoiseArea; }
    // Stored as read; nothing here ties it to innerNoiseArea or area.
    double innerNoiseAreaPercent() const { return m_innerNoiseAreaPercent; }
    // The whole intensity as an int; it is also the base of the energyAbs fallback in load.
    int intensity() const { return m_intensity; }
    // The mean as a double, filled from the MidIntencity leaf or field.
    double midIntensity() const { return m_midIntensity; }
    double normArea() const { return m_normArea; }
    double coeffEntropy() const { return m_coeffEntropy; }
    double outerFormCoeff() const { return m_outerFormCoeff; }
    double innerContourLength() const { return m_innerContourLength; }
    double outerContourLength() const { return m_outerContourLength; }
    int outerContourArea() const { return m_outerContourArea; }
    double innerContourRadius() const { return m_innerContourRadius; }
    double outerContourRadius() const { return m_outerContourRadius; }
    // energy, energyI and energyAbs are three separate fields, each copied from its own leaf or
    // analysis field.
    double energy() const { return m_energy; }
    double energyI() const { return m_energyI; }
    double energyAbs() const { return m_energyAbs; }
    // The two contour indices are copied as they come and never checked against a contour here.
    int startContourIndex() const { return m_startContourIndex; }
    int endContourIndex() const { return m_endContourIndex; }

    // Each title goes through tr() in this class's context on every read. A title therefore
    // follows the translator installed at the time of the read, even though the property is
    // declared CONSTANT and QML will not ask again by itself.
    QString nameDescription() const { return tr("Name"); }
    QString startAngleDescription() const { return tr("Start angle"); }
    QString endAngleDescription() const { return tr("End angle"); }
    QString areaDescription() const { return tr("Area"); }
    QString areaCDescription() const { return tr("Area (C)"); }
    QString innerAreaDescription() const { return tr("Inner area"); }
    QString innerNoiseAreaDescription() const { return tr("Inner noise"); }
    QString innerNoiseAreaPercentDescription() const { return tr("Inner noise (%)"); }
    QString intensityDescription() const { return tr("Intensity"); }
    // The sector's mean intensity has no title of its own.
    QString midIntensityDescription() const { return tr(""); }
    QString normAreaDescription() const { return tr("Norm area"); }
    // EC and FC stay translatable text, so a translation can replace the abbreviation.
    QString coeffEntropyDescription() const { return tr("EC"); }
    QString outerFormCoeffDescription() const { return tr("FC"); }
    QString innerContourLengthDescription() const { return tr("Inner contour length"); }
    QString outerContourLengthDescription() const { return tr("Outer contour length"); }
    QString outerContourAreaDescription() const { return tr("Outer contour area"); }
    QString innerContourRadiusDescription() const { return tr("Inner contour radius"); }
    QString outerContourRadiusDescription() const { return tr("Outer contour radius"); }
    QString energyDescription() const { return tr("Energy"); }
    QString energyIDescription() const { return tr("Energy (C)"); }
    QString energyAbsDescription() const { return tr("Energy"); }
    QString startContourIndexDescription() const { return tr("Start contour index"); }
    QString endContourIndexDescription() const { return tr("End contour index"); }

    // A stored or analysed sector name in the user's language.
    static QString translatedName(const QString &name);

signals:
    // Emitted by setName only, whether called from QML or during a refill.
    void nameChanged();

private:
    // The only member that changes after filling, through setName.
    QString m_name;
    // These zero defaults are what QML shows for a sector that was never filled.
    double m_startAngle = 0.0;
    double m_endAngle = 0.0;
    int m_area = 0;
    int m_innerArea = 0;
    int m_innerNoiseArea = 0;
    double m_innerNoiseAreaPercent = 0.0;
    // The int members match the getInt reads in load, and the double members the getDouble reads.
    int m_intensity = 0;
    double m_midIntensity = 0.0;
    double m_normArea = 0.0;
    double m_coeffEntropy = 0.0;
    double m_outerFormCoeff = 0.0;
    double m_innerContourLength = 0.0;
    double m_outerContourLength = 0.0;
    int m_outerContourArea = 0;
    double m_innerContourRadius = 0.0;
    double m_outerContourRadius = 0.0;
    double m_energy = 0.0;
    double m_energyI = 0.0;
    // Copied from the analysis, or read from the file, where a missing leaf gives intensity ×
    // 4e-6: an intensity of 250000 gives 1.0.
    double m_energyAbs = 0.0;
    // Kept as int like the areas; no range is enforced.
    int m_startContourIndex = 0;
    int m_endContourIndex = 0;
};
