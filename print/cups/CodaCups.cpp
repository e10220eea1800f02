// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodaCups.h"

#include "ErroreStampa.h"
#include "LibreriaCups.h"
#include "NomiCarta.h"

#include <array>
#include <chrono>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace vorteno {

namespace {

using Orologio = std::chrono::steady_clock;

constexpr int kAttesaConnessioneMs = 5000;
constexpr int kAttesaConnessioneAnnulloMs = 2000;
// A server that says nothing for this long is taken for stalled.
constexpr auto kAttesaRisposta = std::chrono::seconds(10);
// Cancelling a failed job waits less: the teacher is waiting for the message.
constexpr auto kAttesaAnnullo = std::chrono::seconds(2);
// How often a silent wait looks at the deadline and at a cancellation.
constexpr double kPassoAttesaS = 0.1;
constexpr double kCentesimiPerMm = 100.0;

// What is read of the destination: its paper and the state the submission checks.
constexpr std::array<const char *, 4> kAttributi
    = {"media-col-default", "media-default", "printer-is-accepting-jobs", "printer-state"};

[[noreturn]] void fallisci(const LibreriaCups &cups, const std::string &cosa,
                           std::string motivo = {})
{
    const char *dettaglio = cups.cupsLastErrorString();
    // A server that could not be reached, or dropped the connection, is one that does not
    // answer, whatever was being asked.
    if (motivo.empty() && cups.cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        motivo = kMotivoServerMuto;
    throw ErroreStampa(cosa + (dettaglio && *dettaglio ? std::string(": ") + dettaglio : ""),
                       std::move(motivo));
}

bool riuscito(ipp_status_t stato)
{
    return stato <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

struct ChiudiHttp
{
    const LibreriaCups *cups;
    void operator()(http_t *http) const { cups->httpClose(http); }
};
struct LiberaDest
{
    const LibreriaCups *cups;
    void operator()(cups_dest_t *dest) const { cups->cupsFreeDests(1, dest); }
};
struct LiberaInfo
{
    const LibreriaCups *cups;
    void operator()(cups_dinfo_t *info) const { cups->cupsFreeDestInfo(info); }
};
struct LiberaIpp
{
    const LibreriaCups *cups;
    void operator()(ipp_t *ipp) const { cups->ippDelete(ipp); }
};
using Http = std::unique_ptr<http_t, ChiudiHttp>;
using Dest = std::unique_ptr<cups_dest_t, LiberaDest>;
using Info = std::unique_ptr<cups_dinfo_t, LiberaInfo>;
using Ipp = std::unique_ptr<ipp_t, LiberaIpp>;

class Opzioni
{
public:
    explicit Opzioni(const LibreriaCups &cups)
        : m_cups(cups)
    { }
    ~Opzioni() { m_cups.cupsFreeOptions(m_numero, m_opzioni); }
    Opzioni(const Opzioni &) = delete;
    Opzioni &operator=(const Opzioni &) = delete;
    void aggiungi(const char *nome, const char *valore)
    {
        m_numero = m_cups.cupsAddOption(nome, valore, m_numero, &m_opzioni);
    }
    int numero() const { return m_numero; }
    cups_option_t *opzioni() const { return m_opzioni; }

private:
    const LibreriaCups &m_cups;
    int m_numero = 0;
    cups_option_t *m_opzioni = nullptr;
};

// The deadline of the request in progress; libcups asks it at every silent pause.
struct Scadenza
{
    Orologio::time_point limite;
    const std::atomic<bool> *annullato = nullptr;
    bool annullabile = true; // false while a failed job is being cancelled

    void rinnova(Orologio::duration durata = kAttesaRisposta, bool perAnnullo = false)
    {
        limite = Orologio::now() + durata;
        annullabile = !perAnnullo;
    }
    bool scaduta() const
    {
        return (annullabile && annullato && annullato->load()) || Orologio::now() >= limite;
    }
};

int continuaAttesa(http_t *, void *dati)
{
    return static_cast<const Scadenza *>(dati)->scaduta() ? 0 : 1;
}

// Jobs whose cancellation the server never confirmed (it stalled): the next print cancels them
// first, so none of them comes out late.
struct LavoroDaAnnullare
{
    std::string server;
    std::string coda;
    int lavoro;
};
std::mutex g_mutexDaAnnullare;
std::vector<LavoroDaAnnullare> g_daAnnullare;

FormatoPagina formatoDaMisura(const cups_size_t &misura)
{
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

} // namespace

struct CodaCups::Dati
{
    const LibreriaCups &cups;
    Scadenza scadenza;
    std::string server;
    Http http;
    Dest dest;
    Info info;
    std::string nome;
    std::string uri;
    FormatoPagina formato;
    bool accetta = true;
    bool ferma = false;
    bool fronteRetro = false;

    Dati(const LibreriaCups &c, const std::atomic<bool> *annullato)
        : cups(c)
        , http(nullptr, {&c})
        , dest(nullptr, {&c})
        , info(nullptr, {&c})
    {
        scadenza.annullato = annullato;
    }

    Http connetti(bool perAnnullo = false)
    {
        if (perAnnullo)
            scadenza.rinnova(kAttesaAnnullo, true);
        else
            scadenza.rinnova();
        Http h(cups.httpConnect2(
                   server.c_str(), cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1,
                   perAnnullo ? kAttesaConnessioneAnnulloMs : kAttesaConnessioneMs, nullptr),
               {&cups});
        if (h)
            cups.httpSetTimeout(h.get(), kPassoAttesaS, continuaAttesa, &scadenza);
        return h;
    }

    // One request on the connection, its answer owned; nullptr when it failed.
    Ipp richiedi(http_t *h, ipp_t *richiesta)
    {
        scadenza.rinnova();
        Ipp risposta(cups.cupsDoRequest(h, richiesta, "/"), {&cups});
        if (risposta && !riuscito(cups.cupsLastError()))
            risposta.reset();
        return risposta;
    }

    ipp_t *richiestaCoda(ipp_op_t operazione, const char *coda_uri)
    {
        ipp_t *r = cups.ippNewRequest(operazione);
        cups.ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, coda_uri);
        return r;
    }

    bool annullaSu(http_t *h, const std::string &coda, int lavoro)
    {
        scadenza.rinnova(kAttesaAnnullo, true);
        return riuscito(cups.cupsCancelJob2(h, coda.c_str(), lavoro, 0));
    }

    // Raises the failure of a request: a server that let the deadline pass does not answer.
    [[noreturn]] void fallisciRichiesta(const std::string &cosa, std::string motivo = {})
    {
        if (motivo.empty() && scadenza.scaduta() && !(scadenza.annullato && *scadenza.annullato))
            motivo = kMotivoServerMuto;
        fallisci(cups, cosa, std::move(motivo));
    }

    bool annullaConfermato(int lavoro);
    void leggiAttributi();
    bool formatoDaColonna(ipp_t *col, const char *media);
    bool formatoPerNome(const char *media);
    void usaMisura(const cups_size_t &misura);
    cups_dinfo_t *informazioni(); // read once, when a paper must be looked up
    void annullaIRimasti();
};

void CodaCups::Dati::leggiAttributi()
{
    ipp_t *richiesta = richiestaCoda(IPP_OP_GET_PRINTER_ATTRIBUTES, uri.c_str());
    cups.ippAddStrings(richiesta, IPP_TAG_OPERATION, IPP_CONST_TAG(IPP_TAG_KEYWORD),
                       "requested-attributes", static_cast<int>(kAttributi.size()), nullptr,
                       kAttributi.data());
    const Ipp risposta = richiedi(http.get(), richiesta);
    if (!risposta)
        fallisciRichiesta("caratteristiche della stampante " + nome + " non leggibili");
    ipp_t *r = risposta.get();

    if (ipp_attribute_t *a = cups.ippFindAttribute(r, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        accetta = cups.ippGetBoolean(a, 0) != 0;
    if (ipp_attribute_t *a = cups.ippFindAttribute(r, "printer-state", IPP_TAG_ENUM))
        ferma = cups.ippGetInteger(a, 0) == IPP_PSTATE_STOPPED;

    // The user's choice of paper (lpoptions) first, then the printer's own default.
    const char *sceltaScritta = cups.cupsGetOption("media", dest->num_options, dest->options);
    const std::string scelta
        = sceltaScritta && *sceltaScritta ? nomeStandardCarta(cups, sceltaScritta) : std::string();
    const char *predefinita = nullptr;
    if (ipp_attribute_t *a = cups.ippFindAttribute(r, "media-default", IPP_TAG_ZERO))
        predefinita = cups.ippGetString(a, 0, nullptr);
    ipp_attribute_t *colonna
        = cups.ippFindAttribute(r, "media-col-default", IPP_TAG_BEGIN_COLLECTION);
    const bool sceltaPropria = !scelta.empty() && (!predefinita || scelta != predefinita);
    // Another paper than the default: only the whole media database gives its margins. A
    // chosen paper the printer does not know is not worth a failed print: the default is used.
    if (sceltaPropria && formatoPerNome(scelta.c_str()))
        return;
    if (colonna && predefinita && formatoDaColonna(cups.ippGetCollection(colonna, 0), predefinita))
        return;
    if (predefinita && formatoPerNome(predefinita))
        return;
    // Without a media name libcups falls back to US Letter, whatever the printer holds: only
    // for a printer that names no default paper at all.
    cups_size_t misura {};
    scadenza.rinnova();
    if (!cups.cupsGetDestMediaDefault(http.get(), dest.get(), informazioni(),
                                      CUPS_MEDIA_FLAGS_DEFAULT, &misura))
        fallisciRichiesta("formato della carta di " + nome + " non leggibile");
    usaMisura(misura);
}

bool CodaCups::Dati::formatoDaColonna(ipp_t *col, const char *media)
{
    auto intero = [&](ipp_t *c, const char *nomeAttributo) {
        ipp_attribute_t *a = c ? cups.ippFindAttribute(c, nomeAttributo, IPP_TAG_INTEGER) : nullptr;
        return a ? cups.ippGetInteger(a, 0) : -1;
    };
    ipp_attribute_t *misura
        = col ? cups.ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
    ipp_t *dimensioni = misura ? cups.ippGetCollection(misura, 0) : nullptr;
    cups_size_t m {};
    std::strncpy(m.media, media, sizeof m.media - 1);
    m.width = intero(dimensioni, "x-dimension");
    m.length = intero(dimensioni, "y-dimension");
    m.left = intero(col, "media-left-margin");
    m.right = intero(col, "media-right-margin");
    m.top = intero(col, "media-top-margin");
    m.bottom = intero(col, "media-bottom-margin");
    if (m.width <= 0 || m.length <= 0 || m.left < 0 || m.right < 0 || m.top < 0 || m.bottom < 0)
        return false;
    formato = formatoDaMisura(m);
    return true;
}

cups_dinfo_t *CodaCups::Dati::informazioni()
{
    if (!info) {
        scadenza.rinnova();
        info.reset(cups.cupsCopyDestInfo(http.get(), dest.get()));
        if (!info)
            fallisciRichiesta("caratteristiche della stampante " + nome + " non leggibili");
    }
    return info.get();
}

bool CodaCups::Dati::formatoPerNome(const char *media)
{
    cups_dinfo_t *i = informazioni();
    cups_size_t misura {};
    scadenza.rinnova();
    if (!cups.cupsGetDestMediaByName(http.get(), dest.get(), i, media, CUPS_MEDIA_FLAGS_DEFAULT,
                                     &misura))
        return false;
    usaMisura(misura);
    return true;
}

void CodaCups::Dati::usaMisura(const cups_size_t &misura)
{
    if (misura.width <= 0 || misura.length <= 0)
        throw ErroreStampa("formato della carta di " + nome + " non valido");
    formato = formatoDaMisura(misura);
}

void CodaCups::Dati::annullaIRimasti()
{
    std::vector<LavoroDaAnnullare> rimasti;
    {
        const std::lock_guard blocco(g_mutexDaAnnullare);
        rimasti.swap(g_daAnnullare);
    }
    std::vector<LavoroDaAnnullare> ancora;
    for (LavoroDaAnnullare &l : rimasti) {
        // A job that is no longer there (purged, or another server) needs nothing more.
        if (l.server != server || annullaSu(http.get(), l.coda, l.lavoro)
            || cups.cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND
            || cups.cupsLastError() == IPP_STATUS_ERROR_NOT_POSSIBLE)
            continue;
        ancora.push_back(std::move(l));
    }
    const std::lock_guard blocco(g_mutexDaAnnullare);
    g_daAnnullare.insert(g_daAnnullare.end(), ancora.begin(), ancora.end());
}

CodaCups::CodaCups(const LibreriaCups &cups, const std::atomic<bool> *annullato,
                   const ScelteStampa &scelte)
    : m(std::make_unique<Dati>(cups, annullato))
{
    m->fronteRetro = scelte.fronteRetro;
    m->server = cups.cupsServer();
    m->http = m->connetti();
    if (!m->http)
        throw ErroreStampa("il server di stampa non risponde (" + m->server + ")",
                           kMotivoServerMuto);
    m->annullaIRimasti();

    m->scadenza.rinnova();
    const bool scelta = !scelte.stampante.empty();
    m->dest.reset(
        cups.cupsGetNamedDest(m->http.get(), scelta ? scelte.stampante.c_str() : nullptr, nullptr));
    if (!m->dest && scelta) {
        const ipp_status_t errore = cups.cupsLastError();
        const bool inesistente = errore == IPP_STATUS_OK || errore == IPP_STATUS_ERROR_NOT_FOUND;
        m->fallisciRichiesta("stampante inesistente: " + scelte.stampante,
                             inesistente && !m->scadenza.scaduta()
                                 ? conNomeStampante(kMotivoStampanteInesistente, scelte.stampante)
                                 : "");
    }
    if (!m->dest) {
        const ipp_status_t errore = cups.cupsLastError();
        // No destination at all, or a default that names a queue which is gone; a server that
        // let the deadline pass was never heard on the matter.
        const bool nessuna = errore == IPP_STATUS_OK || errore == IPP_STATUS_ERROR_NOT_FOUND;
        m->fallisciRichiesta("nessuna stampante predefinita",
                             nessuna && !m->scadenza.scaduta() ? kMotivoNessunaPredefinita : "");
    }
    m->nome = m->dest->name;
    // The server's own address of the queue (a class has its own path); made up when missing.
    const char *propria
        = cups.cupsGetOption("printer-uri-supported", m->dest->num_options, m->dest->options);
    char uri[HTTP_MAX_URI];
    if (propria && *propria)
        m->uri = propria;
    else if (cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr,
                                   "localhost", cups.ippPort(), "/printers/%s", m->nome.c_str())
             < HTTP_URI_STATUS_OK)
        throw ErroreStampa("nome della stampante non valido: " + m->nome);
    else
        m->uri = uri;
    m->leggiAttributi();
}

CodaCups::~CodaCups() = default;

const FormatoPagina &CodaCups::formato() const
{
    return m->formato;
}

const std::string &CodaCups::nome() const
{
    return m->nome;
}

int CodaCups::invia(std::string_view pdf, const std::string &titolo)
{
    const LibreriaCups &cups = m->cups;
    http_t *http = m->http.get();
    const char *coda = m->nome.c_str();
    if (!m->accetta)
        throw ErroreStampa("la stampante " + m->nome + " non accetta lavori",
                           motivoDellaCoda(kMotivoNonAccetta, m->nome));
    if (m->ferma)
        throw ErroreStampa("la stampante " + m->nome + " è ferma",
                           motivoDellaCoda(kMotivoFerma, m->nome));

    Opzioni opzioni(cups);
    // The page is laid out at absolute positions: no fitting to the paper.
    opzioni.aggiungi("print-scaling", "none");
    if (!m->formato.media.empty())
        opzioni.aggiungi("media", m->formato.media.c_str());
    // Said either way: a shared printer set to print on both sides by default would otherwise
    // put two pupils' sheets on one sheet of paper.
    opzioni.aggiungi("sides", m->fronteRetro ? "two-sided-long-edge" : "one-sided");

    // Create-Job asked directly: cupsCreateJob would fetch every attribute of the destination
    // again first.
    const std::string risorsa = "/printers/" + m->nome;
    ipp_t *richiesta = m->richiestaCoda(IPP_OP_CREATE_JOB, m->uri.c_str());
    cups.ippAddString(richiesta, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                      cups.cupsUser());
    cups.ippAddString(richiesta, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                      titolo.c_str());
    cups.cupsEncodeOptions2(richiesta, opzioni.numero(), opzioni.opzioni(), IPP_TAG_OPERATION);
    cups.cupsEncodeOptions2(richiesta, opzioni.numero(), opzioni.opzioni(), IPP_TAG_JOB);
    m->scadenza.rinnova();
    const Ipp creato(cups.cupsDoRequest(http, richiesta, risorsa.c_str()), {&cups});
    ipp_attribute_t *id = creato && riuscito(cups.cupsLastError())
        ? cups.ippFindAttribute(creato.get(), "job-id", IPP_TAG_INTEGER)
        : nullptr;
    const int lavoro = id ? cups.ippGetInteger(id, 0) : 0;
    if (lavoro <= 0)
        m->fallisciRichiesta("la stampante " + m->nome + " non ha accettato il lavoro");

    try {
        m->scadenza.rinnova();
        if (cups.cupsStartDocument(http, coda, lavoro, titolo.c_str(), CUPS_FORMAT_PDF, 1)
            != HTTP_STATUS_CONTINUE)
            m->fallisciRichiesta("invio del documento a " + m->nome + " non riuscito");
        m->scadenza.rinnova();
        if (cups.cupsWriteRequestData(http, pdf.data(), pdf.size()) != HTTP_STATUS_CONTINUE)
            m->fallisciRichiesta("scrittura del documento su " + m->nome + " non riuscita");
        // A document whose end the server did not confirm may never print: it is a failure.
        // (cupsFinishDocument would report the status of the last answer it did get instead.)
        m->scadenza.rinnova();
        const Ipp conferma(cups.cupsGetResponse(http, risorsa.c_str()), {&cups});
        if (!conferma || !riuscito(cups.ippGetStatusCode(conferma.get())))
            m->fallisciRichiesta("la stampante " + m->nome + " non ha completato la ricezione");
    } catch (const ErroreStampa &e) {
        // Leave nothing half-sent on the queue; where the server does not confirm it, the
        // teacher must know that the page may still come out.
        if (!annulla(lavoro))
            throw StampaIncerta(e.what(), e.motivo(),
                                m->scadenza.annullato && m->scadenza.annullato->load());
        throw;
    }
    return lavoro;
}

StatoLavoro CodaCups::stato(int lavoro)
{
    const LibreriaCups &cups = m->cups;
    ipp_t *richiesta = m->richiestaCoda(IPP_OP_GET_JOB_ATTRIBUTES, m->uri.c_str());
    cups.ippAddInteger(richiesta, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", lavoro);
    cups.ippAddString(richiesta, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                      nullptr, "job-state");
    const Ipp risposta = m->richiedi(m->http.get(), richiesta);
    if (!risposta)
        m->fallisciRichiesta("stato del lavoro non leggibile");
    ipp_attribute_t *a = cups.ippFindAttribute(risposta.get(), "job-state", IPP_TAG_ENUM);
    const int stato = a ? cups.ippGetInteger(a, 0) : 0;
    if (stato == IPP_JSTATE_STOPPED || stato == IPP_JSTATE_CANCELED || stato == IPP_JSTATE_ABORTED)
        return StatoLavoro::Fallito;
    if (stato == IPP_JSTATE_COMPLETED)
        return StatoLavoro::Completato;

    // A job waiting on a queue that stopped will not print either.
    ipp_t *coda = m->richiestaCoda(IPP_OP_GET_PRINTER_ATTRIBUTES, m->uri.c_str());
    cups.ippAddString(coda, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                      "printer-state");
    const Ipp statoCoda = m->richiedi(m->http.get(), coda);
    if (!statoCoda)
        m->fallisciRichiesta("stato della stampante non leggibile");
    ipp_attribute_t *p = cups.ippFindAttribute(statoCoda.get(), "printer-state", IPP_TAG_ENUM);
    if (p && cups.ippGetInteger(p, 0) == IPP_PSTATE_STOPPED)
        return StatoLavoro::Fallito;
    return StatoLavoro::InCorso;
}

void CodaCups::impostaAnnullo(const std::atomic<bool> *annullato)
{
    m->scadenza.annullato = annullato;
}

bool CodaCups::Dati::annullaConfermato(int lavoro)
{
    // The print's own connection may hold a request the server never answered: the cancel goes
    // on a fresh one, and the whole of it waits a short while, the teacher waiting for the
    // message.
    const Http nuova = connetti(true);
    if (!nuova)
        return false;
    if (annullaSu(nuova.get(), nome, lavoro) || cups.cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
        return true;
    if (cups.cupsLastError() != IPP_STATUS_ERROR_NOT_POSSIBLE)
        return false;
    // Already over: stopped for good, cancelled or aborted, nothing comes out; completed, it
    // has come out.
    ipp_t *richiesta = richiestaCoda(IPP_OP_GET_JOB_ATTRIBUTES, uri.c_str());
    cups.ippAddInteger(richiesta, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", lavoro);
    cups.ippAddString(richiesta, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                      nullptr, "job-state");
    scadenza.rinnova(kAttesaAnnullo, true);
    const Ipp risposta(cups.cupsDoRequest(nuova.get(), richiesta, "/"), {&cups});
    ipp_attribute_t *a = risposta && riuscito(cups.cupsLastError())
        ? cups.ippFindAttribute(risposta.get(), "job-state", IPP_TAG_ENUM)
        : nullptr;
    const int stato = a ? cups.ippGetInteger(a, 0) : 0;
    return stato == IPP_JSTATE_CANCELED || stato == IPP_JSTATE_ABORTED;
}

bool CodaCups::annulla(int lavoro)
{
    const bool annullato = m->annullaConfermato(lavoro);
    if (!annullato) {
        const std::lock_guard blocco(g_mutexDaAnnullare);
        g_daAnnullare.push_back({m->server, m->nome, lavoro});
    }
    return annullato;
}

std::string motivoDellaCoda(const char *motivo, const std::string &coda)
{
    std::string testo = motivo;
    if (const auto posto = testo.find("%s"); posto != std::string::npos)
        testo.replace(posto, 2, coda);
    return testo;
}

std::vector<StampanteDisponibile> stampantiCups(const LibreriaCups &cups, std::string *motivo)
{
    Scadenza scadenza;
    scadenza.rinnova();
    const Http http(cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC,
                                      cups.cupsEncryption(), 1, kAttesaConnessioneMs, nullptr),
                    {&cups});
    std::vector<StampanteDisponibile> elenco;
    if (!http) {
        if (motivo)
            *motivo = kMotivoServerMuto;
        return elenco;
    }
    cups.httpSetTimeout(http.get(), kPassoAttesaS, continuaAttesa, &scadenza);
    cups_dest_t *dest = nullptr;
    const int quante = cups.cupsGetDests2(http.get(), &dest);
    if (quante == 0 && scadenza.scaduta() && motivo)
        *motivo = kMotivoServerMuto;
    for (int k = 0; k < quante; ++k) {
        if (dest[k].instance)
            continue; // an instance is a set of options on a queue already listed
        const char *descrizione
            = cups.cupsGetOption("printer-info", dest[k].num_options, dest[k].options);
        StampanteDisponibile s {dest[k].name, descrizione ? descrizione : "",
                                dest[k].is_default != 0};
        if (s.predefinita)
            elenco.insert(elenco.begin(), std::move(s));
        else
            elenco.push_back(std::move(s));
    }
    cups.cupsFreeDests(quante, dest);
    return elenco;
}

std::vector<StampanteDisponibile> stampantiDisponibili(std::string *motivo)
{
    try {
        return stampantiCups(LibreriaCups::diSistema(), motivo);
    } catch (const ErroreStampa &e) {
        if (motivo)
            *motivo = e.motivo().empty() ? e.what() : e.motivo();
        return {};
    }
}

FormatoPagina formatoPredefinito(const LibreriaCups &cups)
{
    return CodaCups(cups).formato();
}

FormatoPagina formatoPredefinito()
{
    return formatoPredefinito(LibreriaCups::diSistema());
}

} // namespace vorteno
