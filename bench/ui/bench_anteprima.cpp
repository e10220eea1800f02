// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet preview: a click of "VISUALIZZA SCHEDA ALUNNI" or "... DOCENTI" at 12 x 10 until
// its 120 labels are set, and the same followed by the window's repaint. Prints the median, 90th
// percentile and worst of many clicks; run on the offscreen platform.
#include "Controlli.h"
#include "FrmInizio.h"
#include "FrmStampa.h"
#include "frmSfondo.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace vorteno;

namespace {

using Orologio = std::chrono::steady_clock;

constexpr int kClic = 2000;
constexpr int kRiscaldamento = 50;
constexpr int kEtichette = 120;

struct Misura
{
    const char *nome;
    bool ridisegna; // also repaint the window, as the screen would after the click
};

constexpr Misura kMisure[] = {
    {"click until the 120 labels are set", false},
    {"click and repaint of the window", true},
};

void stampa(const char *nome, std::vector<double> &us)
{
    std::sort(us.begin(), us.end());
    std::printf("%-36s median %7.1f us   90%% %7.1f us   worst %7.1f us   (%zu clicks)\n", nome,
                us[us.size() / 2], us[us.size() * 9 / 10], us.back(), us.size());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    // The way a teacher gets there: the program starts, "NUMERO DA 1 A 30" opens a sheet.
    frmSfondo::istanza().Load();
    FrmInizio::istanza().pulsante("Command1")->click();
    FrmStampa &scheda = FrmStampa::istanza();
    if (!scheda.caricata()) {
        std::fprintf(stderr, "bench_anteprima: the worksheet window did not open\n");
        return 1;
    }
    // A window paints only once the platform has exposed it.
    QWindow *finestra = scheda.widget()->windowHandle();
    for (int n = 0; n < 1000 && !(finestra && finestra->isExposed()); ++n)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QAbstractButton *pulsanti[]
        = {scheda.pulsante("CmdSchedaAlunni"), scheda.pulsante("CmdSchedaDocenti")};

    for (const Misura &m : kMisure) {
        std::vector<double> us;
        us.reserve(kClic);
        for (int n = 0; n < kRiscaldamento + kClic; ++n) {
            // Pupils' and teachers' texts in turn, so every click changes every label.
            QAbstractButton *pulsante = pulsanti[n % 2];
            const auto inizio = Orologio::now();
            pulsante->click();
            if (m.ridisegna)
                scheda.widget()->repaint();
            const auto fine = Orologio::now();
            if (scheda.LblOp(kEtichette)->text().isEmpty()) {
                std::fprintf(stderr, "bench_anteprima: the preview left the labels empty\n");
                return 1;
            }
            // What the event loop would do between two clicks, outside the timing.
            QCoreApplication::processEvents();
            if (n >= kRiscaldamento)
                us.push_back(std::chrono::duration<double, std::micro>(fine - inizio).count());
        }
        stampa(m.nome, us);
    }

    scheda.Unload();
    FrmInizio::istanza().Unload();
    return 0;
}
