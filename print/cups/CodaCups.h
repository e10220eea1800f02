// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ErroreStampa.h"
#include "FormatoPagina.h"
#include "ScelteStampa.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorteno {

class LibreriaCups;

// The reasons a print fails that the teacher can act on.
inline constexpr const char *kMotivoNessunaPredefinita
    = "Nessuna stampante predefinita: sceglierne una nelle impostazioni di stampa.";
// For these, %s is the queue's name.
inline constexpr const char *kMotivoFerma = "La stampante «%s» è ferma.";
inline constexpr const char *kMotivoNonAccetta = "La stampante «%s» non accetta stampe.";
inline constexpr const char *kMotivoLavoroFermato
    = "La stampante «%s» ha fermato la stampa: il foglio non è uscito.";
std::string motivoDellaCoda(const char *motivo, const std::string &coda);

// How a job stands on the server after it was accepted.
enum class StatoLavoro {
    InCorso,    // pending or processing on a queue that runs
    Completato, // done
    Fallito,    // stopped, cancelled or aborted, or its queue stopped
};

// One print's talk with a CUPS destination (the one chosen, else the default), over one connection:
// the destination, its paper and its state are read once, then one document is submitted. Every
// request is bounded (no answer within about ten seconds, or `annullato` set, is a failure)
// and every libcups resource is owned from the moment it exists. Raises ErroreStampa on any
// failure.
class CodaCups
{
public:
    // Connects and reads the destination: the server answers, the destination exists (the
    // queue named in `scelte`, else the default), its paper can be read. Jobs are then
    // submitted on both sides of the paper when `scelte` asks for it.
    explicit CodaCups(const LibreriaCups &cups, const std::atomic<bool> *annullato = nullptr,
                      const ScelteStampa &scelte = {});
    ~CodaCups();
    CodaCups(const CodaCups &) = delete;
    CodaCups &operator=(const CodaCups &) = delete;

    // The paper of the destination: the user's choice (lpoptions), else the printer's default.
    const FormatoPagina &formato() const;
    const std::string &nome() const;

    // Submits a PDF document as one job, checking every step: the destination accepts jobs and
    // is not stopped, the job is created, the document written and its end confirmed. The page
    // is printed as drawn (no scaling) on formato(). A job already created is cancelled on
    // failure, so nothing of it is left on the queue. Returns the job's id.
    int invia(std::string_view pdf, const std::string &titolo);

    // The state of a job of this destination, asked once.
    StatoLavoro stato(int lavoro);
    // The flag that cancels the waits from now on (nullptr: none).
    void impostaAnnullo(const std::atomic<bool> *annullato);
    // Cancels a job of this destination; false when the server did not confirm it.
    bool annulla(int lavoro);

private:
    struct Dati;
    std::unique_ptr<Dati> m;
};

// The destinations of the server, the default first (stampantiDisponibili on this system).
std::vector<StampanteDisponibile> stampantiCups(const LibreriaCups &cups,
                                                std::string *motivo = nullptr);

// The paper of the default destination (a CodaCups read once).
FormatoPagina formatoPredefinito(const LibreriaCups &cups);
FormatoPagina formatoPredefinito();

} // namespace vorteno
