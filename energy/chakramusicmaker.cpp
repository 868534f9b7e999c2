#include "chakramusicmaker.h"

namespace {

ChakraMusicMaker::Factory &factory()
{
    static ChakraMusicMaker::Factory installed;
    return installed;
}

} // namespace

ChakraMusicMaker::ChakraMusicMaker(QObject *parent)
    : QObject(parent)
{ }

ChakraMusicMaker::~ChakraMusicMaker() = default;

ChakraMusicMaker *ChakraMusicMaker::create(QObject *parent)
{
    return factory() ? factory()(parent) : nullptr;
}

void ChakraMusicMaker::setFactory(Factory maker)
{
    factory() = std::move(maker);
}
