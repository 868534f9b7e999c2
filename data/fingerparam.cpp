/*
 * Fills a FingerParam either from a finger node of the data tree (load) or from one live analysis
 * record (setFromAnalysis). Both paths then call setPicture, which derives the indexed picture,
 * its two recoloured copies and three colour tables. Both fill paths refill the spectra, the
 * ellipse and the contour in place, through the child objects made in the constructor, and replace
 * both sector lists after clearSectors. Sectors made by load have no Qt parent until adoptSectors
 * runs on this object's thread, so the destructor deletes any that are still unparented. The
 * helpers at the top turn colour tables and sector lists into the plain lists that QML reads.
 */
#include "fingerparam.h"

#include "analysis/ellipse.h"
#include "analysis/fingertype.h"
#include "analysis/grayimages.h"
#include "analysis/sectorlayout.h"
#include "core/imageutils.h"
#include "data/contour.h"
#include "data/fingerdeviceinfo.h"
#include "data/fingerpicture.h"
#include "data/fingersector.h"
#include "data/glowpalette.h"
#include "data/lvdnode.h"
#include "data/readonlylistproperty.h"
#include "data/spectrum.h"

#include <QThread>

namespace {

// Gives one map per table entry holding the red, green and blue channels as ints from 0 to 255,
// with alpha dropped. For example, an opaque black entry 0xFF000000 becomes r 0, g 0, b 0. An
// empty table gives an empty list.
QVariantList colourMaps(const QVector<QRgb> &table)
{
    QVariantList maps;
    maps.reserve(table.size());
    for (QRgb colour : table)
        maps.append(QVariantMap { { QStringLiteral("r"), qRed(colour) },
                                  { QStringLiteral("g"), qGreen(colour) },
                                  { QStringLiteral("b"), qBlue(colour) } });
    return maps;
}

// Gives the sector names in list order with duplicates kept, so there is exactly one entry per
// sector.
QStringList namesOf(const QVector<FingerSector *> &sectors)
{
    QStringList names;
    names.reserve(sectors.size());
    for (const FingerSector *sector : sectors)
        names.append(sector->name());
    return names;
}

// The darkest occupied level above 0, less one: the level below which the picture is background.
uchar noiseLevelOf(const TSpectrum &counts)
{
    // If the first occupied level is 12, the noise level is 11. A result of 0 or less gives 0
    // rather than wrapping round in the uchar.
    const int first = histogramMinLevel(counts, false);
    return first > 0 ? uchar(first - 1) : uchar(0);
}

} // namespace

// The ellipse, both spectra, the contour and the device info are made once here as children and
// are refilled in place by every fill. The pointers handed out through the CONSTANT properties
// therefore stay valid for the object's whole life.
FingerParam::FingerParam(QObject *parent)
    : QObject(parent)
    , m_ellipse(new Ellipse(this))
    , m_spectrum(new Spectrum(this))
    , m_spectrumFiltered(new Spectrum(this))
    , m_contour(new Contour(this))
    , m_deviceInfo(new FingerDeviceInfo(this))
{
}

FingerParam::~FingerParam()
{
    // Sectors of a load whose owner has not adopted them yet have no parent to delete them.
    for (FingerSector *sector : qAsConst(m_sectors) + m_statSectors) {
        // Adopted sectors are skipped here because QObject deletes its children after this
        // destructor body has run; deleting them here as well would free them twice.
        if (sector->parent() != this)
            delete sector;
    }
}

void FingerParam::clearSectors()
{
    // Deletes the sectors whatever their parent is, so no pointer taken from the old lists may be
    // kept across a reload.
    qDeleteAll(m_sectors);
    qDeleteAll(m_statSectors);
    m_sectors.clear();
    m_statSectors.clear();
}

QString FingerParam::statSectorName(const QString &name) const
{
    // A stat sector named "3" becomes "Sector 3" in English, the same form that statSectorTitles
    // builds.
    return tr("Sector") + QLatin1Char(' ') + name;
}

