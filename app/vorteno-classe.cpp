// SPDX-License-Identifier: GPL-3.0-or-later
// vorteno-classe: a class set (or one sheet made again from its code) to a PDF or the default
// printer, from a terminal or a script. Needs no display.
#include "CodiceRipasso.h"
#include "CodiceScheda.h"
#include "DisposizioneColonna.h"
#include "ElencoSchede.h"
#include "FabbricaStampante.h"
#include "FontPagine.h"
#include "RiepilogoClasse.h"
#include "Risultati.h"
#include "SchedaClasse.h"
#include "SchedaRipasso.h"
#include "SeguiLavoro.h"
#include "StampaClasse.h"
#include "StampaRipasso.h"
#include "StampantePdf.h"
#include "Tabelline.h"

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
      "                 [--per-scheda N] [--copie N]\n"
      "                 [--chiavi pagine|compatte|no]\n"
      "                 [--alta-leggibilita ELENCO [--tavola-pitagorica]]\n"
      "                 (--pdf FILE | --stampa)\n"
      "  vorteno-classe --codice CODICE [--chiavi pagine|compatte|no] (--pdf FILE | --stampa)\n"
      "  vorteno-classe --ripasso FILE [--chiavi pagine|compatte|no] (--pdf FILE | --stampa)\n"
      "  vorteno-classe --help | --version\n";

constexpr const char *kAiuto
    = "Prepara le schede di moltiplicazione per una classe: una scheda diversa per ogni alunno,\n"
      "ciascuna con il suo codice, e le soluzioni per l'insegnante.\n\n"
      "  --calcolo 0|1|2       0 calcolo del prodotto, 1 di un fattore, 2 dell'uno o dell'altro\n"
      "                        a caso (predefinito 0)\n"
      "  --livello 1|2|3|4     1 numeri da 1 a 30, 2 da 30 a 60, 3 da 60 a 99, 4 da 1 a 99\n"
      "                        (predefinito 1)\n"
      "  --tabelline LISTA     al posto del livello, le tabelline da 1 a 10 (7, 6-9, 2,5,10),\n"
      "                        ciascuna per 1..10\n"
      "  --senza-ripetizioni   nessuna operazione due volte nello stesso esercizio, e tutte le\n"
      "                        operazioni prima che una torni (predefinito)\n"
      "  --con-ripetizioni     ogni operazione estratta a sé\n"
      "  --anche-per-uno       con --livello: anche le operazioni con un fattore 1 (senza\n"
      "                        questa opzione restano fuori)\n"
      "  --esercizi 4|8|12     esercizi per scheda (predefinito 12)\n"
      "  --operazioni 5|10     operazioni per esercizio (predefinito 10)\n"
      "  --colonna CIFRE       moltiplicazioni in colonna su carta a quadretti: cifre del primo e\n"
      "                        del secondo fattore (2x1, 3x1, 4x1, 2x2, 3x2, 3x3)\n"
      "  --riporti senza|con|misti|somma\n"
      "                        con --colonna: nessun riporto (il prodotto della prima cifra\n"
      "                        si scrive intero), almeno un riporto in ogni operazione, dal 40\n"
      "                        al 60 % senza riporto e le altre con, oppure riporti solo nella\n"
      "                        somma dei prodotti parziali (secondo fattore di 2 o 3 cifre);\n"
      "                        il secondo fattore non ha mai la cifra 1\n"
      "  --zero-nel-moltiplicatore\n"
      "                        con --colonna e un secondo fattore di 2 o 3 cifre: uno 0 in ogni\n"
      "                        secondo fattore, non come prima cifra (20, 305, 470)\n"
      "  --quadretti 10|5|4    con --colonna: lato dei quadretti in millimetri\n"
      "  --prova-del-nove      con --colonna: la croce della prova del nove sotto o accanto\n"
      "                        a ogni operazione\n"
      "  --per-scheda N        con --colonna: operazioni per scheda, da 1 a quante ne stanno\n"
      "                        (al massimo 12, predefinito quante ne stanno)\n"
      "  --copie N             schede diverse, da 1 a 40 (predefinito 25)\n"
      "  --alta-leggibilita ELENCO\n"
      "                        le schede (3,17, 3-5 oppure tutte) per alunni con DSA: carattere\n"
      "                        ad alta leggibilità, grande, 20 operazioni delle stesse, spazio\n"
      "                        per scrivere; anche con --colonna: le prime operazioni (al\n"
      "                        massimo 4) su quadretti di 1 cm\n"
      "  --tavola-pitagorica   dopo ciascuna di quelle schede, la tavola pitagorica su una\n"
      "                        pagina a sé\n"
      "  --codice CODICE       rifà la scheda di quel codice, identica (anche di un ripasso)\n"
      "  --ripasso FILE        le schede di ripasso dal file dei risultati (una riga per\n"
      "                        scheda: il codice, \":\" e le operazioni sbagliate, come\n"
      "                        7KQ2M-XF03D: 7x8, 6x9), le loro soluzioni e il riepilogo\n"
      "                        della classe\n"
      "  --chiavi pagine|compatte|no\n"
      "                        una pagina di soluzioni per scheda (predefinito), le soluzioni\n"
      "                        di più schede per pagina, oppure nessuna\n"
      "  --pdf FILE            scrive tutte le pagine in un PDF (\"-\": sullo standard output)\n"
      "  --stampa              manda tutte le pagine alla stampante predefinita, in un'unica\n"
      "                        stampa\n\n"
      "Esce con 0 se tutto è andato bene, 1 se la stampa o il file non sono riusciti (nessun\n"
      "file viene lasciato a metà), 2 se gli argomenti non vanno bene.\n";

