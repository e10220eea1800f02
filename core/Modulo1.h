// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace vorteno {

// The settings the windows share: chosen level and computation kind, the audience of the
// sheet being printed, and the generator's scratch blanks. Texts are UTF-8.
struct Modulo1
{
    int16_t OpMin = 0;   // lowest item kind drawn (inclusive)
    int16_t OpMax = 0;   // bound of the item kinds drawn (exclusive)
    int16_t ProdMin = 0; // smallest product allowed (inclusive)
    int16_t ProdMax = 0; // largest product allowed (inclusive)
    std::string Livello;
    std::string Consegna;
    std::string Obiettivo;
    std::string PiePagina;
    std::string SpazioA;
    std::string SpazioB;
    std::string SpazioP;
    int16_t TipoScheda = 0; // 0 none yet, 1 pupils, 2 teachers

    // Level n = 1..4 (the start window's four buttons).
    void ImpostaLivello(int16_t n);
    // Position k of the computation-kind list; any k outside 0..2 writes nothing.
    void ImpostaCalcolo(int16_t k);
};

// The one instance of the run.
Modulo1 &modulo1();

struct PresetLivello
{
    int16_t ProdMin;
    int16_t ProdMax;
    const char *Livello;
};

struct PresetCalcolo
{
    const char *VoceElenco; // entry of the start window's list
    int16_t OpMin;
    int16_t OpMax;
    const char *Consegna;
};

inline constexpr PresetLivello kLivelli[] = {
    {1, 30, "Numeri da 1 a 30"},
    {30, 60, "Numeri da 30 a 60"},
    {60, 98, "Numeri da 60 a 99"},
    {1, 98, "Numeri da 1 a 99"},
};

inline constexpr PresetCalcolo kCalcoli[] = {
    {"Calcolo del prodotto", 1, 2, "Calcola ed inserisci il  prodotto"},
    {"Calcolo di un fattore", 2, 4, "Calcola ed inserisci il fattore"},
    {"Calcolo del prodotto o fattore secondo causalità", 1, 4,
     "Calcola ed inserisci il prodotto o il fattore "},
};

inline constexpr const char *kObiettivo = "Saper eseguire attività replicative con i numeri";

inline constexpr const char *kPiePaginaAlunni = "Scheda per alunni stampata con Vorteno.1";
inline constexpr const char *kPiePaginaDocenti = "Scheda per docenti stampata con Vorteno.1";

} // namespace vorteno
