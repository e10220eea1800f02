// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace vorteno {

// The reason of a print that the print server did not answer, whatever it was asked.
inline constexpr const char *kMotivoServerMuto = "Il server di stampa non risponde.";

// Raised by a printer service for any failure; the printing code handles it. Besides the
// details, a failure the teacher can do something about carries its reason as a sentence in
// Italian ("La stampante «Q» è ferma."); empty where there is none to tell.
class ErroreStampa : public std::runtime_error
{
public:
    explicit ErroreStampa(const std::string &dettagli, std::string motivo = {})
        : std::runtime_error(dettagli)
        , m_motivo(std::move(motivo))
    { }
    const std::string &motivo() const { return m_motivo; }

private:
    std::string m_motivo;
};

// The printer's paper is too small for the page, even drawn somewhat smaller.
class ErroreFoglioPiccolo : public ErroreStampa
{
public:
    using ErroreStampa::ErroreStampa;
};

// The teacher cancelled the print while it waited for the print server.
class StampaAnnullata : public ErroreStampa
{
public:
    using ErroreStampa::ErroreStampa;
};

// A print that failed, or that the teacher cancelled, after its job was on the server, and the
// server did not confirm the job's cancellation: the page may still come out when the printer
// goes on.
class StampaIncerta : public ErroreStampa
{
public:
    StampaIncerta(const std::string &dettagli, std::string motivo, bool annullata)
        : ErroreStampa(dettagli, std::move(motivo))
        , m_annullata(annullata)
    { }
    bool annullata() const { return m_annullata; }

private:
    bool m_annullata;
};

} // namespace vorteno
