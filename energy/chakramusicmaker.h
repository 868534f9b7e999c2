#pragma once

#include "reports/ui/chakramusic.h"

#include <QObject>
#include <QString>

#include <functional>

// What the chakras tab needs of the chakra music builder: it turns the seven tracks into a piece
// written to a file (MP3 or WAV), synchronously, reporting its progress in percent. By default it
// is the program's builder (ChakraMusic); tests install a factory of their own.
class ChakraMusicMaker : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<ChakraMusicMaker *(QObject *parent)>;

    explicit ChakraMusicMaker(QObject *parent = nullptr);
    ~ChakraMusicMaker() override;

    // pitchScale multiplies each track's shift, levelScale weighs its level minus 1;
    // firstSection and secondSection are lengths in seconds. False when nothing was written (the
    // builder has told the user why).
    virtual bool writeToFile(ChakraMusicTracks &tracks, double pitchScale, double levelScale,
                             float firstSection, float secondSection, const QString &fileName,
                             bool mp3) = 0;

    // A new builder with that parent: the installed factory's, else the program's.
    static ChakraMusicMaker *create(QObject *parent);
    // An empty factory restores the program's builder.
    static void setFactory(Factory factory);

signals:
    void progress(int percent);
};