struct ErroreUso
{
    std::string messaggio;
};

// One option that takes a value from a fixed list.
template<typename T> struct Scelta
{
    std::string_view testo;
    T valore;
};

template<typename T, std::size_t N>
T scegli(std::string_view opzione, std::string_view valore, const Scelta<T> (&scelte)[N])
{
    std::string ammessi;
    for (const auto &s : scelte) {
        // A number is read as every number is: blanks around it do not count.
        const auto numero = leggiIntero(s.testo, 0, std::numeric_limits<int>::max());
        if (numero ? leggiIntero(valore, *numero, *numero).has_value() : s.testo == valore)
            return s.valore;
        ammessi += (ammessi.empty() ? "" : ", ") + std::string(s.testo);
    }
    throw ErroreUso {"valore non valido per " + std::string(opzione) + ": \"" + std::string(valore)
                     + "\" (ammessi: " + ammessi + ")."};
}

int intero(std::string_view opzione, std::string_view valore, int minimo, int massimo)
{
    const auto n = leggiIntero(valore, minimo, massimo);
    if (!n)
        throw ErroreUso {"valore non valido per " + std::string(opzione) + ": \""
                         + std::string(valore) + "\" (ammesso un numero da "
                         + std::to_string(minimo) + " a " + std::to_string(massimo) + ")."};
    return *n;
}

constexpr Scelta<std::int16_t> kCalcoli[] = {{"0", 0}, {"1", 1}, {"2", 2}};
constexpr Scelta<std::int16_t> kLivelli[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}};
constexpr Scelta<std::int16_t> kEsercizi[] = {{"4", 4}, {"8", 8}, {"12", 12}};
constexpr Scelta<std::int16_t> kOperazioni[] = {{"5", 5}, {"10", 10}};
constexpr Scelta<Soluzioni> kChiavi[] = {
    {"pagine", Soluzioni::PaginaPerScheda},
    {"compatte", Soluzioni::Compatte},
    {"no", Soluzioni::Nessuna},
};

// Options that describe the sheets, which a code already fixes.
constexpr std::string_view kOpzioniRicetta[] = {"--calcolo",
                                                "--livello",
                                                "--tabelline",
                                                "--senza-ripetizioni",
                                                "--con-ripetizioni",
                                                "--esercizi",
                                                "--operazioni",
                                                "--copie",
                                                "--colonna",
                                                "--riporti",
                                                "--quadretti",
                                                "--prova-del-nove",
                                                "--per-scheda",
                                                "--alta-leggibilita",
                                                "--tavola-pitagorica",
                                                "--anche-per-uno",
                                                "--zero-nel-moltiplicatore"};
