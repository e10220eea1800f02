// SPDX-License-Identifier: GPL-3.0-or-later
// vorteno-classe: a class set (or one sheet made again from its code, or a week's plan) to a PDF
// or a printer, from a terminal or a script. Needs no display.
#include "Documento.h"
#include "FabbricaStampante.h"
#include "FontPagine.h"
#include "OpzioniSerie.h"
#include "Piano.h"
#include "PianoDocumento.h"
#include "RiepilogoClasse.h"
#include "Risultati.h"
#include "SchedaClasse.h"
#include "SchedaRipasso.h"
#include "SeguiLavoro.h"
#include "StampaClasse.h"
#include "StampaRipasso.h"
#include "StampantePdf.h"

#include <QFile>
#include <QGuiApplication>

#if !defined(Q_OS_WIN)
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <fcntl.h>
#include <io.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace vorteno;

constexpr int kRiuscito = 0;
constexpr int kFallito = 1; // print or file failure
constexpr int kUsoErrato = 2;

constexpr const char *kNome = "vorteno-classe";
// Beyond the follow-up's own few seconds, a stalled server's answer to its last question.
constexpr int kAttesaSeguito = 20000;

constexpr const char *kUso
    = "Uso:\n"
      "  vorteno-classe [--calcolo 0|1|2] [--livello 1|2|3|4 | --tabelline LISTA]\n"
      "                 [--senza-ripetizioni | --con-ripetizioni] [--anche-per-uno]\n"
      "                 [--esercizi 4|8|12] [--operazioni 5|10] [--copie N]\n"
      "                 [--chiavi pagine|compatte|no]\n"
      "                 [--alta-leggibilita ELENCO [--tavola-pitagorica]]\n"
      "                 (--pdf FILE | --stampa)\n"
      "  vorteno-classe --colonna 2x1|3x1|4x1|2x2|3x2|3x3 --riporti senza|con|misti|somma\n"
      "                 [--zero-nel-moltiplicatore] --quadretti 10|5|4 [--prova-del-nove]\n"
      "                 [--decimali primo|entrambi] [--per-scheda N] [--copie N]\n"
      "                 [--chiavi pagine|compatte|no]\n"
      "                 [--alta-leggibilita ELENCO [--tavola-pitagorica]]\n"
      "                 (--pdf FILE | --stampa)\n"
      "  vorteno-classe --per-dieci interi|decimali [--per 10,100,1000] [--calcolo 0|1|2]\n"
      "                 [--esercizi 4|8|12] [--operazioni 5|10] [--copie N]\n"
      "                 [--chiavi pagine|compatte|no] (--pdf FILE | --stampa)\n"
      "  vorteno-classe --codice CODICE [--chiavi pagine|compatte|no] (--pdf FILE | --stampa)\n"
      "  vorteno-classe --ripasso FILE [--elenco FILE] [--chiavi pagine|compatte|no]\n"
      "                 (--pdf FILE | --stampa)\n"
      "  vorteno-classe --elenco FILE [le opzioni delle schede, senza --copie e\n"
      "                 --alta-leggibilita] [--chiavi pagine|compatte|no]\n"
      "                 (--pdf FILE | --stampa)\n"
      "  vorteno-classe --piano FILE [--elenco FILE] [--chiavi pagine|compatte|no]\n"
      "                 (--pdf FILE | --stampa)\n"
      "  vorteno-classe --help | --version\n"
      "Con --stampa anche [--stampante NOME]; con --stampa o --pdf anche [--fronte-retro].\n";

constexpr const char *kIntroduzione
    = "Prepara le schede di moltiplicazione per una classe: una scheda diversa per ogni alunno,\n"
      "ciascuna con il suo codice, e le soluzioni per l'insegnante.\n\n";
constexpr const char *kUscite
    = "\nEsce con 0 se tutto è andato bene, 1 se la stampa o il file non sono riusciti (nessun\n"
      "file viene lasciato a metà), 2 se gli argomenti non vanno bene.\n";

