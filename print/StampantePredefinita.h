// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ElencoFont.h"
#include "ServizioStampante.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorteno {

class CodaCups;
class LibreriaCups;
class PaginaPdf;

// The system's default printer: the pages are drawn with Qt into a PDF and EndDoc submits it as
// one job to the default CUPS destination, on its paper, then follows the job for a while. One
// object holds one document at a time.
class StampantePredefinita final : public ServizioStampante
{
public:
    // Through the system's libcups, loaded when the first document starts.
    StampantePredefinita();
    // Through the libcups that `libreria` gives (or fails to give, raising ErroreStampa) when a
    // document starts.
    explicit StampantePredefinita(std::function<const LibreriaCups &()> libreria);
    ~StampantePredefinita() override;

    int16_t FontCount() override;
    std::string Fonts(int16_t n) override;
    void SetFontName(const std::string &nome) override;
    void SetFontSize(float punti) override;
    void SetCurrentX(float twip) override;
    void SetCurrentY(float twip) override;
    void Print(const std::string &testo, bool aCapo) override;
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;

private:
    const std::vector<VoceFont> &elenco();
    PaginaPdf &pagina();

    std::function<const LibreriaCups &()> m_libreria;
    std::optional<std::vector<VoceFont>> m_elenco;
    std::string m_famiglia;
    float m_punti = 12;
    float m_x = 0;
    float m_y = 0;
    std::unique_ptr<PaginaPdf> m_pagina;
};

// The printer each print runs on: the system's default printer, a new service (one document)
// for each print, unless a test has plugged in its own.
std::unique_ptr<ServizioStampante> stampantePredefinita();

// Makes stampantePredefinita() return what nuova makes (tests plug in a recording printer);
// an empty function restores the system's default printer.
void impostaFabbricaStampante(std::function<std::unique_ptr<ServizioStampante>()> nuova);

} // namespace vorteno
