/*
 * Decides which object writes the chakra music. create() calls the factory installed through
 * setFactory when one is set; otherwise it makes a builder that hands writeToFile to a ChakraMusic
 * member and forwards that member's progress signal.
 */
#include "chakramusicmaker.h"

namespace {

ChakraMusicMaker::Factory &factory()
{
    // A function-local static, built on first use, so it exists before the first create() or
    // setFactory() call.
    static ChakraMusicMaker::Factory installed;
    return installed;
}

class ChakraMusicBuilder : public ChakraMusicMaker
{
public:
    explicit ChakraMusicBuilder(QObject *parent)
        : ChakraMusicMaker(parent)
        , m_music(this)
    {
        connect(&m_music, &ChakraMusic::progress, this, &ChakraMusicMaker::progress);
    }

    bool writeToFile(ChakraMusicTracks &tracks, double pitchScale, double levelScale,
                     float firstSection, float secondSection, const QString &fileName,
                     bool mp3) override
    {
        return m_music.writeToFile(tracks, pitchScale, levelScale, firstSection, secondSection,
                                   fileName, mp3);
    }

private:
    ChakraMusic m_music;
};

} // namespace

ChakraMusicMaker::ChakraMusicMaker(QObject *parent)
    : QObject(parent)
{ }

ChakraMusicMaker::~ChakraMusicMaker() = default;

ChakraMusicMaker *ChakraMusicMaker::create(QObject *parent)
{
    if (factory())
        return factory()(parent);
    return new ChakraMusicBuilder(parent);
}

void ChakraMusicMaker::setFactory(Factory maker)
{
    factory() = std::move(maker);
}
