// SPDX-License-Identifier: GPL-3.0-or-later
#include "GestoreFinestre.h"

#include "Finestra.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace vorteno::ui {

GestoreFinestre &GestoreFinestre::istanza()
{
    // Owned by the application object, so it never outlives the windowing system.
    static QPointer<GestoreFinestre> gestore;
    if (!gestore)
        gestore = new GestoreFinestre(QCoreApplication::instance());
    return *gestore;
}

GestoreFinestre::GestoreFinestre(QObject *genitore)
    : QObject(genitore)
{
    // The backdrop is a window like the others; the run ends when no window is loaded.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &GestoreFinestre::focusCambiato);
}

QWidget *GestoreFinestre::widgetAttivo() const
{
    if (m_attiva && m_attiva->visibile())
        return m_attiva->widget();
    return nullptr;
}

QWidget *GestoreFinestre::widgetSfondo() const
{
    for (Finestra *f : m_caricate) {
        if (f->descrizione().stile == StileFinestra::Sfondo)
            return f->widget();
    }
    return nullptr;
}

void GestoreFinestre::caricata(Finestra *finestra)
{
    m_caricate.push_back(finestra);
}

void GestoreFinestre::scaricata(Finestra *finestra)
{
    std::erase(m_caricate, finestra);
    if (m_attiva == finestra)
        m_attiva = nullptr;
    if (m_caricate.empty()) {
        emit esecuzioneFinita();
        // exit() rather than quit(): quit() would send every window a close event. Outside an
        // event loop there is no run to leave.
        if (QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::exit(0);
    }
}

void GestoreFinestre::attivata(Finestra *finestra)
{
    if (finestra == m_attiva)
        return;
    Finestra *precedente = m_attiva;
    m_attiva = finestra;
    if (precedente && precedente->caricata())
        precedente->lancia({}, Evento::Deactivate);
    if (m_attiva == finestra)
        finestra->lancia({}, Evento::GotFocus);
}

void GestoreFinestre::focusCambiato(QWindow *finestraConFocus)
{
    if (!finestraConFocus)
        return; // another program, or nothing, has the focus
    const auto trovata = std::find_if(m_caricate.begin(), m_caricate.end(), [&](Finestra *f) {
        return f->visibile() && f->widget()->windowHandle() == finestraConFocus;
    });
    if (trovata == m_caricate.end())
        return; // a message box, a pop-up, or a window already on its way out
    Finestra *finestra = *trovata;
    if (!finestra->abilitata()) {
        // Some window managers focus a disabled window on a click: hand the focus back.
        if (QWidget *attivo = widgetAttivo(); attivo && m_attiva != finestra)
            attivo->activateWindow();
        return;
    }
    attivata(finestra);
}

void GestoreFinestre::portaInPrimoPiano()
{
    Finestra *corrente = m_attiva && m_attiva->visibile() ? m_attiva : nullptr;
    for (auto it = m_caricate.rbegin(); !corrente && it != m_caricate.rend(); ++it) {
        if ((*it)->visibile() && (*it)->abilitata())
            corrente = *it;
    }
    if (!corrente)
        return;
    // A minimised window is still visible to Qt: Show alone would raise it behind its icon.
    QWidget *w = corrente->widget();
    if (w->windowState() & Qt::WindowMinimized)
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    corrente->Show();
}

void GestoreFinestre::rilasciaTutte()
{
    const std::vector<Finestra *> caricate = std::exchange(m_caricate, {});
    m_attiva = nullptr;
    for (Finestra *finestra : caricate)
        finestra->rilascia();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GestoreFinestre::terminaSubito(int codice)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(codice);
}

} // namespace vorteno::ui
