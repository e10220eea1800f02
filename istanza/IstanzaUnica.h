// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QSocketNotifier;

namespace vorteno::ui {

// One running program per user and display. The first start holds a lock and listens on a
// socket in the user's runtime folder; a later start finds the lock held, hands the running
// program its message (which asks it to come to the front), and ends. The lock goes with the
// process that holds it, however it ends, so a program that crashed never blocks the next start. A
// runtime folder that is not private or not writable, or a lock that is not the user's own, is
// passed over for a folder of the user's own; where no private place exists the program starts
// anyway and says, in one line, that a second start will open a second copy.
class IstanzaUnica : public QObject
{
public:
    // What the running program does when a later start calls, with that start's message.
    using Chiamata = std::function<void(const QByteArray &messaggio)>;

    // nome: the program's file name, which names its lock (the program and its guide do not
    // stop each other); nonRisponde: the line a later start writes when the running program
    // does not answer.
    IstanzaUnica(const char *nome, const char *nonRisponde, Chiamata allaChiamata,
                 QByteArray messaggio = {});
    // The same, with the folders tried in turn, each made private (0700) when missing.
    IstanzaUnica(const char *nome, const char *nonRisponde, Chiamata allaChiamata,
                 QByteArray messaggio, const std::vector<std::string> &cartelle);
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

    std::string m_nome;
    std::string m_nonRisponde;
    QByteArray m_messaggio;
    Chiamata m_allaChiamata;
    bool m_altra = false;
    std::string m_cartella;
    int m_blocco = -1;
    int m_ascolto = -1;
    std::string m_base;            // the lock's and the socket's path without the suffix
    std::vector<int> m_daTogliere; // their records for an end without this destructor
    int m_tentativiBlocco = 0;
    QSocketNotifier *m_notifica = nullptr;
    void *m_mutex = nullptr; // Windows: the lock
};

} // namespace vorteno::ui
