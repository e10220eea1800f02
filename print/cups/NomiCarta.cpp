// SPDX-License-Identifier: GPL-3.0-or-later
#include "NomiCarta.h"

#include "LibreriaCups.h"

#include <cstring>
#include <strings.h>

namespace vorteno {

namespace {

// The papers people type by their standard names; B5 as PPDs mean it (JIS; ISO's is ISOB5).
struct NomeCarta
{
    const char *breve;
    const char *standard;
};
constexpr NomeCarta kNomiCarta[] = {
    {"A3", "iso_a3_297x420mm"},
    {"A4", "iso_a4_210x297mm"},
    {"A5", "iso_a5_148x210mm"},
    {"A6", "iso_a6_105x148mm"},
    {"B5", "jis_b5_182x257mm"},
    {"ISOB5", "iso_b5_176x250mm"},
    {"Letter", "na_letter_8.5x11in"},
    {"Legal", "na_legal_8.5x14in"},
    {"Executive", "na_executive_7.25x10.5in"},
};

} // namespace

std::string nomeStandardCarta(const LibreriaCups &cups, const char *nome)
{
    if (std::strchr(nome, '_'))
        return nome; // already standard: iso_a4_210x297mm
    for (const NomeCarta &c : kNomiCarta)
        if (strcasecmp(nome, c.breve) == 0)
            return c.standard;
    const pwg_media_t *m = cups.pwgMediaForPPD(nome);
    if (!m)
        m = cups.pwgMediaForLegacy(nome);
    return m && m->pwg ? m->pwg : nome;
}

} // namespace vorteno