constexpr std::string_view kOpzioniConValore[]
    = {"--calcolo",    "--livello",          "--tabelline",
       "--esercizi",   "--operazioni",       "--copie",
       "--chiavi",     "--codice",           "--pdf",
       "--colonna",    "--riporti",          "--quadretti",
       "--per-scheda", "--alta-leggibilita", "--ripasso"};
constexpr std::string_view kOpzioniSenzaValore[] = {"--stampa",
                                                    "--help",
                                                    "--version",
                                                    "--senza-ripetizioni",
                                                    "--con-ripetizioni",
                                                    "--prova-del-nove",
                                                    "--tavola-pitagorica",
                                                    "--anche-per-uno",
                                                    "--zero-nel-moltiplicatore"};

// Options of the drill sheets, and of column sheets only.
constexpr std::string_view kOpzioniEsercizi[]
    = {"--calcolo",    "--livello",           "--tabelline",       "--esercizi",
       "--operazioni", "--senza-ripetizioni", "--con-ripetizioni", "--anche-per-uno"};
constexpr std::string_view kOpzioniColonna[]
    = {"--riporti", "--quadretti", "--prova-del-nove", "--per-scheda", "--zero-nel-moltiplicatore"};

// The value of a column choice among the window's own entries, by their option names.
template<typename Voce, std::size_t N, typename Campo>
auto sceltaColonna(std::string_view opzione, std::string_view valore, const Voce (&voci)[N],
                   Campo campo)
{
    std::string ammessi;
    for (const Voce &v : voci) {
        if (valore == v.opzione)
            return v.*campo;
        ammessi += (ammessi.empty() ? "" : ", ") + std::string(v.opzione);
    }
    throw ErroreUso {"valore non valido per " + std::string(opzione) + ": \"" + std::string(valore)
                     + "\" (ammessi: " + ammessi + ")."};
}

// Why column choices cannot go together, in the options' words.
std::string motivoOpzioni(const char *motivo)
{
    const std::string_view m = motivo;
    if (m == kMotivoSommaUnaCifra)
        return "--riporti somma vuole un secondo fattore di 2 o 3 cifre (--colonna 2x2, 3x2 o "
               "3x3).";
    if (m == kMotivoZeroUnaCifra)
        return "--zero-nel-moltiplicatore vuole un secondo fattore di 2 o 3 cifre (--colonna "
               "2x2, 3x2 o 3x3).";
    if (m == kMotivoSommaZeroDueCifre)
        return "--riporti somma insieme a --zero-nel-moltiplicatore vuole un secondo fattore di "
               "3 cifre (--colonna 3x3).";
    return std::string(m);
}

// Column multiplications: the digits, carries and squares are needed, the check by nines and
// the count may be left out (every operation that fits).
void leggiColonna(RicettaScheda &ricetta, const std::map<std::string_view, std::string_view> &dati)
{
    for (const auto &o : kOpzioniEsercizi)
        if (dati.contains(o))
            throw ErroreUso {"--colonna non si combina con " + std::string(o) + "."};
    for (const std::string_view o : {"--riporti", "--quadretti"})
        if (!dati.contains(o))
            throw ErroreUso {"con --colonna indicare anche " + std::string(o) + "."};
    RicettaColonna c;
    c.cifre = sceltaColonna("--colonna", dati.at("--colonna"), kVociCifre, &VoceCifre::cifre);
    c.riporti
        = sceltaColonna("--riporti", dati.at("--riporti"), kVociRiporti, &VoceRiporti::riporti);
    c.quadretti = sceltaColonna("--quadretti", dati.at("--quadretti"), kVociQuadretti,
                                &VoceQuadretti::quadretti);
    c.provaDelNove = dati.contains("--prova-del-nove");
    c.zeroNelMoltiplicatore = dati.contains("--zero-nel-moltiplicatore");
    if (const char *motivo = motivoRicettaColonna(c))
        throw ErroreUso {motivoOpzioni(motivo)};
    const int massimo = operazioniCheStanno(c);
    c.perScheda = static_cast<std::int16_t>(massimo);
    if (const auto v = dati.find("--per-scheda"); v != dati.end())
        c.perScheda = static_cast<std::int16_t>(intero("--per-scheda", v->second, 1, massimo));
    ricetta = RicettaScheda {};
    ricetta.versione = kVersioneColonna;
    ricetta.fonte = FonteScheda::Colonna;
    ricetta.colonna = c;
}

