// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CodaCups.h"
#include "ElencoFont.h"
#include "PaginaPdf.h"
#include "ServizioStampante.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorteno {

class LibreriaCups;

// The system's default printer: the page is drawn with Qt into a PDF and EndDoc submits it to
// the default CUPS destination. One object holds one document at a time.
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
    void EndDoc() override;
    void KillDoc() override;

private:
    const std::vector<VoceFont> &elenco();
    PaginaPdf &pagina();

    std::function<const LibreriaCups &()> m_libreria;
    const LibreriaCups *m_cups = nullptr; // of the document in progress
    std::optional<std::vector<VoceFont>> m_elenco;
    std::string m_famiglia;
    float m_punti = 12;
    float m_x = 0;
    float m_y = 0;
    std::optional<FormatoPagina> m_formato;
    std::unique_ptr<PaginaPdf> m_pagina;
};

} // namespace vorteno
