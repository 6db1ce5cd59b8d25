#include "library/utils/RandomSource.h"

#include <QRandomGenerator>

double RandomSource::next()
{
    Generator &current = generator();
    // An empty std::function tests false, which selects Qt's global generator.
    return current ? current() : QRandomGenerator::global()->generateDouble();
}

void RandomSource::setGenerator(Generator replacement)
{
    generator() = std::move(replacement);
}

RandomSource::Generator &RandomSource::generator()
{
    // Built on first call, so no initialisation order matters.
    static Generator current;
    return current;
}
