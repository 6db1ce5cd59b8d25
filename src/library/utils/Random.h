#pragma once

// The library's seeded random source, a thin front of one shared seeded generator.
class Random
{
public:
    // A seed of -1 draws one from the unseeded source.
    static void setup(int seed = -1);
    static double random(double min = 0, double max = 1);
    static int randomInt(int min = 0, int max = 1);

private:
    static double next();
};
