// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ServizioStampante.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vorteno::prova {

// A printer for tests: it offers a given font list, records every operation with the state it
// leaves (font, size, position, text), keeps the lines of each page and can be told to fail at
// any operation.
class StampanteRegistratrice final : public ServizioStampante
{
public:
    enum class Operazione {
        FontCount,
        Fonts,
        FontName,
        FontSize,
        CurrentX,
        CurrentY,
        Print,
        Line,
        NewPage,
        EndDoc,
        KillDoc,
        ForeColor
    };

    struct Voce
    {
        Operazione operazione;
        std::string font;
        float punti;
        float x; // for Print: where the text starts
        float y;
        std::string testo; // for Print: the text; for Fonts: the name read
        bool aCapo = false;
        float nero = 1; // of the texts from here on

        bool operator==(const Voce &) const = default;
    };

    struct Linea
    {
        float x1;
        float y1;
        float x2;
        float y2;
        Tratto tratto;

        bool operator==(const Linea &) const = default;
    };

    explicit StampanteRegistratrice(std::vector<std::string> font = {"Arial", "Courier New"});

    void impostaFont(std::vector<std::string> font) { m_font = std::move(font); }
    // The n-th call (from 1, counted from now) of operazione raises ErroreStampa, once. Several
    // failures can be scripted at a time.
    void fallisciAl(Operazione operazione, int n = 1);

    // Every operation so far, failed ones included (marked by testo "!").
    const std::vector<Voce> &registro() const { return m_registro; }
    // The texts of the page in progress of the document not yet ended.
    const std::vector<Voce> &documento() const { return m_documento; }
    // The pages that reached the printer, texts only, in order.
    const std::vector<std::vector<Voce>> &pagine() const { return m_pagine; }
    // The lines of the same pages, page by page.
    const std::vector<std::vector<Linea>> &lineePagine() const { return m_lineePagine; }
    // The number of pages of each document that reached the printer (one per EndDoc).
    const std::vector<int> &lavori() const { return m_lavori; }
    int documentiAbbandonati() const { return m_abbandonati; }

    // For stampantePredefinita(): each print gets a service that forwards here.
    std::function<std::unique_ptr<ServizioStampante>()> fabbrica();

    int16_t FontCount() override;
    std::string Fonts(int16_t n) override;
    void SetFontName(const std::string &nome) override;
    void SetFontSize(float punti) override;
    void SetCurrentX(float twip) override;
    void SetCurrentY(float twip) override;
    void Print(const std::string &testo, bool aCapo) override;
    void Line(float x1, float y1, float x2, float y2, const Tratto &tratto) override;
    void SetForeColor(float nero) override;
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;

private:
    void passo(Operazione operazione);
    void annota(Operazione operazione, std::string testo = {}, bool aCapo = false);

    std::vector<std::string> m_font;
    std::string m_nome;
    float m_punti = 0;
    float m_nero = 1;
    float m_x = 0;
    float m_y = 0;
    struct Guasto
    {
        Operazione operazione;
        int mancano; // calls left before the failure
    };
    std::vector<Guasto> m_guasti;
    std::vector<Voce> m_registro;
    std::vector<Voce> m_documento;
    std::vector<std::vector<Voce>> m_pagineFinite; // of the document not yet ended
    std::vector<std::vector<Voce>> m_pagine;
    std::vector<Linea> m_linee; // of the page in progress
    std::vector<std::vector<Linea>> m_lineeFinite;
    std::vector<std::vector<Linea>> m_lineePagine;
    std::vector<int> m_lavori;
    int m_abbandonati = 0;
};

const char *nomeOperazione(StampanteRegistratrice::Operazione operazione);

} // namespace vorteno::prova