bool FingerParam::load(const LVDNode *parent, const QString &key, bool useAlternative,
                       PictureBudget *budget)
{
    // A null parent is treated like a missing child: the method returns false and touches no
    // field.
    const LVDNode *node = parent ? parent->childNode(key) : nullptr;
    if (!node)
        return false;

    if (const LVDNode *common = node->childNode(QStringLiteral("common"))) {
        m_finger = common->getInt(QStringLiteral("Finger"));
        m_name = FingerType::fingerName(m_finger);
        m_intensity = common->getInt(QStringLiteral("Intensity"));
        // When the node lacks Energy, it falls back to intensity times 4e-6: an intensity of
        // 250000 gives 1.0.
        m_energy = common->getDouble(QStringLiteral("Energy"), m_intensity * 4e-6);
        m_midIntensity = common->getDouble(QStringLiteral("MidIntensity"));
        m_area = common->getInt(QStringLiteral("Area"));
        m_innerNoiseArea = common->getInt(QStringLiteral("InnerNoiseArea"));
        m_coeffEntropy = common->getDouble(QStringLiteral("CoeffEntropy"));
        m_innerArea = common->getDouble(QStringLiteral("InnerArea"));
        m_normArea = common->getDouble(QStringLiteral("NormArea"));
        m_innerNoiseAreaPercent = common->getDouble(QStringLiteral("InnerNoiseAreaPercent"));
    } else {
        // Without a common node, every whole-finger measure is zeroed so that no value from an
        // earlier fill survives.
        m_name.clear();
        m_intensity = 0;
        m_energy = 0.0;
        m_midIntensity = 0.0;
        m_area = 0;
        m_innerNoiseArea = 0;
        m_coeffEntropy = 0.0;
        m_innerArea = 0.0;
        m_normArea = 0.0;
        m_innerNoiseAreaPercent = 0.0;
    }

    if (const LVDNode *ellipse = node->childNode(QStringLiteral("ellipse"))) {
        m_ellipse->set(ellipse->getDouble(QStringLiteral("CX")),
                       ellipse->getDouble(QStringLiteral("CY")),
                       ellipse->getDouble(QStringLiteral("AxisA")),
                       ellipse->getDouble(QStringLiteral("AxisB")),
                       ellipse->getDouble(QStringLiteral("Theta")));
    } else {
        // A missing ellipse node sets the ellipse to all zeros instead of leaving the previous
        // values.
        m_ellipse->set(0.0, 0.0, 0.0, 0.0, 0.0);
    }

    // Whether the spectrum was read decides, through the final setPicture call, which counts
    // colour the picture. With a spectrum, the filtered spectrum starts as a copy of the raw one
    // and the noise level is taken from it. Without one, setPicture rebuilds the raw spectrum from
    // the picture's own grey histogram.
    const bool haveSpectrum = m_spectrum->load(node, QStringLiteral("spectrum"));
    if (haveSpectrum) {
        m_spectrumFiltered->setSpectrum(m_spectrum->spectrum());
        m_noiseLevel = noiseLevelOf(m_spectrum->spectrum());
    } else {
        m_spectrumFiltered->reset();
    }

    if (const LVDNode *contour = node->childNode(QStringLiteral("contour"))) {
        m_outerFormCoeff = contour->getDouble(QStringLiteral("OuterFormCoeff"));
        m_innerContourLength = contour->getDouble(QStringLiteral("InnerContourLength"));
        m_outerContourLength = contour->getDouble(QStringLiteral("OuterContourLength"));
        m_outerContourArea = contour->getInt(QStringLiteral("OuterContourArea"));
        m_innerContourRadius = contour->getDouble(QStringLiteral("InnerContourRadius"));
        m_outerContourRadius = contour->getDouble(QStringLiteral("OuterContourRadius"));
        // The scalar contour measures are attributes of this node, while Contour::load reads the
        // outline itself from the same node.
        m_contour->load(contour);
    } else {
        m_outerFormCoeff = 0.0;
        m_innerContourLength = 0.0;
        m_outerContourLength = 0.0;
        m_outerContourArea = 0;
        m_innerContourRadius = 0.0;
        m_outerContourRadius = 0.0;
        m_contour->clear();
    }

    // The sectors are cleared even when the new node has none, so an old list never outlives a
    // reload.
    clearSectors();
    if (const LVDNode *sectors = node->childNode(QStringLiteral("sectors"))) {
        // Sector objects made here may be made on a worker thread: they move to this object's
        // thread at once and are adopted there.
        auto readSectors = [&](const QString &suffix, QVector<FingerSector *> &list) {
            // Indexes run from 0 up to the first one that isPresent rejects, so a gap ends the
            // list: sectors 0, 1 and 3 give two sectors.
            for (int i = 0; FingerSector::isPresent(sectors, i, suffix); ++i) {
                auto *sector = new FingerSector;
                // The sector is moved before it is loaded so that it already shares this object's
                // thread when adoptSectors later sets the parent, as Qt requires of a parent and
                // its child.
                sector->moveToThread(thread());
                sector->load(sectors, i, useAlternative, suffix);
                list.append(sector);
            }
        };
        readSectors(QString(), m_sectors);
        // Statistics sectors are read from the same node with the "Stat" suffix and renamed
        // afterwards, so a stat sector "2" is shown as "Sector 2".
        readSectors(QStringLiteral("Stat"), m_statSectors);
        for (FingerSector *sector : qAsConst(m_statSectors))
            sector->setName(statSectorName(sector->name()));
    }

    if (const LVDNode *stat = node->childNode(QStringLiteral("stat"))) {
        m_varS = stat->getDouble(QStringLiteral("VarS"));
        m_varSCal = stat->getDouble(QStringLiteral("VarSCal"));
        m_varI = stat->getDouble(QStringLiteral("VarI"));
        m_varR = stat->getDouble(QStringLiteral("VarR"));
        m_stress = stat->getDouble(QStringLiteral("Stress"));
    } else {
        // All five statistics fall back to zero together when the stat node is absent.
        m_varS = m_varSCal = m_varI = m_varR = m_stress = 0.0;
    }

    // The picture is decoded last, once haveSpectrum is known. An empty or refused picture yields
    // a null image, which setPicture turns into blank tables. The label, such as "Finger L1",
    // names this entry in any refusal noted in the budget.
    setPicture(indexedFingerPictureFromBase64(node->getString(QStringLiteral("picture")), budget,
                                              tr("Finger %1").arg(key)),
               haveSpectrum);
    m_deviceInfo->parse(node, QStringLiteral("device"));
    // Returns true even when every child node was missing, because only the finger node itself has
    // to exist.
    return true;
}

