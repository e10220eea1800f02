#include "SorgenteCasuale.h"

#include <array>
#include <bit>
#include <chrono>
#include <ctime>

namespace vorteno {

SorgenteMersenne::SorgenteMersenne(Entropia entropia)
    : m_entropia(entropia)
{
    semina(0.0f);
}

void SorgenteMersenne::semina(float seme)
{
    std::array<std::uint32_t, 5> dati{std::bit_cast<std::uint32_t>(seme)};
    if (m_entropia == Entropia::Fresca) {
        std::random_device dispositivo;
        for (std::size_t k = 1; k < dati.size(); ++k)
            dati[k] = dispositivo();
    }
    std::seed_seq sequenza(dati.begin(), dati.end());
    m_motore.seed(sequenza);
}

float SorgenteMersenne::prossimo()
{
    // The top 24 bits make a float exactly, so the value is never rounded up to 1.
    return static_cast<float>(m_motore() >> 8) * 0x1.0p-24f;
}

float secondiDallaMezzanotte()
{
    using namespace std::chrono;
    const auto adesso = system_clock::now();
    const std::time_t t = system_clock::to_time_t(adesso);
    std::tm locale{};
    localtime_r(&t, &locale);
    const auto frazione = duration<double>(adesso - system_clock::from_time_t(t)).count();
    const double secondi = locale.tm_hour * 3600.0 + locale.tm_min * 60.0 + locale.tm_sec + frazione;
    return static_cast<float>(secondi);
}

} // namespace vorteno