// Where the pages go, and the program's own: options of the command line, not of the sheets.
constexpr OpzioneComando kOpzioniProprie[] = {
    {"--elenco", "FILE",
     "l'elenco della classe, un alunno per riga (\"Rossi Mario\"; dopo\nun \";\" i segni "
     "\"alta leggibilità\" e \"tavola pitagorica\"): una\nscheda per alunno, con il suo nome, "
     "nell'ordine dell'elenco; con --ripasso, i nomi che le righe\ndei risultati possono "
     "avere al posto del codice"},
    {"--piano", "FILE",
     "il piano: una serie di schede per riga, con un'etichetta che\nfinisce con \":\" "
     "(\"Lunedì:\") e le opzioni delle schede; tutte\nle righe in ordine, in un unico "
     "documento"},
    {"--pdf", "FILE", "scrive tutte le pagine in un PDF (\"-\": sullo standard output)"},
    {"--stampa", "",
     "manda tutte le pagine alla stampante (la predefinita, o quella\ndi --stampante) in "
     "un'unica stampa"},
    {"--stampante", "NOME", "con --stampa: la stampante (la coda) a cui mandare le pagine"},
    {"--fronte-retro", "",
     "sui due lati del foglio, girato sul lato lungo: ogni scheda e\nle soluzioni cominciano "
     "su un fronte, con un retro bianco\ndove serve (anche con --pdf, per stamparlo poi così)"},
    {"--help", "", ""},
    {"--version", "", ""},
};

bool opzioneDelComando(std::string_view nome)
{
    return std::any_of(std::begin(kOpzioniProprie), std::end(kOpzioniProprie),
                       [nome](const OpzioneComando &o) { return o.nome == nome; });
}

struct ErroreUso
{
    std::string messaggio;
};

struct Richiesta
{
    bool aiuto = false;
    bool versione = false;
    RichiestaSerie serie;             // without a plan
    std::vector<RigaRisultati> righe; // of the results file of --ripasso
    std::optional<std::string> elenco;
    std::optional<std::string> piano;
    ElencoClasse classe;               // read from elenco
    std::vector<RigaPiano> righePiano; // read from piano
    std::optional<Soluzioni> chiavi;   // with a plan: for the lines that name none
    std::optional<std::string> pdf;    // "-": standard output
    bool stampa = false;
    ScelteStampa scelte;
};

// The name of a file an option names; none given is a usage error.
std::optional<std::string> nomeFile(const OpzioniLette &dati, std::string_view opzione)
{
    const auto f = dati.find(opzione);
    if (f == dati.end())
        return std::nullopt;
    if (f->second.empty())
        throw ErroreUso {"manca il nome del file di " + std::string(opzione) + "."};
    return f->second;
}

Richiesta leggiArgomenti(const std::vector<std::string_view> &argomenti)
{
    const LetturaOpzioni lette = leggiOpzioni(argomenti, kOpzioniProprie);
    if (!lette.errore.empty())
        throw ErroreUso {lette.errore};
    const OpzioniLette &dati = lette.opzioni;

    Richiesta r;
    r.aiuto = dati.contains("--help");
    r.versione = dati.contains("--version");
    if (r.aiuto || r.versione) {
        if (dati.size() > 1)
            throw ErroreUso {std::string(r.aiuto ? "--help" : "--version")
                             + " non si combina con altri argomenti."};
        return r;
    }

    r.elenco = nomeFile(dati, "--elenco");
    r.piano = nomeFile(dati, "--piano");
    if (r.piano) {
        for (const auto &[nome, valore] : dati)
            if (!opzioneDelComando(nome) && nome != "--chiavi")
                throw ErroreUso {"con --piano le schede sono quelle delle righe del piano: " + nome
                                 + " non è ammessa (va nelle righe)."};
        if (const auto c = dati.find("--chiavi"); c != dati.end()) {
            const LetturaSerie serie = leggiSerie(OpzioniLette {*c});
            if (!serie.serie)
                throw ErroreUso {serie.errore};
            r.chiavi = serie.serie->soluzioni;
        }
    } else {
        if (r.elenco) {
            // A results file's names, though, are looked up in the list.
            if (dati.contains("--codice"))
                throw ErroreUso {"--codice fa le sue schede: non si combina con --elenco."};
            // As a plan's line with a list is told.
            for (const std::string_view o :
                 {"--copie", "--alta-leggibilita", "--tavola-pitagorica"})
                if (dati.contains(o))
                    throw ErroreUso {std::string(o)
                                     + " non va con l'elenco della classe: le schede sono una per "
                                       "alunno, e i segni dell'elenco dicono quali sono ad alta "
                                       "leggibilità."};
        }
        const LetturaSerie serie = leggiSerie(dati);
        if (!serie.serie)
            throw ErroreUso {serie.errore};
        r.serie = *serie.serie;
    }

    const auto pdf = dati.find("--pdf");
    r.stampa = dati.contains("--stampa");
    if (pdf != dati.end() && r.stampa)
        throw ErroreUso {"indicare --pdf oppure --stampa, non entrambi."};
    if (pdf == dati.end() && !r.stampa)
        throw ErroreUso {"indicare dove vanno le pagine: --pdf FILE oppure --stampa."};
    if (pdf != dati.end()) {
        if (pdf->second.empty())
            throw ErroreUso {"manca il nome del file di --pdf."};
        r.pdf = pdf->second;
        // Devices, FIFOs and folders are refused before any page is made (as root, a rename
        // over /dev/null would replace the system's).
        if (*r.pdf != "-")
            if (const QString no = destinazioneNonValida(QByteArray::fromStdString(*r.pdf));
                !no.isEmpty())
                throw ErroreUso {"impossibile scrivere il PDF: " + no.toStdString()};
    }
    if (const auto s = dati.find("--stampante"); s != dati.end()) {
        if (!r.stampa)
            throw ErroreUso {"--stampante vale solo con --stampa: un PDF non va a una stampante."};
        if (s->second.empty())
            throw ErroreUso {"manca il nome della stampante di --stampante."};
        r.scelte.stampante = s->second;
    }
    r.scelte.fronteRetro = dati.contains("--fronte-retro");
    return r;
}

