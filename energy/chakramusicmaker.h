#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

// One chakra's voice in the chakra music.
struct ChakraMusicTrackRecord
{
    double value = 0.0;
    double asymmetry = 0.0;
    // Seconds after the start of the piece.
    float startTime = 0.0f;
    // Filled by the builder: the start in samples.
    int startPosition = 0;
    QString samplePath;
};

// What the chakras tab needs of the chakra music builder: it turns the seven tracks into a piece
// written to a file (MP3 or WAV), synchronously, reporting its progress in percent. The program
// installs the builder through setFactory; without one no music can be made.
class ChakraMusicMaker : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<ChakraMusicMaker *(QObject *parent)>;

    explicit ChakraMusicMaker(QObject *parent = nullptr);
    ~ChakraMusicMaker() override;

    // pitchScale multiplies each track's asymmetry, levelScale weighs its value minus 1;
    // firstSection and secondSection are lengths in seconds.
    virtual void writeToFile(QVector<ChakraMusicTrackRecord> &tracks, double pitchScale,
                             double levelScale, float firstSection, float secondSection,
                             const QString &fileName, bool mp3) = 0;

    // A new builder with that parent; null while none is installed.
    static ChakraMusicMaker *create(QObject *parent);
    static void setFactory(Factory factory);

signals:
    void progress(int percent);
};
