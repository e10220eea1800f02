// SPDX-License-Identifier: GPL-3.0-or-later
// The guide's first search and its page switches, in a fresh process (the first search is cold
// only once a process):
//   bench_guida libreria   one word looked for in every section, the first time
//   bench_guida finestra   the same word typed into a shown guide a moment after it shows
//                          (the first section found is shown and its words marked), then
//                          every section shown twice (the first time and again)
// Prints key=value figures in milliseconds; run it through bench/ui/run.sh.
#include "FrmGuida.h"
#include "Sezioni.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr const char16_t *kParola = u"tabell";
constexpr qint64 kPausa = 300; // ms

double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    using namespace vorteno::guida;
    if (argc > 1 && std::strcmp(argv[1], "libreria") == 0) {
        QElapsedTimer t;
        t.start();
        int trovate = 0;
        for (const Sezione &s : sezioni())
            trovate += contiene(s, kParola) ? 1 : 0;
        std::printf("ricerca_libreria_ms=%.3f sezioni=%d\n", ms(t), trovate);
        return 0;
    }
    FrmGuida guida;
    guida.show();
    // A person types a moment after the window shows; what the guide does by then is done.
    QElapsedTimer attesa;
    attesa.start();
    while (attesa.elapsed() < kPausa)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QElapsedTimer t;
    t.start();
    guida.txtCerca()->setText(QString::fromUtf16(kParola));
    const double ricerca = ms(t);
    guida.txtCerca()->clear();
    QListWidget *elenco = guida.lstSezioni();
    std::vector<double> prima, dopo;
    for (std::vector<double> *volte : {&prima, &dopo}) {
        for (int riga = 0; riga < elenco->count(); ++riga) {
            t.restart();
            elenco->setCurrentRow((riga + 1) % elenco->count());
            guida.repaint();
            volte->push_back(ms(t));
        }
    }
    std::printf("ricerca_finestra_ms=%.3f cambio_primo_ms=%.3f cambio_di_nuovo_ms=%.3f\n", ricerca,
                mediana(prima), mediana(dopo));
    return 0;
}
