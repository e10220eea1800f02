// SPDX-License-Identifier: GPL-3.0-or-later
// Time to make one sheet, per level: with the production source (fresh entropy at every seeding)
// and without the entropy, to show what the seeding costs beside the drawing itself. Beside it,
// the draw without repeats from a deck (tables, or a level's facts), and at the end how the two
// compare: a level's deck against the level draw of that level, tables against the quickest
// level draw. One read of the entropy and one of std::random_device, for the seeding's share.
#include "GeneraScheda.h"
#include "GeneraSchedaDaMazzo.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>

#include <unistd.h>

using namespace vorteno;

namespace {

template<SorgentePcg::Entropia entropia> void generaScheda(benchmark::State &stato)
{
    Modulo1 m;
    m.ImpostaLivello(static_cast<int16_t>(stato.range(0)));
    m.ImpostaCalcolo(2);
    DatiScheda d;
    SorgentePcg sorgente(entropia);
    float seme = 0;
    for (auto _ : stato) {
        GeneraScheda(d, m, sorgente, seme += 0.01f);
        benchmark::DoNotOptimize(d.TestoDocenti[12][10].data());
    }
    stato.SetLabel(m.Livello);
}

void generaDaMazzo(benchmark::State &stato, const MazzoFatti &mazzo, Ripetizioni ripetizioni)
{
    Modulo1 m;
    m.ImpostaCalcolo(2);
    DatiScheda d;
    SorgentePcg sorgente;
    float seme = 0;
    for (auto _ : stato) {
        GeneraSchedaDaMazzo(d, m, sorgente, mazzo, ripetizioni, seme += 0.01f);
        benchmark::DoNotOptimize(d.TestoDocenti[12][10].data());
    }
}

void senzaRipetizioniLivello(benchmark::State &stato)
{
    const PresetLivello &p = kLivelli[stato.range(0) - 1];
    generaDaMazzo(stato, MazzoFatti::daIntervallo(p.ProdMin, p.ProdMax), Ripetizioni::Evitate);
    stato.SetLabel(p.Livello);
}

void senzaRipetizioniTabelline(benchmark::State &stato)
{
    const auto tabelline = static_cast<MascheraTabelline>(stato.range(0));
    generaDaMazzo(stato, MazzoFatti::daTabelline(tabelline), Ripetizioni::Evitate);
    stato.SetLabel(testoTabelline(tabelline));
}

void conRipetizioniTabelline(benchmark::State &stato)
{
    const auto tabelline = static_cast<MascheraTabelline>(stato.range(0));
    generaDaMazzo(stato, MazzoFatti::daTabelline(tabelline), Ripetizioni::Ammesse);
    stato.SetLabel(testoTabelline(tabelline));
}

// One read of the system's entropy, as every fresh seeding makes it, beside std::random_device.
void entropiaDiSistema(benchmark::State &stato)
{
    for (auto _ : stato)
        benchmark::DoNotOptimize(vorteno::entropiaDiSistema());
}

void randomDevice(benchmark::State &stato)
{
    std::random_device dispositivo;
    for (auto _ : stato)
        benchmark::DoNotOptimize(dispositivo());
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
    std::map<std::string, double> tempi;
};

} // namespace

BENCHMARK(generaScheda<SorgentePcg::Entropia::Fresca>)
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(generaScheda<SorgentePcg::Entropia::Nessuna>)
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(entropiaDiSistema)->Unit(benchmark::kMicrosecond);
BENCHMARK(randomDevice)->Unit(benchmark::kMicrosecond);
BENCHMARK(senzaRipetizioniLivello)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);
// The 7 table, 6 to 9, all ten.
BENCHMARK(senzaRipetizioniTabelline)
    ->Arg(1 << 6)
    ->Arg(0b1111 << 5)
    ->Arg(kTabellineTutte)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(conRipetizioniTabelline)->Arg(0b1111 << 5)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Raccolta raccolta;
    benchmark::RunSpecifiedBenchmarks(&raccolta);
    benchmark::Shutdown();

    const auto livello = [&](int n) {
        const auto t = raccolta.tempi.find("generaScheda<SorgentePcg::Entropia::Fresca>/"
                                           + std::to_string(n));
        return t == raccolta.tempi.end() ? 0.0 : t->second;
    };
    double piuVeloce = 0;
    for (int n = 1; n <= 4; ++n)
        if (livello(n) > 0 && (piuVeloce == 0 || livello(n) < piuVeloce))
            piuVeloce = livello(n);
    if (piuVeloce == 0)
        return 0;
    std::printf("\ndeck draw / level draw (goal <= 2 without repeats):\n");
    for (const auto &[nome, tempo] : raccolta.tempi) {
        const bool diLivello = nome.starts_with("senzaRipetizioniLivello/");
        if (!diLivello && nome.find("Tabelline/") == std::string::npos)
            continue;
        const double riferimento
            = diLivello ? livello(std::stoi(nome.substr(nome.find('/') + 1))) : piuVeloce;
        if (riferimento > 0)
            std::printf("  %-36s %5.2f\n", nome.c_str(), tempo / riferimento);
    }
    return 0;
}
