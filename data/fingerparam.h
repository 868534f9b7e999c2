#pragma once

#include "analysis/glowanalysis.h"

#include <QImage>
#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

class Contour;
class Ellipse;
class FingerDeviceInfo;
class FingerSector;
class LVDNode;
class PictureBudget;
class Spectrum;

// Everything known about one finger image: which finger it is, the whole-finger measures of its
// glow, the fitted ellipse, the brightness spectrum and its filtered twin, the contour, the named
// and the statistics sectors, the picture in three colourings and the device settings of the
// capture. Filled once, from a finger node of a data file or from one analysed live frame; its
// owner announces the refill. Every value is read only for everyone else.
class FingerParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString nameDescription READ nameDescription CONSTANT)
    // A FingerType::Type value; kept as int because a data file may hold any number here.
    Q_PROPERTY(int finger READ finger CONSTANT)
    Q_PROPERTY(QString fingerDescription READ fingerDescription CONSTANT)
    Q_PROPERTY(int area READ area CONSTANT)
    Q_PROPERTY(QString areaDescription READ areaDescription CONSTANT)
    Q_PROPERTY(double areaC READ areaC CONSTANT)
    Q_PROPERTY(QString areaCDescription READ areaCDescription CONSTANT)
    Q_PROPERTY(double innerArea READ innerArea CONSTANT)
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
    Q_PROPERTY(double energyI READ energy CONSTANT)
    Q_PROPERTY(QString energyIDescription READ energyIDescription CONSTANT)
    Q_PROPERTY(double energyAbs READ energy CONSTANT)
    Q_PROPERTY(QString energyAbsDescription READ energyAbsDescription CONSTANT)
    Q_PROPERTY(Ellipse *ellipse READ ellipse CONSTANT)
    Q_PROPERTY(Spectrum *spectrum READ spectrum CONSTANT)
    Q_PROPERTY(Spectrum *spectrumFiltered READ spectrumFiltered CONSTANT)
    Q_PROPERTY(uchar noiseLevel READ noiseLevel CONSTANT)
    Q_PROPERTY(QString noiseLevelDescription READ noiseLevelDescription CONSTANT)
    Q_PROPERTY(Contour *contour READ contour CONSTANT)
    Q_PROPERTY(QImage picture READ picture CONSTANT)
    Q_PROPERTY(QImage pictureEnergy READ pictureEnergy CONSTANT)
    Q_PROPERTY(QImage pictureNewEnergy READ pictureNewEnergy CONSTANT)
    Q_PROPERTY(QVector<QRgb> palette READ palette CONSTANT)
    Q_PROPERTY(QVector<QRgb> paletteEnergy READ paletteEnergy CONSTANT)
    Q_PROPERTY(QVector<QRgb> paletteNewEnergy READ paletteNewEnergy CONSTANT)
    Q_PROPERTY(QVariantList paletteData READ paletteData CONSTANT)
    Q_PROPERTY(QVariantList paletteEnergyData READ paletteEnergyData CONSTANT)
    Q_PROPERTY(QVariantList paletteNewEnergyData READ paletteNewEnergyData CONSTANT)
    Q_PROPERTY(QStringList sectorNames READ sectorNames CONSTANT)
    Q_PROPERTY(QStringList statSectorNames READ statSectorNames CONSTANT)
    Q_PROPERTY(double varS READ varS CONSTANT)
    Q_PROPERTY(double varSCal READ varSCal CONSTANT)
    Q_PROPERTY(double varI READ varI CONSTANT)
    Q_PROPERTY(double varR READ varR CONSTANT)
    Q_PROPERTY(double stress READ stress CONSTANT)
    Q_PROPERTY(QQmlListProperty<FingerSector> sectors READ sectorList NOTIFY sectorsChanged)
    Q_PROPERTY(
        QQmlListProperty<FingerSector> statSectors READ statSectorList NOTIFY statSectorsChanged)
    Q_PROPERTY(FingerDeviceInfo *deviceInfo READ deviceInfo CONSTANT)