// Qt's own notes (in English, about the platform and its folders) are no business of the
// teacher's terminal; real failures reach it as the program's own messages.
void soloErroriGravi(QtMsgType tipo, const QMessageLogContext &, const QString &messaggio)
{
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(messaggio));
}

int fallimento(const std::string &messaggio)
{
    std::fprintf(stderr, "%s: %s\n", kNome, messaggio.c_str());
    return kFallito;
}

// Set at the start, before anything else can take its number: the shell closed it (>&-).
bool uscitaChiusa = false;

// 0 when the whole document reached standard output, else the error number. Unbuffered, so
// that every failure is seen where it happens.
int scriviSuUscita(const QByteArray &documento)
{
#if defined(Q_OS_WIN)
    _setmode(1, _O_BINARY); // no line-end translation inside the PDF
#endif
    const char *p = documento.constData();
    auto resto = static_cast<std::size_t>(documento.size());
    while (resto > 0) {
        const auto n = ::write(1, p, static_cast<unsigned>(resto));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        p += n;
        resto -= static_cast<std::size_t>(n);
    }
#if !defined(Q_OS_WIN)
    // Redirected to a file: a disk that is full only tells at the sync.
    struct stat st
    {
    };
    if (fstat(1, &st) == 0 && S_ISREG(st.st_mode) && fsync(1) != 0)
        return errno;
#endif
    return 0;
}

// Without a type made for high readability the pages are still printed, in a stand-in: the
// teacher is told which package to install.
void avvisaFontLeggibile(ServizioStampante &stampante, const std::vector<SchedaClasse> &serie)
{
    if (std::none_of(serie.begin(), serie.end(),
                     [](const SchedaClasse &s) { return s.ricetta.altaLeggibilita; }))
        return;
    try {
        const std::string avviso = avvisoFontLeggibile(FontDellePagine(stampante).leggibile);
        if (!avviso.empty())
            std::fprintf(stderr, "%s: attenzione: %s\n", kNome, avviso.c_str());
    } catch (const std::exception &) {
        // The print itself meets the same failure and tells it.
    }
}

// A refused line as told on the terminal: "elenco.txt, riga 4: …" (the readers' own sentence
// starts "Riga 4: "), or "elenco.txt: …" for the whole file.
std::string inFile(const std::string &nome, int riga, const std::string &motivo)
{
    if (riga <= 0)
        return nome + ": " + motivo;
    const std::string testa = motivoRiga(riga, "");
    const std::string resto = motivo.starts_with(testa) ? motivo.substr(testa.size()) : motivo;
    return nome + ", riga " + std::to_string(riga) + ": " + resto;
}

