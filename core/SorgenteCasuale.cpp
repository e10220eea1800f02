// SPDX-License-Identifier: GPL-3.0-or-later
#include "SorgenteCasuale.h"

#include <bit>
#include <chrono>
#include <ctime>
#include <random>

#ifdef _WIN32
#include <windows.h>
// windows.h first: bcrypt.h needs its types.
#include <bcrypt.h>
#else
#include <unistd.h>
#endif

namespace vorteno {

namespace {
constexpr std::uint64_t kFlusso = 1442695040888963407ULL; // the reference default stream (odd)
// A stream of its own for sheets made from a code, apart from the time-of-day sheets.
constexpr std::uint64_t kFlussoRiproducibile = 0x5ca1ab1e0d15ea5eULL;
} // namespace

SorgentePcg::SorgentePcg(Entropia entropia)
    : m_entropia(entropia)
{
    semina(0.0f);
}

void SorgentePcg::semina(float seme)
{
    std::uint64_t stato = std::bit_cast<std::uint32_t>(seme);
    // 32 fresh bits beside the seed's 32: one read of the system's entropy, about half a
    // microsecond through getentropy (bench_generascheda's entropiaDiSistema), is most of what a
    // seeding costs.
    if (m_entropia == Entropia::Fresca)
        stato |= std::uint64_t(entropiaDiSistema()) << 32;
    m_pcg.avvia(stato, kFlusso);
}

// std::random_device costs about 23 us a call on our machines, some sixty times the system
// call; it stays only for a system that refuses both.
std::uint32_t entropiaDiSistema()
{
    std::uint32_t valore = 0;
#ifdef _WIN32
    if (BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(&valore), sizeof valore,
                        BCRYPT_USE_SYSTEM_PREFERRED_RNG)
        == 0)
        return valore;
#else
    if (getentropy(&valore, sizeof valore) == 0)
        return valore;
#endif
    return std::random_device {}();
}

SorgenteRiproducibile::SorgenteRiproducibile(std::uint64_t numero)
    : m_numero(numero)
{
    m_pcg.avvia(m_numero, kFlussoRiproducibile);
}

void SorgenteRiproducibile::semina(float)
{
    m_pcg.avvia(m_numero, kFlussoRiproducibile);
}

float secondiDallaMezzanotte()
{
    using namespace std::chrono;
    const auto adesso = system_clock::now();
    const std::time_t t = system_clock::to_time_t(adesso);
    std::tm locale {};
    localtime_r(&t, &locale);
    const auto frazione = duration<double>(adesso - system_clock::from_time_t(t)).count();
    const double secondi
        = locale.tm_hour * 3600.0 + locale.tm_min * 60.0 + locale.tm_sec + frazione;
    return static_cast<float>(secondi);
}

} // namespace vorteno
