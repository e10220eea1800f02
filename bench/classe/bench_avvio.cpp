// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up of a class set as vorteno-classe goes through it, step by step, in a fresh
// process: the GUI application on the offscreen platform, the printer's font list
// (fontconfig), the first face drawn (Qt's font database), one sheet with its key to a
// finished PDF. Prints one line of milliseconds, tab-separated, in that order; avvio.sh runs it
// many times and prints the medians. Asserts nothing.
#include "SchedaClasse.h"
#include "StampaClasse.h"
#include "StampantePdf.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>

using namespace vorteno;
using Orologio = std::chrono::steady_clock;

int main(int argc, char *argv[])
{
    auto t = Orologio::now();
    const auto passo = [&t] {
        const auto ora = Orologio::now();
        const double ms = std::chrono::duration<double, std::milli>(ora - t).count();
        t = ora;
        return ms;
    };
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const double applicazione = passo();

    StampantePdf pdf;
    const int font = pdf.FontCount();
    const double elenco = passo();

    pdf.SetFontName(pdf.Fonts(0));
    pdf.SetFontSize(12);
    pdf.Print("0", true);
    const double faccia = passo();

    RicettaScheda ricetta;
    ricetta.seme = std::uint64_t(123456) << kBitNumeroScheda;
    StampantePdf scheda;
    if (StampaClasse(scheda, componiSerie(ricetta, 1), Soluzioni::PaginaPerScheda)
        != EsitoStampa::Stampata)
        return 1;
    const double pagine = passo();
    std::printf("%.3f\t%.3f\t%.3f\t%.3f\t%d\n", applicazione, elenco, faccia, pagine, font);
    return 0;
}
