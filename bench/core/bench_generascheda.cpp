// SPDX-License-Identifier: GPL-3.0-or-later
// Time to make one sheet, per level: with the production source (fresh entropy at every seeding)
// and without the entropy, to show what the seeding costs beside the drawing itself.
#include "GeneraScheda.h"

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK(generaScheda<SorgentePcg::Entropia::Fresca>)
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(generaScheda<SorgentePcg::Entropia::Nessuna>)
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
