// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <string>
#include <vector>

class QSocketNotifier;

namespace vorteno::ui {

// One running program per user and display. The first start holds a lock and listens on a
// socket in the user's runtime folder; a later start finds the lock held, asks the running
// program to bring its current window to the front, and ends. The lock goes with the process
// that holds it, however it ends, so a program that crashed never blocks the next start.
// A runtime folder that is not private or not writable, or a lock that is not the user's own,
// is passed over for a folder of the user's own; where no private place exists the program
// starts anyway and says, in one line, that a second start will open a second copy.
class IstanzaUnica : public QObject
{
public:
    IstanzaUnica();
    // The folders tried in turn, each made private (0700) when missing.
    explicit IstanzaUnica(const std::vector<std::string> &cartelle);
    ~IstanzaUnica() override;
    IstanzaUnica(const IstanzaUnica &) = delete;
    IstanzaUnica &operator=(const IstanzaUnica &) = delete;

    // True when another program of this user runs on this display and was asked to come to
    // the front: this one is to end. False when this is the first (or when the folder for the
    // lock cannot be used, and then every start runs on its own).
    bool giaInEsecuzione() const { return m_altra; }
    // Where the lock is held (empty without one): the folder that every start of the user
    // reaches first.
    const std::string &cartella() const { return m_cartella; }

private:
    void richiesta();

    bool usa(const std::string &cartella);

    bool m_altra = false;
    std::string m_cartella;
    int m_blocco = -1;
    int m_ascolto = -1;
    QSocketNotifier *m_notifica = nullptr;
};

} // namespace vorteno::ui
