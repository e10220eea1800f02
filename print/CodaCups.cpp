// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodaCups.h"

#include "ErroreStampa.h"
#include "LibreriaCups.h"

#include <cstring>

namespace vorteno {

namespace {

// Asks the default CUPS destination for its paper and sends it a PDF as one job. Each request
// opens its own Destinazione, which keeps the connection, the destination and its capabilities
// together until the request returns or throws. The FormatoPagina given by formatoPredefinito can
// be handed on to inviaDocumento, which sends its media name back as a job option. Failures leave
// as ErroreStampa, many with the reason libcups gives.
constexpr int kAttesaConnessioneMs = 5000;
// libcups measures media in hundredths of a millimetre: a width of 21000 is 210 mm.
constexpr double kCentesimiPerMm = 100.0;
constexpr const char *kStatoFermo = "5"; // IPP printer-state "stopped"

// libcups keeps only its latest error, so the text added belongs to the most recent call; without
// one, cosa stands alone.
[[noreturn]] void fallisci(const LibreriaCups &cups, const std::string &cosa)
{
    const char *dettaglio = cups.cupsLastErrorString();
    throw ErroreStampa(cosa + (dettaglio && *dettaglio ? std::string(": ") + dettaglio : ""));
}

// IPP success is a range of low codes, so a job accepted with some attributes ignored or
// substituted counts as done.
bool riuscito(ipp_status_t stato)
{
    return stato <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

// One connection to the print server with the default destination and its capabilities.
class Destinazione
{
public:
    explicit Destinazione(const LibreriaCups &cups)
        : m_cups(cups)
    {
        // AF_UNSPEC admits both IPv4 and IPv6; the 1 makes the connection blocking, and the
        // attempt is given up after five seconds.
        m_http = m_cups.httpConnect2(m_cups.cupsServer(), m_cups.ippPort(), nullptr, AF_UNSPEC,
                                     m_cups.cupsEncryption(), 1, kAttesaConnessioneMs, nullptr);
        if (!m_http)
            throw ErroreStampa(std::string("il server di stampa non risponde (")
                               + m_cups.cupsServer() + ")");
        // A null name asks for the default destination, which comes with the options the user
        // saved for it; nomeMedia relies on these.
        m_dest = m_cups.cupsGetNamedDest(m_http, nullptr, nullptr);
        if (!m_dest)
            fallisci(m_cups, "nessuna stampante predefinita");
        m_info = m_cups.cupsCopyDestInfo(m_http, m_dest);
        if (!m_info)
            fallisci(m_cups,
                     std::string("caratteristiche della stampante ") + m_dest->name
                         + " non leggibili");
    }
    ~Destinazione()
    {
        m_cups.cupsFreeDestInfo(m_info);
        m_cups.cupsFreeDests(m_dest ? 1 : 0, m_dest);
        m_cups.httpClose(m_http);
    }
    // A copy would release the same three handles twice.
    Destinazione(const Destinazione &) = delete;
    Destinazione &operator=(const Destinazione &) = delete;

    http_t *http() const { return m_http; }
    cups_dest_t *dest() const { return m_dest; }
    cups_dinfo_t *info() const { return m_info; }
    std::string nome() const { return m_dest->name; }

    // Null when the destination has no such option; the text belongs to m_dest and lasts only as
    // long as this object.
    const char *opzione(const char *nome) const
    {
        return m_cups.cupsGetOption(nome, m_dest->num_options, m_dest->options);
    }

    const LibreriaCups &cups() const { return m_cups; }

private:
    const LibreriaCups &m_cups;
    http_t *m_http = nullptr;
    cups_dest_t *m_dest = nullptr;
    cups_dinfo_t *m_info = nullptr;
};

class Opzioni
{
public:
    explicit Opzioni(const LibreriaCups &cups)
        : m_cups(cups)
    { }
    ~Opzioni() { m_cups.cupsFreeOptions(m_numero, m_opzioni); }
    void aggiungi(const char *nome, const char *valore)
    {
        // Adding can move the array, and a name already present is replaced rather than added, so
        // both the count and the pointer are taken back.
        m_numero = m_cups.cupsAddOption(nome, valore, m_numero, &m_opzioni);
    }
    int numero() const { return m_numero; }
    cups_option_t *opzioni() const { return m_opzioni; }

private:
    const LibreriaCups &m_cups;
    int m_numero = 0;
    cups_option_t *m_opzioni = nullptr;
};

// The user's choice of paper (lpoptions) first, then the printer's own default.
std::string nomeMedia(const Destinazione &d)
{
    const LibreriaCups &cups = d.cups();
    if (const char *scelta = d.opzione("media"); scelta && *scelta)
        return scelta;
    // The attribute belongs to the destination's info, so it is not released here.
    if (ipp_attribute_t *predefinito
        = cups.cupsFindDestDefault(d.http(), d.dest(), d.info(), "media"))
        if (const char *nome = cups.ippGetString(predefinito, 0, nullptr))
            return nome;
    // Empty makes formatoPredefinito ask for the default medium instead of a named one.
    return {};
}

} // namespace

FormatoPagina formatoPredefinito(const LibreriaCups &cups)
{
    Destinazione destinazione(cups);
    cups_size_t misura {};
    const std::string media = nomeMedia(destinazione);
    // Without a media name libcups falls back to US Letter, whatever the printer holds.
    const bool trovata = media.empty()
        ? cups.cupsGetDestMediaDefault(destinazione.http(), destinazione.dest(),
                                       destinazione.info(), CUPS_MEDIA_FLAGS_DEFAULT, &misura)
        : cups.cupsGetDestMediaByName(destinazione.http(), destinazione.dest(), destinazione.info(),
                                      media.c_str(), CUPS_MEDIA_FLAGS_DEFAULT, &misura);
    if (!trovata)
        fallisci(cups, "formato della carta di " + destinazione.nome() + " non leggibile");
    if (misura.width <= 0 || misura.length <= 0)
        throw ErroreStampa("formato della carta di " + destinazione.nome() + " non valido");

    FormatoPagina formato;
    formato.media = misura.media;
    formato.larghezzaMm = misura.width / kCentesimiPerMm;
    formato.altezzaMm = misura.length / kCentesimiPerMm;
    formato.sinistraMm = misura.left / kCentesimiPerMm;
    formato.altoMm = misura.top / kCentesimiPerMm;
    formato.destraMm = misura.right / kCentesimiPerMm;
    formato.bassoMm = misura.bottom / kCentesimiPerMm;
    return formato;
}

int inviaDocumento(const LibreriaCups &cups, std::string_view pdf, const FormatoPagina &formato,
                   const std::string &titolo)
{
    Destinazione destinazione(cups);
    const std::string nome = destinazione.nome();
    // Only an explicit "false" refuses the job: a destination that does not report the option is
    // tried anyway. The state below is treated likewise.
    const char *accetta = destinazione.opzione("printer-is-accepting-jobs");
    if (accetta && std::strcmp(accetta, "false") == 0)
        throw ErroreStampa("la stampante " + nome + " non accetta lavori");
    const char *stato = destinazione.opzione("printer-state");
    if (stato && std::strcmp(stato, kStatoFermo) == 0)
        throw ErroreStampa("la stampante " + nome + " è ferma");

    Opzioni opzioni(cups);
    // The page is laid out at absolute positions: no fitting to the paper.
    opzioni.aggiungi("print-scaling", "none");
    // With no name the option is left out rather than sent empty.
    if (!formato.media.empty())
        opzioni.aggiungi("media", formato.media.c_str());

    // A good status is not enough: the later calls name the job by this id, so it must be positive
    // too.
    int lavoro = 0;
    if (!riuscito(cups.cupsCreateDestJob(destinazione.http(), destinazione.dest(),
                                         destinazione.info(), &lavoro, titolo.c_str(),
                                         opzioni.numero(), opzioni.opzioni()))
        || lavoro <= 0)
        fallisci(cups, "la stampante " + nome + " non ha accettato il lavoro");

    // From here the job exists on the server, so a failure has to pass through the catch below,
    // which cancels it.
    try {
        // HTTP_STATUS_CONTINUE means the server is ready for the data; the final 1 marks this as
        // the job's last document.
        if (cups.cupsStartDestDocument(destinazione.http(), destinazione.dest(),
                                       destinazione.info(), lavoro, titolo.c_str(), CUPS_FORMAT_PDF,
                                       0, nullptr, 1)
            != HTTP_STATUS_CONTINUE)
            fallisci(cups, "invio del documento a " + nome + " non riuscito");
        if (cups.cupsWriteRequestData(destinazione.http(), pdf.data(), pdf.size())
            != HTTP_STATUS_CONTINUE) {
            cups.cupsFinishDestDocument(destinazione.http(), destinazione.dest(),
                                        destinazione.info());
            fallisci(cups, "scrittura del documento su " + nome + " non riuscita");
        }
        // A good write only says that the bytes were sent; the server's answer on the document is
        // read here.
        if (!riuscito(cups.cupsFinishDestDocument(destinazione.http(), destinazione.dest(),
                                                  destinazione.info())))
            fallisci(cups, "la stampante " + nome + " non ha completato la ricezione");
    } catch (const ErroreStampa &) {
        // Leave nothing half-sent on the queue; a dead connection gets a fresh one.
        if (!riuscito(cups.cupsCancelDestJob(destinazione.http(), destinazione.dest(), lavoro)))
            cups.cupsCancelDestJob(CUPS_HTTP_DEFAULT, destinazione.dest(), lavoro);
        // The message was built before the cancellation, so the caller still gets the first
        // failure, whatever the cancelling did.
        throw;
    }
    return lavoro;
}

FormatoPagina formatoPredefinito()
{
    return formatoPredefinito(LibreriaCups::diSistema());
}

int inviaDocumento(std::string_view pdf, const FormatoPagina &formato, const std::string &titolo)
{
    return inviaDocumento(LibreriaCups::diSistema(), pdf, formato, titolo);
}

} // namespace vorteno