// Tables in place of the level; without repeats unless asked otherwise, and a level without
// facts times 1 unless asked for them.
void leggiFonte(RicettaScheda &ricetta, const std::map<std::string_view, std::string_view> &dati)
{
    if (ricetta.fonte == FonteScheda::Colonna)
        return;
    ricetta.versione = kVersioneLivello;
    ricetta.senzaRipetizioni = true;
    ricetta.senzaPerUno = !dati.contains("--anche-per-uno");
    if (const auto v = dati.find("--tabelline"); v != dati.end()) {
        if (dati.contains("--livello"))
            throw ErroreUso {"indicare --livello oppure --tabelline, non entrambi."};
        const auto tabelline = leggiTabelline(v->second);
        if (!tabelline)
            throw ErroreUso {"valore non valido per --tabelline: \"" + std::string(v->second)
                             + "\" (ammessi numeri da 1 a 10, separati da virgole, e intervalli"
                               " come 6-9)."};
        if (dati.contains("--anche-per-uno"))
            throw ErroreUso {"--anche-per-uno vale solo con --livello."};
        ricetta.versione = kVersioneCorrente;
        ricetta.senzaPerUno = false;
        ricetta.fonte = FonteScheda::Tabelline;
        ricetta.tabelline = *tabelline;
    }
    const bool senza = dati.contains("--senza-ripetizioni");
    const bool con = dati.contains("--con-ripetizioni");
    if (senza && con)
        throw ErroreUso {"indicare --senza-ripetizioni oppure --con-ripetizioni, non entrambi."};
    if (senza || con)
        ricetta.senzaRipetizioni = senza;
}

template<std::size_t N> bool tra(std::string_view nome, const std::string_view (&elenco)[N])
{
    for (const auto &e : elenco)
        if (e == nome)
            return true;
    return false;
}

struct Richiesta
{
    bool aiuto = false;
    bool versione = false;
    RicettaScheda ricetta;
    bool daCodice = false;
    std::optional<RicettaRipasso> ripasso; // a review sheet's code
    // --ripasso: the results file, and what it asks for.
    std::optional<std::string> risultati;
    std::vector<RigaRisultati> righe;
    int copie = kCopieIniziali;
    ImpaginazioneSerie impaginazione;
    Soluzioni soluzioni = Soluzioni::PaginaPerScheda;
    std::optional<std::string> pdf; // "-": standard output
    bool stampa = false;
};

// The sheets for high readability, by number within the set, and the times table on them.
void leggiImpaginazione(Richiesta &r, const std::map<std::string_view, std::string_view> &dati)
{
    const auto elenco = dati.find("--alta-leggibilita");
    if (elenco == dati.end()) {
        if (dati.contains("--tavola-pitagorica"))
            throw ErroreUso {"--tavola-pitagorica va insieme a --alta-leggibilita: la tavola è "
                             "sulle schede ad alta leggibilità."};
        return;
    }
    const LetturaSchede letta = leggiElencoSchede(elenco->second, r.copie);
    if (!letta.errore.empty())
        throw ErroreUso {"valore non valido per --alta-leggibilita: " + letta.errore};
    r.impaginazione.altaLeggibilita = letta.schede;
    r.impaginazione.tavolaPitagorica = dati.contains("--tavola-pitagorica");
}

