// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers shared by the window tests: start the program's windows, click, wait.

#include "Finestra.h"
#include "FrmClasse.h"
#include "FrmInizio.h"
#include "FrmStampa.h"
#include "GestoreFinestre.h"
#include "MsgBox.h"
#include "frmSfondo.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace aiuti {

using namespace vorteno;

// Writes an executable shell script that leaves a file "<script>.avviato" when it runs: a
// stand-in for a program to launch.
inline QString pianta(const QString &cartella, const QString &nome)
{
    const QString percorso = cartella + '/' + nome;
    QFile script(percorso);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write("#!/bin/sh\nexec /usr/bin/touch \"$0.avviato\"\n");
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return percorso;
}

// Deletes the widgets that unloaded windows left for the event loop.
inline void eliminaRimasti()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline bool attendiAttiva(const ui::Finestra &f)
{
    return f.widget() && QTest::qWaitForWindowActive(f.widget());
}

inline void clicca(QWidget *w)
{
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QTest::mouseClick(w, Qt::LeftButton);
}

inline void voce(ui::Finestra &f, const char *nome)
{
    QAction *azione = f.voceMenu(nome);
    QVERIFY(azione);
    azione->trigger();
}

// Starts the program the way main() does and waits for the start window to be active.
inline void avvia()
{
    if (!frmSfondo::istanza().caricata())
        frmSfondo::istanza().Load();
    QVERIFY(attendiAttiva(FrmInizio::istanza()));
}

// Ends the run through the start window's exit, as a teacher would.
inline void termina()
{
    if (FrmStampa::istanza().caricata())
        FrmStampa::istanza().Unload();
    if (FrmClasse::istanza().caricata())
        FrmClasse::istanza().Unload();
    if (FrmInizio::istanza().caricata())
        FrmInizio::istanza().Unload();
    frmSfondo::istanza().Unload();
    eliminaRimasti();
}

// Collects message boxes instead of showing them.
struct Messaggi
{
    QStringList ricevuti;
    Messaggi()
    {
        ui::intercettaMessaggi([this](const QString &m) { ricevuti << m; });
    }
    ~Messaggi() { ui::intercettaMessaggi({}); }
};

} // namespace aiuti
