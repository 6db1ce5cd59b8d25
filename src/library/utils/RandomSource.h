#pragma once

#include <functional>

// The program's unseeded uniform source in [0, 1): the deck shuffle and the
// fireworks draw from it. Tests replace it with a scripted one.
class RandomSource
{
public:
    using Generator = std::function<double()>;

    static double next();

    // Replaces the source; an empty generator restores the system's own.
    static void setGenerator(Generator generator);

private:
    static Generator &generator();
};