// Must run on this object's thread, because the sectors are created with this object as their
// parent and so need no adoptSectors.
void FingerParam::setFromAnalysis(const GlowAnalysis &record, const QImage &processed)
{
    m_finger = record.Finger;
    m_name = FingerType::fingerName(m_finger);
    m_area = record.Area;
    m_innerArea = record.InnerArea;
    m_innerNoiseArea = record.InnerNoiseArea;
    m_innerNoiseAreaPercent = record.InnerNoiseAreaPercent;
    m_intensity = record.Intensity;
    m_midIntensity = record.MidIntensity;
    m_normArea = record.NormArea;
    m_coeffEntropy = record.CoeffEntropy;
    m_outerFormCoeff = record.OuterFormCoeff;
    m_innerContourLength = record.InnerContourLength;
    m_outerContourLength = record.OuterContourLength;
    m_outerContourArea = record.OuterContourArea;
    m_innerContourRadius = record.InnerContourRadius;
    m_outerContourRadius = record.OuterContourRadius;
    m_energy = record.Energy;
    m_varS = record.VarS;
    m_varSCal = record.VarSCal;
    m_varI = record.VarI;
    m_varR = record.VarR;
    // The live analysis computes no stress value: it keeps its own.

    m_ellipse->set(record.CX, record.CY, record.AxisA, record.AxisB, record.Theta);
    // The count is clamped to what the vector holds: a count of 40 with 36 rays passes 36, and a
    // negative count passes 0.
    const int rays = qBound(0, record.CountourSize, int(record.contour.size()));
    m_contour->setFromAnalysis(record.contour.data(), rays);
    m_spectrum->setSpectrum(record.spectrum);
    m_spectrumFiltered->setSpectrum(record.filtered);
    // Here the noise level is the analysis threshold, not the one derived from the spectrum as in
    // load.
    m_noiseLevel = record.threshold;

    clearSectors();
    for (const GlowSector &glowSector : record.sectors) {
        auto *sector = new FingerSector(this);
        sector->setFromAnalysis(glowSector);
        m_sectors.append(sector);
    }
    for (const GlowSector &glowSector : record.stat) {
        auto *sector = new FingerSector(this);
        sector->setFromAnalysis(glowSector);
        sector->setName(statSectorName(sector->name()));
        m_statSectors.append(sector);
    }

    // Passing true makes the colours follow the analysis' filtered spectrum rather than a
    // histogram of the processed picture.
    setPicture(processed, true);
}

