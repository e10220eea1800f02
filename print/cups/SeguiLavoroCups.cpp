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
    std::string motivo; // the failure's, written before finito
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
            s.motivo = segui(*coda, lavoro);
            s.finito = true;
        });
        avviaConsegna();
    }

    // Joins the followers that ended and reports their failures; true when none is left.
    bool consegna()
    {
        std::vector<std::string> falliti;
        bool vuoto = false;
        {
            std::lock_guard blocco(m_mutex);
            for (auto it = m_seguiti.begin(); it != m_seguiti.end();) {
                if (!it->finito) {
                    ++it;
                    continue;
                }
                it->filo.join();
                if (!it->motivo.empty())
                    falliti.push_back(it->motivo);
                it = m_seguiti.erase(it);
            }
            vuoto = m_seguiti.empty();
        }
        for (const std::string &motivo : falliti)
            if (m_avviso)
                m_avviso(motivo);
        return vuoto;
    }

    std::function<void(const std::string &)> m_avviso;

private:
    // The reason of a job that failed; empty for one that printed or is still under way.
    std::string segui(CodaCups &coda, int lavoro)
    {
        const auto fine = Orologio::now() + kDurataSeguito;
        try {
            while (!m_basta && Orologio::now() < fine) {
                switch (coda.stato(lavoro)) {
                case StatoLavoro::Completato:
                    return {};
                case StatoLavoro::Fallito:
                    // Nothing of it may come out later, when the queue is started again.
                    coda.impostaAnnullo(nullptr);
                    coda.annulla(lavoro);
                    return motivoDellaCoda(kMotivoLavoroFermato, coda.nome());
                case StatoLavoro::InCorso:
                    break;
                }
                std::this_thread::sleep_for(kPassoSeguito);
            }
        } catch (const ErroreStampa &) {
            // A server that stops answering now cannot tell more: the job was accepted.
        }
        return {};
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

void impostaAvvisoLavoroFallito(std::function<void(const std::string &)> avviso)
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