Richiesta leggiArgomenti(const std::vector<std::string_view> &argomenti)
{
    std::map<std::string_view, std::string_view> dati; // option -> value ("" without one)
    for (std::size_t k = 0; k < argomenti.size(); ++k) {
        std::string_view nome = argomenti[k];
        std::optional<std::string_view> valore;
        if (const auto uguale = nome.find('='); nome.starts_with("--") && uguale != nome.npos) {
            valore = nome.substr(uguale + 1);
            nome = nome.substr(0, uguale);
        }
        if (tra(nome, kOpzioniConValore)) {
            if (!valore) {
                if (k + 1 >= argomenti.size())
                    throw ErroreUso {"manca il valore di " + std::string(nome) + "."};
                valore = argomenti[++k];
            }
            // "--pdf --stampa" is a forgotten file name, not a file called "--stampa".
            if (valore->starts_with("--"))
                throw ErroreUso {"manca il valore di " + std::string(nome) + ": \""
                                 + std::string(*valore)
                                 + "\" è un'opzione (un file con un nome"
                                   " così si scrive ./"
                                 + std::string(*valore) + ")."};
        } else if (tra(nome, kOpzioniSenzaValore)) {
            if (valore)
                throw ErroreUso {std::string(nome) + " non vuole un valore."};
            valore = "";
        } else {
            throw ErroreUso {"argomento sconosciuto: \"" + std::string(argomenti[k]) + "\"."};
        }
        if (!dati.emplace(nome, *valore).second)
            throw ErroreUso {std::string(nome) + " è indicata più di una volta."};
    }

    Richiesta r;
    r.aiuto = dati.contains("--help");
    r.versione = dati.contains("--version");
    if (r.aiuto || r.versione) {
        if (dati.size() > 1)
            throw ErroreUso {std::string(r.aiuto ? "--help" : "--version")
                             + " non si combina con altri argomenti."};
        return r;
    }

    if (const auto f = dati.find("--ripasso"); f != dati.end()) {
        for (const auto &o : kOpzioniRicetta)
            if (dati.contains(o))
                throw ErroreUso {"con --ripasso le schede sono quelle dei codici del file: "
                                 + std::string(o) + " non è ammessa."};
        if (dati.contains("--codice"))
            throw ErroreUso {"indicare --ripasso oppure --codice, non entrambi."};
        if (f->second.empty())
            throw ErroreUso {"manca il nome del file di --ripasso."};
        r.risultati = std::string(f->second);
    } else if (const auto c = dati.find("--codice"); c != dati.end()) {
        for (const auto &o : kOpzioniRicetta)
            if (dati.contains(o))
                throw ErroreUso {"con --codice la scheda è già descritta dal codice: "
                                 + std::string(o) + " non è ammessa."};
        if (lunghezzaDaRipasso(c->second)) {
            r.ripasso = leggiCodiceRipasso(c->second);
            if (!r.ripasso)
                throw ErroreUso {messaggioCodiceRipassoNonLetto(c->second)};
            r.ricetta = r.ripasso->base;
        } else {
            const auto ricetta = leggiCodice(c->second);
            if (!ricetta)
                throw ErroreUso {messaggioCodiceNonLetto(c->second)};
            r.ricetta = *ricetta;
        }
        r.daCodice = true;
    } else {
        const auto valore = [&](std::string_view o) -> std::optional<std::string_view> {
            const auto v = dati.find(o);
            return v == dati.end() ? std::nullopt : std::optional(v->second);
        };
        if (dati.contains("--colonna")) {
            leggiColonna(r.ricetta, dati);
        } else {
            for (const auto &o : kOpzioniColonna)
                if (dati.contains(o))
                    throw ErroreUso {std::string(o) + " vale solo con --colonna."};
        }
        if (const auto v = valore("--calcolo"))
            r.ricetta.calcolo = scegli("--calcolo", *v, kCalcoli);
        if (const auto v = valore("--livello"))
            r.ricetta.livello = scegli("--livello", *v, kLivelli);
        leggiFonte(r.ricetta, dati);
        if (const auto v = valore("--esercizi"))
            r.ricetta.esercizi = scegli("--esercizi", *v, kEsercizi);
        if (const auto v = valore("--operazioni"))
            r.ricetta.operazioni = scegli("--operazioni", *v, kOperazioni);
        if (const auto v = valore("--copie"))
            r.copie = intero("--copie", *v, 1, kCopieMassime);
        leggiImpaginazione(r, dati);
    }
    if (const auto v = dati.find("--chiavi"); v != dati.end())
        r.soluzioni = scegli("--chiavi", v->second, kChiavi);

    const auto pdf = dati.find("--pdf");
    r.stampa = dati.contains("--stampa");
    if (pdf != dati.end() && r.stampa)
        throw ErroreUso {"indicare --pdf oppure --stampa, non entrambi."};
    if (pdf == dati.end() && !r.stampa)
        throw ErroreUso {"indicare dove vanno le pagine: --pdf FILE oppure --stampa."};
    if (pdf != dati.end()) {
        if (pdf->second.empty())
            throw ErroreUso {"manca il nome del file di --pdf."};
        r.pdf = std::string(pdf->second);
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
    const auto pagine = [&r](const std::vector<SchedaClasse> &serie,
                             const std::optional<RiepilogoClasse> &riepilogo) {
        return riepilogo ? pagineRipasso(serie, r.soluzioni, *riepilogo)
                         : pagineClasse(serie, r.soluzioni);
    };
    if (r.pdf == "-" && uscitaChiusa)
        return fallimento("lo standard output è chiuso: il PDF non ha dove andare (indicare un "
                          "file con --pdf FILE).");
    std::vector<SchedaClasse> serie;
    std::optional<RiepilogoClasse> riepilogo;
    if (r.risultati) {
        serie = schedeDiRipasso(r.righe);
        riepilogo = riepilogoClasse(r.righe);
    } else if (r.ripasso) {
        serie.push_back(componiRipasso(*r.ripasso));
    } else if (r.daCodice) {
        serie.push_back(componiScheda(r.ricetta));
    } else {
        RicettaScheda base = r.ricetta;
        base.seme = semeNuovaSerie(base.fonte);
        serie = componiSerie(base, r.copie, r.impaginazione);
    }

    if (r.stampa) {
        const auto stampante = stampantePredefinita();
        avvisaFontLeggibile(*stampante, serie);
        std::string motivo;
        const EsitoStampa esito = StampaDocumento(*stampante, pagine(serie, riepilogo), &motivo);
        if (esito != EsitoStampa::Stampata)
            return fallimento(testoDelGuasto(esito, motivo));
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
    const EsitoStampa esito = StampaDocumento(pdf, pagine(serie, riepilogo));
    if (esito != EsitoStampa::Stampata)
        return fallimento(messaggioEsito(esito));
    if (*r.pdf == "-") {
        const int errore = scriviSuUscita(pdf.documento());
        if (errore == EPIPE)
            return kFallito; // the reader went away (| head): nothing to tell it
        if (errore)
            return fallimento("impossibile scrivere il PDF sullo standard output: "
                              + motivoErrore(errore).toStdString());
        return kRiuscito;
    }
    // The name as the system has it: bytes that are not UTF-8 stay the same bytes.
    const QString errore = salvaFile(QByteArray::fromStdString(*r.pdf), pdf.documento());
    if (!errore.isEmpty())
        return fallimento("impossibile salvare " + *r.pdf + ": " + errore.toStdString());
    return kRiuscito;
}

// The results file's lines into the request; every bad line told by its number, and false then:
// nothing is made.
bool leggiFileRisultati(Richiesta &r)
{
    const std::string &nome = *r.risultati;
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
        std::printf("%s\n%s", kUso, kAiuto);
        return kRiuscito;
    }
    if (richiesta.versione) {
        std::printf("%s (Vorteno.1) %s\n", kNome, VORTENO_VERSIONE);
        return kRiuscito;
    }
    if (richiesta.risultati && !leggiFileRisultati(richiesta))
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
