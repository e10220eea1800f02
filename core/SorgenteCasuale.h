#pragma once

#include <cstdint>
#include <random>

namespace vorteno {

// Where the generator takes its random values from; tests script it.
class SorgenteCasuale
{
public:
    virtual ~SorgenteCasuale() = default;
    // Starts a new sequence from a seed (the time of day in seconds since midnight).
    virtual void semina(float seme) = 0;
    // The next value r, 0 <= r < 1, evenly spread.
    virtual float prossimo() = 0;
};

// Mersenne Twister. By default every seeding also mixes in fresh entropy, so two sheets made
// within the resolution of a float time of day still differ; without it the sequence is a pure
// function of the seed, which the distribution tests rely on.
class SorgenteMersenne final : public SorgenteCasuale
{
public:
    enum class Entropia { Fresca, Nessuna };

    explicit SorgenteMersenne(Entropia entropia = Entropia::Fresca);

    void semina(float seme) override;
    float prossimo() override;

private:
    std::mt19937 m_motore;
    Entropia m_entropia;
};

// Seconds since local midnight, with their fraction: the seed of every new sheet.
float secondiDallaMezzanotte();

} // namespace vorteno
