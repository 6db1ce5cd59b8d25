#include "library/utils/Random.h"

#include "library/utils/RandomSource.h"

#include <cmath>
#include <random>

namespace {
std::mt19937 &generator()
{
    // The fixed seed makes every run draw the same sequence until setup() reseeds it.
    static std::mt19937 engine(0x5eed);
    return engine;
}
} // namespace

void Random::setup(int seed)
{
    if (seed == -1)
        seed = static_cast<int>(RandomSource::next() * 0xFFFFFF);
    generator().seed(static_cast<std::mt19937::result_type>(seed));
}

double Random::next()
{
    return generator()() / 4294967296.0; // 32 bits over 2^32: always below 1
}

double Random::random(double min, double max)
{
    return min + next() * (max - min);
}

int Random::randomInt(int min, int max)
{
    // max is excluded: for (3, 7), a draw of 0.99 gives 3 + floor(3.96) = 6, and the defaults give
    // 0.
    return min + static_cast<int>(std::floor(next() * (max - min)));
}
