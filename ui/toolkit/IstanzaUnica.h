// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

namespace vorteno::ui {

// One running program per user and display. The first start holds a lock and listens on a
// socket in the user's runtime folder; a later start finds the lock held, asks the running
// program to bring its current window to the front, and ends. The lock goes with the process
// that holds it, however it ends, so a program that crashed never blocks the next start.
class IstanzaUnica : public QObject
{
public:
    IstanzaUnica();
    ~IstanzaUnica() override;
    IstanzaUnica(const IstanzaUnica &) = delete;
    IstanzaUnica &operator=(const IstanzaUnica &) = delete;

    // True when another program of this user runs on this display and was asked to come to
    // the front: this one is to end. False when this is the first (or when the folder for the
    // lock cannot be used, and then every start runs on its own).
    bool giaInEsecuzione() const { return m_altra; }

private:
    void richiesta();

    bool m_altra = false;
    int m_blocco = -1;
    int m_ascolto = -1;
    QSocketNotifier *m_notifica = nullptr;
};

} // namespace vorteno::ui
