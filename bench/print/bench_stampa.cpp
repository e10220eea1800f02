// SPDX-License-Identifier: GPL-3.0-or-later
// Time of a printed page: drawing the 125 lines and finishing the PDF in memory, and the whole
// print submitted to the default CUPS destination. Prints figures; asserts nothing.
//   bench_stampa [RUNS] [LINES_FILE]   LINES_FILE receives the page's lines for a comparison.
#include "CodaCups.h"
#include "ElencoFont.h"
#include "GeneraScheda.h"
#include "LibreriaCups.h"
#include "PaginaPdf.h"
#include "StampaScheda.h"
#include "StampantePredefinita.h"
#include "StampanteRegistratrice.h"

#include <QFile>
#include <QGuiApplication>
#include <QThread>

#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace vorteno;
using Orologio = std::chrono::steady_clock;
using vorteno::prova::StampanteRegistratrice;

namespace {

// What a print reads of the sheet.
SchedaDaStampare daStampare(const DatiScheda &d)
{
    return {d.Scheda, d.NumEsercizi, d.NumOperazioni};
}

double millisecondi(Orologio::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Misura
{
    double mediana;
    double minimo;
};

// Jobs being filtered would compete for the processor with the next measurement.
void attendiCodaVuota()
{
    for (int k = 0; k < 3000; ++k) {
        cups_job_t *lavori = nullptr;
        const int attivi
            = cupsGetJobs2(CUPS_HTTP_DEFAULT, &lavori, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(attivi, lavori);
        if (attivi <= 0)
            return;
        QThread::msleep(10);
    }
}

Misura misura(int volte, const std::function<void()> &passo, bool svuotaCoda = false)
{
    std::vector<double> tempi;
    for (int k = 0; k < volte; ++k) {
        const auto t0 = Orologio::now();
        passo();
        tempi.push_back(millisecondi(Orologio::now() - t0));
        if (svuotaCoda)
            attendiCodaVuota();
    }
    std::sort(tempi.begin(), tempi.end());
    return {tempi[tempi.size() / 2], tempi.front()};
}

void stampa(const char *cosa, Misura m)
{
    std::printf("%-52s median %7.3f ms   min %7.3f ms\n", cosa, m.mediana, m.minimo);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int volte = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51;

    // A pupils' sheet of 12 x 10, as printed after its preview.
    DatiScheda dati;
    Modulo1 impostazioni;
    impostazioni.ImpostaLivello(4);
    impostazioni.ImpostaCalcolo(2);
    SorgentePcg sorgente(SorgentePcg::Entropia::Nessuna);
    GeneraScheda(dati, impostazioni, sorgente, 3600.0f);
    dati.Scheda = dati.TestoDocenti;
    dati.NumEsercizi = 12;
    dati.NumOperazioni = 10;
    impostazioni.TipoScheda = 1;
    impostazioni.PiePagina = kPiePaginaAlunni;

    // The page's lines, from a recording printer.
    StampanteRegistratrice registratrice({"Courier", "Courier New"});
    if (StampaScheda(registratrice, daStampare(dati), impostazioni) != EsitoStampa::Stampata)
        return 1;
    const auto &righe = registratrice.pagine().front();

    std::string famiglia;
    for (const VoceFont &v : fontStampabili())
        if (famiglia.empty() && (v.nome == "Courier" || v.nome == "Courier New"))
            famiglia = v.famiglia;
    if (const char *scelta = std::getenv("VORTENO_BENCH_FAMIGLIA"))
        famiglia = scelta;
    if (famiglia.empty()) {
        std::fprintf(stderr, "no Courier or Courier New on this system\n");
        return 1;
    }
    std::printf("page: %zu lines in %s, %d runs each\n", righe.size(), famiglia.c_str(), volte);

    if (argc > 2) {
        QFile f(QString::fromLocal8Bit(argv[2]));
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        for (const auto &r : righe)
            f.write(QStringLiteral("%1\t%2\t%3\t%4\n")
                        .arg(r.x)
                        .arg(r.y)
                        .arg(r.punti)
                        .arg(QString::fromStdString(r.testo))
                        .toUtf8());
    }

    // A4 with the margins of a generic PDF queue.
    const FormatoPagina a4 {"iso_a4_210x297mm", 209.9, 297.04, 6.35, 12.7, 6.35, 12.7};
    auto disegna = [&](PaginaPdf &p) {
        for (const auto &r : righe)
            p.scrivi(famiglia, r.punti, r.x, r.y, r.testo);
    };
    {
        PaginaPdf riscaldamento; // font database and file loading, once per process
        disegna(riscaldamento);
        riscaldamento.chiudi(a4);
    }

    std::vector<double> disegno, chiusura;
    qsizetype byte = 0;
    const Misura tutto = misura(volte, [&] {
        const auto t0 = Orologio::now();
        PaginaPdf p;
        disegna(p);
        const auto t1 = Orologio::now();
        byte = p.chiudi(a4).size();
        disegno.push_back(millisecondi(t1 - t0));
        chiusura.push_back(millisecondi(Orologio::now() - t1));
    });
    std::sort(disegno.begin(), disegno.end());
    std::sort(chiusura.begin(), chiusura.end());
    stampa("Qt: draw 125 lines (QPdfWriter, 1440 dpi)",
           {disegno[disegno.size() / 2], disegno.front()});
    stampa("Qt: finish the PDF (font subset, compression)",
           {chiusura[chiusura.size() / 2], chiusura.front()});
    stampa("Qt: draw + finish", tutto);
    std::printf("%-52s %lld bytes\n", "Qt: PDF size", static_cast<long long>(byte));

    stampa("font list (fontconfig, metric clones)", misura(volte, [] { fontStampabili(); }));

    if (qEnvironmentVariableIsEmpty("CUPS_SERVER")) {
        std::printf("CUPS_SERVER not set: submission not measured\n");
        return 0;
    }
    const int invii = std::min(volte, 21);
    const QByteArray pdf = [&] {
        PaginaPdf p;
        disegna(p);
        return p.chiudi(a4);
    }();
    stampa("CUPS: connect and read the default destination", misura(invii, [] {
               http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                                           cupsEncryption(), 1, 5000, nullptr);
               cups_dest_t *dest = cupsGetNamedDest(http, nullptr, nullptr);
               cupsFreeDests(dest ? 1 : 0, dest);
               httpClose(http);
           }));
    stampa("CUPS: default paper (adds the printer's attributes)",
           misura(invii, [] { formatoPredefinito(); }));
    stampa("CUPS: submit the page (checks, job, document)",
           misura(
               invii,
               [&] {
                   CodaCups coda(LibreriaCups::diSistema());
                   coda.invia(
                       std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
                       "Vorteno.1 - prova di velocità");
               },
               true));
    stampa("whole print: StampaScheda on the default printer",
           misura(
               invii,
               [&] {
                   auto s = stampantePredefinita();
                   if (StampaScheda(*s, daStampare(dati), impostazioni) != EsitoStampa::Stampata)
                       std::fprintf(stderr, "print failed\n");
               },
               true));
    return 0;
}
