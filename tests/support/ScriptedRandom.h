#pragma once

#include "library/utils/RandomSource.h"

#include <vector>

// Replaces the program's random source with a fixed sequence for the life of
// the object (the sequence repeats when it runs out) and counts the draws.
class ScriptedRandom
{
public:
    explicit ScriptedRandom(std::vector<double> sequence) : m_sequence(std::move(sequence))
    {
        RandomSource::setGenerator([this] {
            double value = m_sequence.empty() ? 0 : m_sequence[m_draws % m_sequence.size()];
            ++m_draws;
            return value;
        });
    }
    ~ScriptedRandom() { RandomSource::setGenerator({}); }
    ScriptedRandom(const ScriptedRandom &) = delete;
    ScriptedRandom &operator=(const ScriptedRandom &) = delete;

    int draws() const { return static_cast<int>(m_draws); }

private:
    std::vector<double> m_sequence;
    size_t m_draws = 0;
};
