#include "CodaCups.h"

#include "ServizioStampante.h"

#include <cups/cups.h>

#include <cstring>

namespace vorteno {

namespace {

constexpr int kAttesaConnessioneMs = 5000;
constexpr double kCentesimiPerMm = 100.0;
constexpr const char *kStatoFermo = "5"; // IPP printer-state "stopped"

[[noreturn]] void fallisci(const std::string &cosa)
{
    const char *dettaglio = cupsLastErrorString();
    throw ErroreStampa(cosa + (dettaglio && *dettaglio ? std::string(": ") + dettaglio : ""));
}

bool riuscito(ipp_status_t stato)
{
    return stato <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

// One connection to the print server with the default destination and its capabilities.
class Destinazione
{
public:
    Destinazione()
    {
        m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              kAttesaConnessioneMs, nullptr);
        if (!m_http)
            throw ErroreStampa(std::string("il server di stampa non risponde (") + cupsServer()
                               + ")");
        m_dest = cupsGetNamedDest(m_http, nullptr, nullptr);
        if (!m_dest)
            fallisci("nessuna stampante predefinita");
        m_info = cupsCopyDestInfo(m_http, m_dest);
        if (!m_info)
            fallisci(std::string("caratteristiche della stampante ") + m_dest->name
                     + " non leggibili");
    }
    ~Destinazione()
    {
        cupsFreeDestInfo(m_info);
        cupsFreeDests(m_dest ? 1 : 0, m_dest);
        httpClose(m_http);
    }
    Destinazione(const Destinazione &) = delete;
    Destinazione &operator=(const Destinazione &) = delete;

    http_t *http() const { return m_http; }
    cups_dest_t *dest() const { return m_dest; }
    cups_dinfo_t *info() const { return m_info; }
    std::string nome() const { return m_dest->name; }

    const char *opzione(const char *nome) const
    {
        return cupsGetOption(nome, m_dest->num_options, m_dest->options);
    }

private:
    http_t *m_http = nullptr;
    cups_dest_t *m_dest = nullptr;
    cups_dinfo_t *m_info = nullptr;
};

class Opzioni
{
public:
    ~Opzioni() { cupsFreeOptions(m_numero, m_opzioni); }
    void aggiungi(const char *nome, const char *valore)
    {
        m_numero = cupsAddOption(nome, valore, m_numero, &m_opzioni);
    }
    int numero() const { return m_numero; }
    cups_option_t *opzioni() const { return m_opzioni; }

private:
    int m_numero = 0;
    cups_option_t *m_opzioni = nullptr;
};

// The user's choice of paper (lpoptions) first, then the printer's own default.
std::string nomeMedia(const Destinazione &d)
{
    if (const char *scelta = d.opzione("media"); scelta && *scelta)
        return scelta;
    if (ipp_attribute_t *predefinito = cupsFindDestDefault(d.http(), d.dest(), d.info(), "media"))
        if (const char *nome = ippGetString(predefinito, 0, nullptr))
            return nome;
    return {};
}

} // namespace

FormatoPagina formatoPredefinito()
{
    Destinazione destinazione;
    cups_size_t misura {};
    const std::string media = nomeMedia(destinazione);
    // Without a media name libcups falls back to US Letter, whatever the printer holds.
    const bool trovata = media.empty()
        ? cupsGetDestMediaDefault(destinazione.http(), destinazione.dest(), destinazione.info(),
                                  CUPS_MEDIA_FLAGS_DEFAULT, &misura)
        : cupsGetDestMediaByName(destinazione.http(), destinazione.dest(), destinazione.info(),
                                 media.c_str(), CUPS_MEDIA_FLAGS_DEFAULT, &misura);
    if (!trovata)
        fallisci("formato della carta di " + destinazione.nome() + " non leggibile");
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

int inviaDocumento(std::string_view pdf, const FormatoPagina &formato, const std::string &titolo)
{
    Destinazione destinazione;
    const std::string nome = destinazione.nome();
    const char *accetta = destinazione.opzione("printer-is-accepting-jobs");
    if (accetta && std::strcmp(accetta, "false") == 0)
        throw ErroreStampa("la stampante " + nome + " non accetta lavori");
    const char *stato = destinazione.opzione("printer-state");
    if (stato && std::strcmp(stato, kStatoFermo) == 0)
        throw ErroreStampa("la stampante " + nome + " è ferma");

    Opzioni opzioni;
    // The page is laid out at absolute positions: no fitting to the paper.
    opzioni.aggiungi("print-scaling", "none");
    if (!formato.media.empty())
        opzioni.aggiungi("media", formato.media.c_str());

    int lavoro = 0;
    if (!riuscito(cupsCreateDestJob(destinazione.http(), destinazione.dest(), destinazione.info(),
                                    &lavoro, titolo.c_str(), opzioni.numero(), opzioni.opzioni()))
        || lavoro <= 0)
        fallisci("la stampante " + nome + " non ha accettato il lavoro");

    try {
        if (cupsStartDestDocument(destinazione.http(), destinazione.dest(), destinazione.info(),
                                  lavoro, titolo.c_str(), CUPS_FORMAT_PDF, 0, nullptr, 1)
            != HTTP_STATUS_CONTINUE)
            fallisci("invio del documento a " + nome + " non riuscito");
        if (cupsWriteRequestData(destinazione.http(), pdf.data(), pdf.size())
            != HTTP_STATUS_CONTINUE) {
            cupsFinishDestDocument(destinazione.http(), destinazione.dest(), destinazione.info());
            fallisci("scrittura del documento su " + nome + " non riuscita");
        }
        if (!riuscito(cupsFinishDestDocument(destinazione.http(), destinazione.dest(),
                                             destinazione.info())))
            fallisci("la stampante " + nome + " non ha completato la ricezione");
    } catch (const ErroreStampa &) {
        // Leave nothing half-sent on the queue; a dead connection gets a fresh one.
        if (!riuscito(cupsCancelDestJob(destinazione.http(), destinazione.dest(), lavoro)))
            cupsCancelDestJob(CUPS_HTTP_DEFAULT, destinazione.dest(), lavoro);
        throw;
    }
    return lavoro;
}

} // namespace vorteno
