// SPDX-License-Identifier: GPL-3.0-or-later
// vorteno-classe: a class set (or one sheet made again from its code) to a PDF or the default
// printer, from a terminal or a script. Needs no display.
#include "Documento.h"
#include "FabbricaStampante.h"
#include "FontPagine.h"
#include "OpzioniSerie.h"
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
      "  vorteno-classe --ripasso FILE [--chiavi pagine|compatte|no] (--pdf FILE | --stampa)\n"
      "  vorteno-classe --help | --version\n";

constexpr const char *kIntroduzione
    = "Prepara le schede di moltiplicazione per una classe: una scheda diversa per ogni alunno,\n"
      "ciascuna con il suo codice, e le soluzioni per l'insegnante.\n\n";
constexpr const char *kUscite
    = "\nEsce con 0 se tutto è andato bene, 1 se la stampa o il file non sono riusciti (nessun\n"
      "file viene lasciato a metà), 2 se gli argomenti non vanno bene.\n";

// Where the pages go, and the program's own: options of the command line, not of the sheets.
constexpr OpzioneComando kOpzioniProprie[] = {
    {"--pdf", "FILE", "scrive tutte le pagine in un PDF (\"-\": sullo standard output)"},
    {"--stampa", "", "manda tutte le pagine alla stampante predefinita, in un'unica\nstampa"},
    {"--help", "", ""},
    {"--version", "", ""},
};

struct ErroreUso
{
    std::string messaggio;
};

struct Richiesta
{
    bool aiuto = false;
    bool versione = false;
    RichiestaSerie serie;
    std::vector<RigaRisultati> righe; // of the results file of --ripasso
    std::optional<std::string> pdf;   // "-": standard output
    bool stampa = false;
};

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

    const LetturaSerie serie = leggiSerie(dati);
    if (!serie.serie)
        throw ErroreUso {serie.errore};
    r.serie = *serie.serie;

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

int esegui(const Richiesta &r)
{
    // A review document ends with the class summary.
    const auto documento = [&r](const std::vector<SchedaClasse> &serie,
                                const std::optional<RiepilogoClasse> &riepilogo) {
        return riepilogo ? Documento(pagineRipasso(serie, r.serie.soluzioni, *riepilogo))
                         : Documento::diClasse(serie, r.serie.soluzioni);
    };
    if (r.pdf == "-" && uscitaChiusa)
        return fallimento("lo standard output è chiuso: il PDF non ha dove andare (indicare un "
                          "file con --pdf FILE).");
    std::vector<SchedaClasse> serie;
    std::optional<RiepilogoClasse> riepilogo;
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
        serie = componiSerie(base, r.serie.copie, r.serie.impaginazione);
    }

    if (r.stampa) {
        const auto stampante = stampantePredefinita();
        avvisaFontLeggibile(*stampante, serie);
        const EsitoDocumento esito = documento(serie, riepilogo).stampa(*stampante);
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
        const EsitoDocumento esito = documento(serie, riepilogo).stampa(pdf);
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
    const EsitoDocumento esito
        = documento(serie, riepilogo).salva(QByteArray::fromStdString(*r.pdf), pdf);
    if (esito.esito != EsitoStampa::Stampata)
        return fallimento(messaggioEsito(esito.esito));
    if (!esito.erroreFile.isEmpty())
        return fallimento("impossibile salvare " + *r.pdf + ": " + esito.erroreFile.toStdString());
    return kRiuscito;
}

// The results file's lines into the request; every bad line told by its number, and false then:
// nothing is made.
bool leggiFileRisultati(Richiesta &r)
{
    const std::string &nome = *r.serie.risultati;
    QFile file(QFile::decodeName(QByteArray::fromStdString(nome)));
    QByteArray testo;
    if (file.open(QIODevice::ReadOnly))
        testo = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        std::fprintf(stderr, "%s: impossibile leggere %s: %s\n", kNome, nome.c_str(),
                     qPrintable(file.errorString()));
        return false;
    }
    LetturaRisultati lettura = leggiRisultati(
        std::string_view(testo.constData(), static_cast<std::size_t>(testo.size())));
    if (!lettura.errori.empty()) {
        for (const ErroreRisultati &e : lettura.errori)
            std::fprintf(stderr, "%s: %s, %s\n", kNome, nome.c_str(), testoErrore(e).c_str());
        std::fprintf(stderr, "%s: nessuna scheda fatta: correggere %s e riprovare.\n", kNome,
                     lettura.errori.size() == 1 ? "la riga" : "le righe");
        return false;
    }
    r.righe = std::move(lettura.righe);
    return true;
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
