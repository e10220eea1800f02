// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PittorePagina.h"
#include "RiepilogoClasse.h"

namespace vorteno {

// The class summary, after a set of review sheets and their keys: the title "Riepilogo della
// classe", the facts for the whole class, the facts most missed (most first, with how many
// pupils missed each) and every sheet or pupil with its number of missed facts; lists longer
// than the page holds end with how many more there are.
class PaginaRiepilogo final : public PittorePagina
{
public:
    explicit PaginaRiepilogo(const RiepilogoClasse &riepilogo);

    void disegna(ServizioStampante &stampante, const std::string &font) const override;

private:
    const RiepilogoClasse &m_riepilogo;
};

inline constexpr const char *kTitoloRiepilogo = "Riepilogo della classe";
inline constexpr const char *kTitoloPiuSbagliate = "Le operazioni più sbagliate";
inline constexpr const char *kTitoloPerScheda = "Scheda per scheda";
inline constexpr const char *kPiedeRiepilogo = "Riepilogo stampato con Vorteno.1";

// How many facts and sheets the page lists at most, the last place then telling how many more.
inline constexpr int kFattiRiepilogo = 30;
inline constexpr int kSchedeRiepilogo = 40;

// "7 × 8: 5 alunni", "Rossi Mario: 2 sbagliate", "Scheda 7, 7KQ2M-XF03D: tutte giuste".
std::string rigaFattoRiepilogo(const RiepilogoClasse::FattoSbagliato &fatto);
std::string rigaSchedaRiepilogo(const RiepilogoClasse::Scheda &scheda);

} // namespace vorteno
