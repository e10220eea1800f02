// SPDX-License-Identifier: GPL-3.0-or-later
// How long a printed page takes. Prints figures; asserts nothing.
//
//   bench_stampa RUNS LINES_FILE PDF_FILE
//
// With CUPS_SERVER set (bench/print/run.sh starts a private server): the round trip from the
// click to the job accepted by the server, as the program runs it (StampaScheda on the default
// printer), and the same split by step. Always: the page alone, from the creation of the
// document to the saved file, in VORTENO_BENCH_FAMIGLIA (default: the program's own face);
// LINES_FILE receives the page's lines so that ReportLab can draw the same page.
#include "CodaCups.h"
#include "ElencoFont.h"
#include "FabbricaStampante.h"
#include "GeneraScheda.h"
#include "LibreriaCups.h"
#include "PaginaPdf.h"
#include "SeguiLavoro.h"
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
#include <map>
#include <vector>

using namespace vorteno;
using Orologio = std::chrono::steady_clock;
using vorteno::prova::StampanteRegistratrice;

namespace {

SchedaDaStampare daStampare(const DatiScheda &d)
{
    return {d.Scheda, d.NumEsercizi, d.NumOperazioni};
}

double millisecondi(Orologio::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Jobs being filtered would compete for the processor with the next measurement.
void attendiCodaVuota()
{
    attendiLavoriSeguiti(10000);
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

// Times of several steps, measured in the same runs.
class Tempi
{
public:
    void aggiungi(const std::string &passo, double ms)
    {
        if (!m_valori.count(passo))
            m_ordine.push_back(passo);
        m_valori[passo].push_back(ms);
    }
    double mediana(const std::string &passo)
    {
        auto v = m_valori[passo];
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    }
    void stampa(const char *titolo)
    {
        std::printf("%s\n", titolo);
        for (const std::string &p : m_ordine) {
            auto v = m_valori[p];
            std::sort(v.begin(), v.end());
            std::printf("  %-50s median %7.3f ms   min %7.3f ms\n", p.c_str(), v[v.size() / 2],
                        v.front());
        }
    }

private:
    std::vector<std::string> m_ordine;
    std::map<std::string, std::vector<double>> m_valori;
};

template<typename F> double cronometra(F &&f)
{
    const auto t0 = Orologio::now();
    f();
    return millisecondi(Orologio::now() - t0);
}

struct Riga
{
    float x, y, punti;
    std::string testo;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int volte = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51;
    const char *fileRighe = argc > 2 ? argv[2] : nullptr;
    const char *filePdf = argc > 3 ? argv[3] : "/tmp/vorteno-bench-pagina.pdf";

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
    const bool conServer = !qEnvironmentVariableIsEmpty("CUPS_SERVER");

    Tempi giro;
    if (conServer) {
        // The very first print of a run: libcups loaded, fonts found, everything cold.
        giro.aggiungi("first print of the process (click -> accepted)", cronometra([&] {
                          auto s = stampantePredefinita();
                          StampaScheda(*s, daStampare(dati), impostazioni);
                      }));
        attendiCodaVuota();
    }

    // The page's lines and the program's own face.
    StampanteRegistratrice registratrice({"Courier", "Courier New"});
    if (StampaScheda(registratrice, daStampare(dati), impostazioni) != EsitoStampa::Stampata)
        return 1;
    std::vector<Riga> righe;
    for (const auto &v : registratrice.pagine().front())
        righe.push_back({v.x, v.y, v.punti, v.testo});
    std::string propria;
    for (const VoceFont &v : fontStampabili())
        if (propria.empty() && (v.nome == "Courier" || v.nome == "Courier New"))
            propria = v.famiglia;
    if (propria.empty()) {
        std::fprintf(stderr, "no Courier or Courier New on this system\n");
        return 1;
    }
    const char *scelta = std::getenv("VORTENO_BENCH_FAMIGLIA");
    const std::string famiglia = scelta && *scelta ? scelta : propria;
    if (fileRighe) {
        QFile f(QString::fromLocal8Bit(fileRighe));
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        for (const Riga &r : righe)
            f.write(QStringLiteral("%1\t%2\t%3\t%4\n")
                        .arg(r.x)
                        .arg(r.y)
                        .arg(r.punti)
                        .arg(QString::fromStdString(r.testo))
                        .toUtf8());
    }

    // The round trip, and its steps in the same runs.
    if (conServer) {
        std::printf("page: %zu lines; the program prints in %s; %d runs\n", righe.size(),
                    propria.c_str(), volte);
        for (int k = 0; k < volte; ++k) {
            giro.aggiungi("click -> accepted: StampaScheda, default printer", cronometra([&] {
                              auto s = stampantePredefinita();
                              if (StampaScheda(*s, daStampare(dati), impostazioni)
                                  != EsitoStampa::Stampata)
                                  std::fprintf(stderr, "print failed\n");
                          }));
            attendiCodaVuota();

            StampantePredefinita fonti;
            giro.aggiungi("  font check (the printable fonts)",
                          cronometra([&] { FontDellaScheda(fonti); }));
            std::unique_ptr<CodaCups> coda;
            giro.aggiungi("  set-up (connection, destination, paper)", cronometra([&] {
                              coda = std::make_unique<CodaCups>(LibreriaCups::diSistema());
                          }));
            PaginaPdf pagina;
            giro.aggiungi("  drawing (125 lines laid out)", cronometra([&] {
                              for (const Riga &r : righe)
                                  pagina.scrivi(propria, r.punti, r.x, r.y, r.testo);
                          }));
            QByteArray pdf;
            giro.aggiungi("  finish (painted into the PDF, font embedded)",
                          cronometra([&] { pdf = pagina.chiudi(coda->formato()); }));
            giro.aggiungi("  submission (job, document, confirmed end)", cronometra([&] {
                              coda->invia(std::string_view(pdf.constData(),
                                                           static_cast<std::size_t>(pdf.size())),
                                          "Vorteno.1 - prova di velocità");
                          }));
            coda.reset();
            attendiCodaVuota();
        }
        giro.stampa("round trip against the private print server:");
        double somma = 0;
        for (const char *p :
             {"  font check (the printable fonts)", "  set-up (connection, destination, paper)",
              "  drawing (125 lines laid out)", "  finish (painted into the PDF, font embedded)",
              "  submission (job, document, confirmed end)"})
            somma += giro.mediana(p);
        std::printf("  %-50s        %7.3f ms\n", "sum of the steps' medians", somma);
        std::printf("  goal: click -> accepted <= 15 ms (stretch <= 10 ms)\n");
    }

    // The page alone, from the document's creation to the saved file.
    const FormatoPagina a4 {"iso_a4_210x297mm", 209.9, 297.04, 6.35, 12.7, 6.35, 12.7};
    auto paginaSalvata = [&] {
        PaginaPdf p;
        for (const Riga &r : righe)
            p.scrivi(famiglia, r.punti, r.x, r.y, r.testo);
        const QByteArray pdf = p.chiudi(a4);
        QFile f(QString::fromLocal8Bit(filePdf));
        if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
            std::fprintf(stderr, "cannot write %s\n", filePdf);
    };
    paginaSalvata(); // the font file read once per process, as in a run of the program
    Tempi solo;
    for (int k = 0; k < volte; ++k)
        solo.aggiungi("Qt: page, creation to saved file, " + famiglia, cronometra(paginaSalvata));
    solo.stampa("the page alone:");
    std::printf("  %-50s %lld bytes\n", "Qt: PDF size",
                static_cast<long long>(QFile(QString::fromLocal8Bit(filePdf)).size()));
    return 0;
}
