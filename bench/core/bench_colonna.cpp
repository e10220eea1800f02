// SPDX-License-Identifier: GPL-3.0-or-later
// Time to draw the operations of one column sheet (12 of them), for every recipe the draw of
// sheets made now takes, and for the first draw's recipes beside it; at the end each time as a
// ratio to the anchor, the "con" recipe of the same digits in today's draw, and the slowest
// "senza" against its goal of 20 us. The pairs a recipe's shape draws from are enumerated once,
// the first time it is asked for: that first call is timed apart, before the runs.
#include "GeneraColonna.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include <unistd.h>

using namespace vorteno;

namespace {

RicettaColonna ricetta(CifreColonna cifre, RiportiColonna riporti, bool zero)
{
    RicettaColonna c;
    c.cifre = cifre;
    c.riporti = riporti;
    c.zeroNelMoltiplicatore = zero;
    c.perScheda = 12;
    return c;
}

constexpr RiportiColonna kRiporti[]
    = {RiportiColonna::Senza, RiportiColonna::Con, RiportiColonna::Misti, RiportiColonna::Somma};

std::string nomeRicetta(const RicettaColonna &c)
{
    std::string nome;
    for (const VoceCifre &v : kVociCifre)
        if (v.cifre == c.cifre)
            nome = v.opzione;
    const char *riporti[] = {"senza", "con", "misti", "somma"};
    nome += std::string(" ") + riporti[static_cast<int>(c.riporti)];
    if (c.zeroNelMoltiplicatore)
        nome += " zero";
    return nome;
}

template<bool prima> void colonna(benchmark::State &stato, RicettaColonna c)
{
    SorgentePcg sorgente(SorgentePcg::Entropia::Nessuna);
    float seme = 0;
    for (auto _ : stato) {
        sorgente.semina(seme += 0.01f);
        const auto ops = prima ? generaColonnaPrima(sorgente, c) : generaColonna(sorgente, c);
        benchmark::DoNotOptimize(ops.data());
    }
}

// Keeps each run's time per sheet beside printing it as usual.
class Raccolta final : public benchmark::ConsoleReporter
{
public:
    Raccolta()
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular)
    { }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration)
                tempi[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> tempi; // microseconds
};

} // namespace

int main(int argc, char **argv)
{
    std::printf("first sheet of each shape, the pairs enumerated with it:\n");
    for (const VoceCifre &v : kVociCifre)
        for (const bool zero : {false, true}) {
            const RicettaColonna c = ricetta(v.cifre, RiportiColonna::Con, zero);
            if (motivoRicettaColonna(c) != nullptr)
                continue;
            SorgentePcg sorgente(SorgentePcg::Entropia::Nessuna);
            const auto inizio = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(generaColonna(sorgente, c).data());
            const std::chrono::duration<double, std::milli> ms
                = std::chrono::steady_clock::now() - inizio;
            std::printf("  %-12s %8.2f ms\n", nomeRicetta(c).c_str(), ms.count());
        }
    std::printf("\n");

    for (const VoceCifre &v : kVociCifre)
        for (const RiportiColonna r : kRiporti)
            for (const bool zero : {false, true}) {
                const RicettaColonna c = ricetta(v.cifre, r, zero);
                if (motivoRicettaColonna(c) != nullptr)
                    continue;
                benchmark::RegisterBenchmark(("ora/" + nomeRicetta(c)).c_str(), colonna<false>, c)
                    ->Unit(benchmark::kMicrosecond);
                if (!zero && r != RiportiColonna::Somma)
                    benchmark::RegisterBenchmark(("prima/" + nomeRicetta(c)).c_str(), colonna<true>,
                                                 c)
                        ->Unit(benchmark::kMicrosecond);
            }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Raccolta raccolta;
    benchmark::RunSpecifiedBenchmarks(&raccolta);
    benchmark::Shutdown();

    std::printf("\ntime per sheet / the same digits' \"con\" now:\n");
    double senzaPiuLento = 0;
    std::string quale;
    for (const auto &[nome, tempo] : raccolta.tempi) {
        const std::size_t barra = nome.find('/');
        const std::string resto = nome.substr(barra + 1);
        const std::string cifre = resto.substr(0, resto.find(' '));
        const auto ancora = raccolta.tempi.find("ora/" + cifre + " con");
        if (ancora == raccolta.tempi.end() || ancora->second <= 0)
            continue;
        std::printf("  %-24s %8.2f us %8.2f\n", nome.c_str(), tempo, tempo / ancora->second);
        if (nome.starts_with("ora/") && resto.find(" senza") != std::string::npos
            && tempo > senzaPiuLento) {
            senzaPiuLento = tempo;
            quale = nome;
        }
    }
    if (senzaPiuLento > 0)
        std::printf("\nslowest \"senza\" now: %s, %.2f us a sheet (goal <= 20 us: %.2f of it)\n",
                    quale.c_str(), senzaPiuLento, senzaPiuLento / 20.0);
    return 0;
}