int esegui(const Richiesta &r)
{
    if (r.pdf == "-" && uscitaChiusa)
        return fallimento("lo standard output è chiuso: il PDF non ha dove andare (indicare un "
                          "file con --pdf FILE).");
    const bool fronteRetro = r.scelte.fronteRetro;
    const ElencoClasse *elenco = r.elenco ? &r.classe : nullptr;
    // Every sheet and the summary made before the pages, which refer to them.
    std::vector<SchedaClasse> serie;
    std::optional<RiepilogoClasse> riepilogo;
    std::unique_ptr<DocumentoPiano> piano;
    PagineDocumento pagine;
    if (r.piano) {
        LetturaDocumentoPiano letto = componiPiano(r.righePiano, elenco, r.chiavi, fronteRetro);
        if (!letto.documento) // its lines were checked before
            return fallimento(inFile(*r.piano, letto.riga, letto.errore));
        piano = std::move(letto.documento);
        for (const std::vector<SchedaClasse> &s : piano->serie)
            serie.insert(serie.end(), s.begin(), s.end()); // for the font's notice only
        pagine = std::move(piano->pagine);
    } else {
        if (r.serie.risultati) {
            serie = schedeDiRipasso(r.righe);
            riepilogo = riepilogoClasse(r.righe);
        } else if (r.serie.ripasso) {
            serie.push_back(componiRipasso(*r.serie.ripasso));
        } else if (r.serie.daCodice) {
            serie.push_back(componiScheda(r.serie.ricetta));
        } else {
            RicettaScheda base = r.serie.ricetta;
            base.seme = semeNuovaSerie(base.fonte);
            serie = elenco ? componiSerie(base, *elenco)
                           : componiSerie(base, r.serie.copie, r.serie.impaginazione);
        }
        // A review document ends with the class summary.
        pagine = riepilogo ? pagineRipasso(serie, r.serie.soluzioni, *riepilogo, fronteRetro)
                           : pagineClasse(serie, r.serie.soluzioni, fronteRetro);
    }
    const Documento documento(std::move(pagine));

    if (r.stampa) {
        const auto stampante = stampanteScelta(r.scelte);
        avvisaFontLeggibile(*stampante, serie);
        const EsitoDocumento esito = documento.stampa(*stampante);
        if (!esito.riuscito())
            return fallimento(testoDelGuasto(esito.esito, esito.motivo));
        // Sent is not printed: the job is followed as the windows do, and a job the server
        // stops or aborts meanwhile is a failed print.
        // A server that stops answering meanwhile leaves the page's fate unknown: that is told
        // too, never a success.
        LavoroFallito fallito;
        impostaAvvisoLavoroFallito([&fallito](const LavoroFallito &f) { fallito = f; });
        if (!attendiLavoriSeguiti(kAttesaSeguito))
            fallito = {kMotivoServerMuto, true};
        if (fallito.motivo.empty())
            return kRiuscito;
        return fallimento(testoDelGuasto(fallito.forseInUscita ? EsitoStampa::ForseInUscita
                                                               : EsitoStampa::ProblemaStampa,
                                         fallito.motivo));
    }

    StampantePdf pdf;
    avvisaFontLeggibile(pdf, serie);
    if (*r.pdf == "-") {
        const EsitoDocumento esito = documento.stampa(pdf);
        if (!esito.riuscito())
            return fallimento(messaggioEsito(esito.esito));
        const int errore = scriviSuUscita(pdf.documento());
        if (errore == EPIPE)
            return kFallito; // the reader went away (| head): nothing to tell it
        if (errore)
            return fallimento("impossibile scrivere il PDF sullo standard output: "
                              + motivoErrore(errore).toStdString());
        return kRiuscito;
    }
    // The name as the system has it: bytes that are not UTF-8 stay the same bytes.
    const EsitoDocumento esito = documento.salva(QByteArray::fromStdString(*r.pdf), pdf);
    if (esito.esito != EsitoStampa::Stampata)
        return fallimento(messaggioEsito(esito.esito));
    if (!esito.erroreFile.isEmpty())
        return fallimento("impossibile salvare " + *r.pdf + ": " + esito.erroreFile.toStdString());
    return kRiuscito;
}

// The results file's lines into the request; every bad line told by its number, and false then:
// nothing is made.
// A teacher's text file whole; nullopt, told, when it cannot be read.
std::optional<std::string> leggiFile(const std::string &nome)
{
    QFile file(QFile::decodeName(QByteArray::fromStdString(nome)));
    QByteArray testo;
    if (file.open(QIODevice::ReadOnly))
        testo = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        std::fprintf(stderr, "%s: impossibile leggere %s: %s\n", kNome, nome.c_str(),
                     qPrintable(file.errorString()));
        return std::nullopt;
    }
    return testo.toStdString();
}

