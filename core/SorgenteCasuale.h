// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstdint>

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

// PCG32 (O'Neill's pcg32, XSH-RR output on a 64-bit LCG), the step both sources share. Sheets
// made from a code depend on this exact sequence: it must never change.
class Pcg32
{
public:
    // The reference seeding: select the stream (made odd), step, add the initial state, step.
    void avvia(std::uint64_t stato, std::uint64_t flusso)
    {
        m_stato = 0;
        m_incremento = flusso | 1u;
        successivo();
        m_stato += stato;
        successivo();
    }
    std::uint32_t successivo()
    {
        const std::uint64_t vecchio = m_stato;
        m_stato = vecchio * 6364136223846793005ULL + m_incremento;
        const auto mescolato = static_cast<std::uint32_t>(((vecchio >> 18u) ^ vecchio) >> 27u);
        return std::rotr(mescolato, static_cast<int>(vecchio >> 59u));
    }
    // 0 <= r < 1: the top 24 bits make a float exactly, so the value is never rounded up to 1.
    float reale() { return static_cast<float>(successivo() >> 8) * 0x1.0p-24f; }

private:
    std::uint64_t m_stato = 0;
    std::uint64_t m_incremento = 0; // odd: selects the stream
};

// The production source: PCG32 with its tiny state, so a reseeding per sheet costs next to
// nothing. By default every seeding also mixes in fresh entropy, so two sheets made within the
// resolution of a float time of day still differ; without it the sequence is a pure function of
// the seed, which the distribution tests rely on.
class SorgentePcg final : public SorgenteCasuale
{
public:
    enum class Entropia { Fresca, Nessuna };

    explicit SorgentePcg(Entropia entropia = Entropia::Fresca);

    void semina(float seme) override;
    // Inline, so that a caller holding the concrete source draws without a virtual call.
    float prossimo() override { return m_pcg.reale(); }

private:
    Pcg32 m_pcg;
    Entropia m_entropia;
};

// 32 bits from the system's own entropy (getentropy, BCryptGenRandom on Windows).
std::uint32_t entropiaDiSistema();

// A source whose sequence is a pure function of a 64-bit number (the number of a sheet's code),
// so that the same number makes the same sheet again, in any run. The sheet's number stands in
// for the time of day: every seeding restarts the same sequence.
class SorgenteRiproducibile final : public SorgenteCasuale
{
public:
    explicit SorgenteRiproducibile(std::uint64_t numero);

    void semina(float seme) override;
    float prossimo() override { return m_pcg.reale(); }

private:
    std::uint64_t m_numero;
    Pcg32 m_pcg;
};

// Seconds since local midnight, with their fraction: the seed of every new sheet.
float secondiDallaMezzanotte();

} // namespace vorteno
