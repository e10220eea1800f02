// SPDX-License-Identifier: GPL-3.0-or-later
#include "AttesaServer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>
#include <QThread>

#include <exception>
#include <thread>

namespace vorteno {

namespace {

FabbricaIndicatore &fabbrica()
{
    static FabbricaIndicatore f;
    return f;
}

int g_attese = 0; // on the application's thread only

} // namespace

void impostaIndicatoreAttesa(FabbricaIndicatore nuova)
{
    fabbrica() = std::move(nuova);
}

void eseguiInDisparte(const std::function<void()> &lavoro, std::atomic<bool> &annullato)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        // No windows to keep alive: the caller may as well wait itself.
        lavoro();
        return;
    }

    QEventLoop ciclo;
    std::atomic<bool> finito {false};
    std::exception_ptr errore;
    std::thread esecutore([&] {
        try {
            lavoro();
        } catch (...) {
            errore = std::current_exception();
        }
        finito = true;
        QMetaObject::invokeMethod(&ciclo, &QEventLoop::quit, Qt::QueuedConnection);
    });
    {
        ++g_attese;
        const auto fine = qScopeGuard([] { --g_attese; });
        std::unique_ptr<IndicatoreAttesa> indicatore;
        if (fabbrica())
            indicatore = fabbrica()([&annullato] { annullato = true; });
        if (!finito)
            ciclo.exec();
    }
    // The loop outlives the thread that may still be posting its end to it.
    esecutore.join();
    if (errore)
        std::rethrow_exception(errore);
}

bool attesaInCorso()
{
    return g_attese > 0;
}

} // namespace vorteno