void FingerParam::setPicture(const QImage &image, bool useFilteredSpectrum)
{
    m_picture = image;
    // A null image blanks both coloured pictures and fills each table with opaque black at its
    // current length, leaving the spectra as they are.
    if (m_picture.isNull()) {
        m_pictureEnergy = QImage();
        m_pictureNewEnergy = QImage();
        for (QVector<QRgb> *table : { &m_palette, &m_paletteEnergy, &m_paletteNewEnergy })
            table->fill(0xFF000000);
        return;
    }
    m_picture = indexedPicture(m_picture);
    // The palette is read from the indexed form, not from the image that was passed in.
    m_palette = m_picture.colorTable();

    // The raw spectrum is replaced only when the filtered spectrum is not used; the grey histogram
    // of the indexed picture then drives both colour tables.
    if (!useFilteredSpectrum)
        m_spectrum->setSpectrum(grayHistogram(m_picture));
    const TSpectrum counts =
        useFilteredSpectrum ? m_spectrumFiltered->spectrum() : m_spectrum->spectrum();
    // Both tables are built from the same counts, one by the old palette rule and one by the new.
    m_paletteEnergy = oldPaletteColorTable(counts, false);
    m_paletteNewEnergy = newPaletteColorTable(counts, false);
    // The coloured forms differ from the picture only in their colours: they share its pixels.
    m_pictureEnergy = recolouredPicture(m_picture, m_paletteEnergy);
    m_pictureNewEnergy = recolouredPicture(m_picture, m_paletteNewEnergy);
}

void FingerParam::adoptSectors()
{
    // Runs after a parallel load on this object's thread. Until it runs, the destructor's parent
    // check is what frees these sectors.
    for (FingerSector *sector : qAsConst(m_sectors) + m_statSectors)
        sector->setParent(this);
}

QStringList FingerParam::statSectorTitles()
{
    QStringList titles;
    // Always gives sixteen titles, however many stat sectors a finger holds.
    for (int n = 1; n <= 16; ++n)
        titles.append(tr("Sector") + QLatin1Char(' ') + QString::number(n));
    return titles;
}

QStringList FingerParam::fingerSectorTitles(int finger)
{
    QStringList titles;
    const SectorLayout layout(finger);
    // The titles follow the SectorLayout's sector order for that finger, and each name is passed
    // through FingerSector's translation.
    for (const GlowSector &sector : layout.sectors())
        titles.append(FingerSector::translatedName(QString::fromStdString(sector.Name)));
    return titles;
}

double FingerParam::areaC() const
{
    // With no named sectors, the result is 0 instead of a division by zero. With sectors of 2.0
    // and 4.0, it is 3.0.
    if (m_sectors.isEmpty())
        return 0.0;
    double sum = 0.0;
    for (const FingerSector *sector : m_sectors)
        sum += sector->areaC();
    return sum / m_sectors.size();
}

QVariantList FingerParam::paletteData() const
{
    // Each call builds a fresh list from the table, so QML receives a copy that later fills do not
    // change.
    return colourMaps(m_palette);
}

QVariantList FingerParam::paletteEnergyData() const
{
    return colourMaps(m_paletteEnergy);
}

QVariantList FingerParam::paletteNewEnergyData() const
{
    return colourMaps(m_paletteNewEnergy);
}

QStringList FingerParam::sectorNames() const
{
    return namesOf(m_sectors);
}

QStringList FingerParam::statSectorNames() const
{
    return namesOf(m_statSectors);
}

QQmlListProperty<FingerSector> FingerParam::sectorList()
{
    // QML can read the list but not change it. It refers to the member vector itself, so reading
    // it after a reload shows the new sectors.
    return readOnlyListProperty(this, &m_sectors);
}

QQmlListProperty<FingerSector> FingerParam::statSectorList()
{
    return readOnlyListProperty(this, &m_statSectors);
}