void nessunaSchedaFatta(std::size_t errori)
{
    std::fprintf(stderr, "%s: nessuna scheda fatta: correggere %s e riprovare.\n", kNome,
                 errori == 1 ? "la riga" : "le righe");
}

bool leggiFileRisultati(Richiesta &r)
{
    const std::string &nome = *r.serie.risultati;
    const std::optional<std::string> testo = leggiFile(nome);
    if (!testo)
        return false;
    // With a list, a line may name the pupil instead of the code.
    LetturaRisultati lettura = r.elenco ? leggiRisultati(*testo, r.classe) : leggiRisultati(*testo);
    if (!lettura.errori.empty()) {
        for (const ErroreRisultati &e : lettura.errori)
            std::fprintf(stderr, "%s: %s, %s\n", kNome, nome.c_str(), testoErrore(e).c_str());
        nessunaSchedaFatta(lettura.errori.size());
        return false;
    }
    r.righe = std::move(lettura.righe);
    return true;
}

// The class list and the plan into the request, each plan line checked as the command line
// checks its options; every refused line told, and false then: nothing is made.
bool leggiElencoEPiano(Richiesta &r)
{
    std::vector<std::string> rifiuti;
    if (r.elenco) {
        const std::optional<std::string> testo = leggiFile(*r.elenco);
        if (!testo)
            return false;
        LetturaElenco letto = leggiElencoClasse(*testo);
        if (letto.errore.empty())
            r.classe = std::move(letto.elenco);
        else
            rifiuti.push_back(inFile(*r.elenco, letto.riga, letto.errore));
    }
    if (r.piano) {
        const std::optional<std::string> testo = leggiFile(*r.piano);
        if (!testo)
            return false;
        LetturaPiano letto = leggiPiano(*testo);
        if (!letto.errore.empty())
            rifiuti.push_back(inFile(*r.piano, letto.riga, letto.errore));
        // Every line checked, so that all the bad ones are told at once.
        for (const RigaPiano &riga : letto.righe)
            if (const std::string no = controllaRigaPiano(riga, r.elenco.has_value()); !no.empty())
                rifiuti.push_back(inFile(*r.piano, riga.riga, no));
        r.righePiano = std::move(letto.righe);
    }
    for (const std::string &m : rifiuti)
        std::fprintf(stderr, "%s: %s\n", kNome, m.c_str());
    if (!rifiuti.empty())
        nessunaSchedaFatta(rifiuti.size());
    return rifiuti.empty();
}

} // namespace

// Standard streams the shell closed are opened on the null device, so that no file the program
// opens later takes their numbers (a PDF written "to standard output" into a font file).
void apriFlussiChiusi()
{
#if !defined(Q_OS_WIN)
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        if (fd == 1)
            uscitaChiusa = true;
        const int nullo = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (nullo >= 0 && nullo != fd) {
            dup2(nullo, fd);
            close(nullo);
        }
    }
    // A reader that stops early (| head) gives EPIPE, and a quiet end, rather than the signal.
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

int main(int argc, char *argv[])
{
    apriFlussiChiusi();
    Richiesta richiesta;
    try {
        richiesta = leggiArgomenti(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const ErroreUso &e) {
        std::fprintf(stderr, "%s: %s\n%sPer l'aiuto: %s --help\n", kNome, e.messaggio.c_str(), kUso,
                     kNome);
        return kUsoErrato;
    }
    if (richiesta.aiuto) {
        std::printf("%s\n%s%s%s", kUso, kIntroduzione, aiutoOpzioni(kOpzioniProprie).c_str(),
                    kUscite);
        return kRiuscito;
    }
    if (richiesta.versione) {
        std::printf("%s (Vorteno.1) %s\n", kNome, VORTENO_VERSIONE);
        return kRiuscito;
    }
    // The list first: the results' names are looked up in it.
    if (!leggiElencoEPiano(richiesta))
        return kUsoErrato;
    if (richiesta.serie.risultati && !leggiFileRisultati(richiesta))
        return kUsoErrato;

        // Pages are drawn with Qt's fonts, which need a GUI application, but never on a screen:
        // under ssh, in a script or in a terminal without a desktop it works the same.
#ifndef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif // Windows' own platform needs no desktop either, and only it has the system's fonts
    qInstallMessageHandler(soloErroriGravi);
    QGuiApplication app(argc, argv);
    return esegui(richiesta);
}
