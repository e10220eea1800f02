// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace vorteno {

// The 45 bits of a code's recipe as fixed-width fields, top bit first: the version field (3 bits)
// always, then the fields of the kind its value names.
inline constexpr int kBitNumeroCodice = 45;
inline constexpr int kBitVersione = 3;

class CampiCodice
{
public:
    explicit CampiCodice(std::uint64_t numero = 0)
        : m_numero(numero)
    { }
    void scrivi(int bit, std::uint64_t valore) { m_numero = (m_numero << bit) | valore; }
    std::uint64_t leggi(int bit)
    {
        m_letti += bit;
        return (m_numero >> (kBitNumeroCodice - m_letti)) & ((std::uint64_t(1) << bit) - 1);
    }
    std::uint64_t numero() const { return m_numero; }

private:
    std::uint64_t m_numero;
    int m_letti = 0;
};

} // namespace vorteno
