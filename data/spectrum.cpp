/*
 * Keeps the histogram counts and the values derived from them. setSpectrum, reset and load each
 * call recalculate before emitting spectrumChanged, so a reader woken by the signal never sees
 * stale derived values.
 */
#include "spectrum.h"

#include "data/lvdnode.h"

Spectrum::Spectrum(QObject *parent)
    : QObject(parent)
{
    // The static local makes the name registration run once, on the first construction, however
    // many spectra are created.
    static const int registered = qRegisterMetaType<TSpectrum>("TSpectrum");
    Q_UNUSED(registered)
}

Spectrum::~Spectrum() = default;

void Spectrum::setSpectrum(const TSpectrum &counts)
{
    if (counts == m_counts)
        return;
    m_counts = counts;
    recalculate();
    emit spectrumChanged();
}

void Spectrum::reset()
{
    m_counts.fill(0);
    recalculate();
    emit spectrumChanged();
}

bool Spectrum::load(const LVDNode *parent, const QString &childName)
{
    const LVDNode *child = parent ? parent->childNode(childName) : nullptr;
    if (!child)
        return false;
    // Passing the histogram size as the limit drops surplus values in the leaf, and fill(0) clears
    // the levels the leaf does not reach: a list of 10 values leaves every level from 10 up at 0.
    const QVector<int> values = child->getIntList(QStringLiteral("filtered"), int(m_counts.size()));
    m_counts.fill(0);
    for (int level = 0; level < values.size(); ++level)
        m_counts[std::size_t(level)] = values.at(level);
    recalculate();
    emit spectrumChanged();
    return true;
}

QVariantList Spectrum::spectrumData() const
{
    QVariantList data;
    data.reserve(int(m_counts.size()));
    for (int count : m_counts)
        data.append(count);
    return data;
}

void Spectrum::recalculate()
{
    m_max = histogramPeakCount(m_counts);
    m_maxIntencity = histogramMaxLevel(m_counts);
    m_minIntencity = histogramMinLevel(m_counts, false);
    m_midIntencity = histogramMeanLevel(m_counts);
    m_peakIntencity = histogramModeLevel(m_counts, false);
}
