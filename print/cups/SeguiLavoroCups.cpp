// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeguiLavoroCups.h"

#include "AttesaServer.h"
#include "CodaCups.h"
#include "ErroreStampa.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace vorteno {

namespace {

using Orologio = std::chrono::steady_clock;

// Long enough for a queue to take the job and open its device, short enough to be read as the
// answer to the click.
constexpr auto kDurataSeguito = std::chrono::seconds(4);
constexpr auto kPassoSeguito = std::chrono::milliseconds(50);
constexpr int kPassoConsegnaMs = 50;

struct Seguito
{
    std::thread filo;
    std::atomic<bool> finito {false};
    LavoroFallito fallito; // written before finito; no reason for a job that did not fail
};

class Registro
{
public:
    ~Registro()
    {
        // At the end of the run nobody is left to be told: stop following at once.
        m_basta = true;
        for (Seguito &s : m_seguiti)
            s.filo.join();
    }

    void aggiungi(std::unique_ptr<CodaCups> coda, int lavoro)
    {
        std::lock_guard blocco(m_mutex);
        Seguito &s = m_seguiti.emplace_back();
        coda->impostaAnnullo(&m_basta);
        s.filo = std::thread([this, &s, coda = std::move(coda), lavoro] {
            segui(*coda, lavoro, s.fallito);
            s.finito = true;
        });
        avviaConsegna();
    }

    // Joins the followers that ended and reports their failures; true when none is left.
    bool consegna()
    {
        std::vector<LavoroFallito> falliti;
        bool vuoto = false;
        {
            std::lock_guard blocco(m_mutex);
            for (auto it = m_seguiti.begin(); it != m_seguiti.end();) {
                if (!it->finito) {
                    ++it;
                    continue;
                }
                it->filo.join();
                if (!it->fallito.motivo.empty())
                    falliti.push_back(std::move(it->fallito));
                it = m_seguiti.erase(it);
            }
            vuoto = m_seguiti.empty();
        }
        for (const LavoroFallito &f : falliti)
            if (m_avviso)
                m_avviso(f);
        return vuoto;
    }

    std::function<void(const LavoroFallito &)> m_avviso;

private:
    // Sets the failure of a job that failed; nothing for one that printed or is still under
    // way.
    void segui(CodaCups &coda, int lavoro, LavoroFallito &esito)
    {
        const auto fine = Orologio::now() + kDurataSeguito;
        try {
            while (!m_basta && Orologio::now() < fine) {
                switch (coda.stato(lavoro)) {
                case StatoLavoro::Completato:
                    return;
                case StatoLavoro::Fallito:
                    // Nothing of it may come out later, when the queue is started again.
                    coda.impostaAnnullo(nullptr);
                    coda.annulla(lavoro);
                    esito.motivo = motivoDellaCoda(kMotivoLavoroFermato, coda.nome());
                    return;
                case StatoLavoro::InCorso:
                    break;
                }
                std::this_thread::sleep_for(kPassoSeguito);
            }
        } catch (const ErroreStampa &e) {
            // A server that stops answering now leaves the job's fate unknown, and the print
            // may not be told as done: the job is cancelled as any failed print's is (the next
            // print cancels it where the server does not confirm), and where that is not
            // confirmed the teacher hears that the page may still come out. Any other failure
            // to read the state cannot tell more: the job was accepted.
            if (m_basta || e.motivo() != kMotivoServerMuto)
                return;
            coda.impostaAnnullo(nullptr);
            esito.forseInUscita = !coda.annulla(lavoro);
            esito.motivo = kMotivoServerMuto;
        }
    }

    // On the application's thread a timer hands the outcomes over while jobs are followed.
    void avviaConsegna()
    {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app || QThread::currentThread() != app->thread())
            return;
        if (!m_timer) {
            m_timer = new QTimer(app);
            m_timer->setInterval(kPassoConsegnaMs);
            QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] {
                // A message now would wait for input that the print's wait holds back.
                if (attesaInCorso())
                    return;
                if (consegna())
                    m_timer->stop();
            });
        }
        if (!m_timer->isActive())
            m_timer->start();
    }

    std::mutex m_mutex;
    std::list<Seguito> m_seguiti; // stable addresses for the threads
    std::atomic<bool> m_basta {false};
    QPointer<QTimer> m_timer;
};

Registro &registro()
{
    static Registro r;
    return r;
}

} // namespace

void seguiLavoro(std::unique_ptr<CodaCups> coda, int lavoro)
{
    registro().aggiungi(std::move(coda), lavoro);
}

void impostaAvvisoLavoroFallito(std::function<void(const LavoroFallito &)> avviso)
{
    registro().m_avviso = std::move(avviso);
}

bool attendiLavoriSeguiti(int ms)
{
    const auto fine = Orologio::now() + std::chrono::milliseconds(ms);
    while (!registro().consegna()) {
        if (Orologio::now() >= fine)
            return false;
        std::this_thread::sleep_for(kPassoSeguito);
    }
    return true;
}

} // namespace vorteno
