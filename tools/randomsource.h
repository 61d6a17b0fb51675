// A small seeded random source whose sequence is the same on every platform and library.
#pragma once

#include <QtGlobal>

#include <cmath>

class RandomSource
{
public:
    explicit RandomSource(quint64 seed) : m_state(seed) { }

    /// Next 64 random bits (splitmix64).
    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, 1).
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double uniform(double low, double high) { return low + (high - low) * uniform(); }
    /// Uniform integer in [0, count).
    int below(int count) { return count <= 0 ? 0 : int(next() % quint64(count)); }
    /// Standard normal deviate (Box-Muller, one value per call).
    double normal()
    {
        const double u1 = 1.0 - uniform();
        const double u2 = uniform();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    }
    /// A factor around 1 with a log-normal spread of \a sigma.
    double spread(double sigma) { return std::exp(sigma * normal()); }

private:
    quint64 m_state;
};