public:
    explicit FingerParam(QObject *parent = nullptr);
    ~FingerParam() override;

    // Fills the object from the child key of the parent node; false, with nothing changed, when
    // there is no such child. May run on a worker thread while the owner's thread waits: the new
    // sectors then belong to the owner's thread but get their parent only from adoptSectors().
    // The picture claims its decoded size from the budget, which notes a picture not read.
    bool load(const LVDNode *parent, const QString &key, bool useAlternative,
              PictureBudget *budget = nullptr);
    // Fills the object from one analysed live frame and the processed picture.
    void setFromAnalysis(const GlowAnalysis &record, const QImage &processed);
    // Sets the picture and derives its two coloured copies and the three colour tables, from the
    // filtered spectrum when useFilteredSpectrum is set, else from the picture's own histogram.
    void setPicture(const QImage &image, bool useFilteredSpectrum);
    // Makes this object the Qt parent of its sectors; called on this object's thread.
    void adoptSectors();

    // "Sector 1" ... "Sector 16", the sectors of a one-finger series.
    static QStringList statSectorTitles();
    // The names of the finger's named sectors in layout order, translated; none for a value
    // outside 0..9.
    static QStringList fingerSectorTitles(int finger);

    QString name() const { return m_name; }
    int finger() const { return m_finger; }
    int area() const { return m_area; }
    // The mean energy of the named sectors; 0 without sectors.
    double areaC() const;
    double innerArea() const { return m_innerArea; }
    int innerNoiseArea() const { return m_innerNoiseArea; }
    double innerNoiseAreaPercent() const { return m_innerNoiseAreaPercent; }
    int intensity() const { return m_intensity; }
    double midIntensity() const { return m_midIntensity; }
    double normArea() const { return m_normArea; }
    double coeffEntropy() const { return m_coeffEntropy; }
    double outerFormCoeff() const { return m_outerFormCoeff; }
    double innerContourLength() const { return m_innerContourLength; }
    double outerContourLength() const { return m_outerContourLength; }
    int outerContourArea() const { return m_outerContourArea; }
    double innerContourRadius() const { return m_innerContourRadius; }
    double outerContourRadius() const { return m_outerContourRadius; }
    double energy() const { return m_energy; }
    Ellipse *ellipse() const { return m_ellipse; }
    Spectrum *spectrum() const { return m_spectrum; }
    Spectrum *spectrumFiltered() const { return m_spectrumFiltered; }
    uchar noiseLevel() const { return m_noiseLevel; }
    Contour *contour() const { return m_contour; }
    QImage picture() const { return m_picture; }
    QImage pictureEnergy() const { return m_pictureEnergy; }
    QImage pictureNewEnergy() const { return m_pictureNewEnergy; }
    QVector<QRgb> palette() const { return m_palette; }
    QVector<QRgb> paletteEnergy() const { return m_paletteEnergy; }
    QVector<QRgb> paletteNewEnergy() const { return m_paletteNewEnergy; }
    QVariantList paletteData() const;
    QVariantList paletteEnergyData() const;
    QVariantList paletteNewEnergyData() const;
    QStringList sectorNames() const;
    QStringList statSectorNames() const;
    double varS() const { return m_varS; }
    double varSCal() const { return m_varSCal; }
    double varI() const { return m_varI; }
    double varR() const { return m_varR; }
    double stress() const { return m_stress; }
    const QVector<FingerSector *> &sectors() const { return m_sectors; }
    const QVector<FingerSector *> &statSectors() const { return m_statSectors; }
    QQmlListProperty<FingerSector> sectorList();
    QQmlListProperty<FingerSector> statSectorList();
    FingerDeviceInfo *deviceInfo() const { return m_deviceInfo; }

    QString nameDescription() const { return tr("Name"); }
    QString fingerDescription() const { return tr("Finger"); }
    QString areaDescription() const { return tr("Area"); }
    QString areaCDescription() const { return tr("Area (C)"); }
    QString innerAreaDescription() const { return tr("Inner area"); }
    QString innerNoiseAreaDescription() const { return tr("Inner noise"); }
    QString innerNoiseAreaPercentDescription() const { return tr("Inner noise (%)"); }
    QString intensityDescription() const { return tr("Intensity"); }
    QString midIntensityDescription() const { return tr("Intensity"); }
    QString normAreaDescription() const { return tr("Norm area"); }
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
    QString noiseLevelDescription() const { return tr("Noise level"); }

signals:
    void sectorsChanged();
    void statSectorsChanged();

private:
    void clearSectors();
    QString statSectorName(const QString &name) const;

    QString m_name;
    int m_finger = 0;
    int m_area = 0;
    double m_innerArea = 0.0;
    int m_innerNoiseArea = 0;
    double m_innerNoiseAreaPercent = 0.0;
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
    Ellipse *m_ellipse;
    Spectrum *m_spectrum;
    Spectrum *m_spectrumFiltered;
    uchar m_noiseLevel = 0;
    Contour *m_contour;
    QImage m_picture;
    QImage m_pictureEnergy;
    QImage m_pictureNewEnergy;
    QVector<QRgb> m_palette;
    QVector<QRgb> m_paletteEnergy;
    QVector<QRgb> m_paletteNewEnergy;
    double m_varS = 0.0;
    double m_varSCal = 0.0;
    double m_varI = 0.0;
    double m_varR = 0.0;
    double m_stress = 0.0;
    QVector<FingerSector *> m_sectors;
    QVector<FingerSector *> m_statSectors;
    FingerDeviceInfo *m_deviceInfo;
};
