#pragma once

#include "analysis/histogram.h"

#include <QMetaType>
#include <QObject>
#include <QVariantList>

class LVDNode;

// The 256 counts of a brightness histogram, index = grey level.
using TSpectrum = Histogram;

// The brightness histogram of one 8-bit finger image with the values derived from it. Grey level 0
// (the background) never counts for the derived values. Every change recalculates them before
// spectrumChanged is emitted.
class Spectrum : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TSpectrum spectrum READ spectrum WRITE setSpectrum NOTIFY spectrumChanged)
    Q_PROPERTY(QVariantList spectrumData READ spectrumData NOTIFY spectrumChanged)
    Q_PROPERTY(int max READ max NOTIFY spectrumChanged)
    Q_PROPERTY(int maxIntencity READ maxIntencity NOTIFY spectrumChanged)
    Q_PROPERTY(int minIntencity READ minIntencity NOTIFY spectrumChanged)
    Q_PROPERTY(int midIntencity READ midIntencity NOTIFY spectrumChanged)
    Q_PROPERTY(int peakIntencity READ peakIntencity NOTIFY spectrumChanged)
    Q_PROPERTY(int width READ width NOTIFY spectrumChanged)

public:
    explicit Spectrum(QObject *parent = nullptr);
    ~Spectrum() override;

    TSpectrum spectrum() const { return m_counts; }
    // Stores and announces the counts only when they differ from the stored ones.
    void setSpectrum(const TSpectrum &counts);
    // All counts 0; always announced.
    void reset();
    // Fills the counts from the "|"-separated leaf "filtered" of the child node of that name
    // (missing levels 0); false, with nothing changed, when there is no such child.
    bool load(const LVDNode *parent, const QString &childName);

    QVariantList spectrumData() const;
    // Largest count among levels 1..255.
    int max() const { return m_max; }
    // Brightest and darkest occupied level, count-weighted mean level and most frequent level
    // (the lowest wins a tie); 0 when no level above 0 is occupied.
    int maxIntencity() const { return m_maxIntencity; }
    int minIntencity() const { return m_minIntencity; }
    int midIntencity() const { return m_midIntencity; }
    int peakIntencity() const { return m_peakIntencity; }
    int width() const { return m_maxIntencity - m_minIntencity; }

    void recalculate();

signals:
    void spectrumChanged();

private:
    TSpectrum m_counts {};
    int m_max = 0;
    int m_maxIntencity = 0;
    int m_minIntencity = 0;
    int m_midIntencity = 0;
    int m_peakIntencity = 0;
};

Q_DECLARE_METATYPE(TSpectrum)
