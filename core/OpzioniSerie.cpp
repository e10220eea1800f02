// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpzioniSerie.h"

#include "CodiceRipasso.h"
#include "CodiceScheda.h"
#include "ElencoSchede.h"
#include "LetturaValori.h"

#include <algorithm>
#include <vector>

namespace vorteno {

namespace {

// Turns command tokens into a request for a set of sheets, and a request into tokens again.
// leggiOpzioni checks each token against the option tables and fills a map from name to value;
// leggiSerie then takes one of three routes, a results file, a code or a new recipe, and refuses
// options that do not belong to it. The helpers on that path report a refusal by throwing
// ErroreOpzione, which leggiSerie turns into a message. The same tables drive the parsing, the
// conflict checks and the help, so a change to one shows in all three.
constexpr OpzioneComando kCopie = {"--copie", "N", "schede diverse, da 1 a 40 (predefinito 25)"};
// The line breaks in a help text are placed by hand: aiutoDi indents what follows each one but
// does not wrap long lines.
constexpr OpzioneComando kAltaLeggibilita
    = {"--alta-leggibilita", "ELENCO",
       "le schede (3,17, 3-5 oppure tutte) per alunni con DSA: carattere\nad alta leggibilità, "
       "grande, 20 operazioni delle stesse, spazio\nper scrivere; anche con --colonna: le prime "
       "operazioni (al\nmassimo 4) su quadretti di 1 cm"};
constexpr OpzioneComando kTavola
    = {"--tavola-pitagorica", "",
       "dopo ciascuna di quelle schede, la tavola pitagorica su una\npagina a sé"};
constexpr OpzioneComando kCodice
    = {"--codice", "CODICE", "rifà la scheda di quel codice, identica (anche di un ripasso)"};
constexpr OpzioneComando kRipasso
    = {"--ripasso", "FILE",
       "le schede di ripasso dal file dei risultati (una riga per\nscheda: il codice, \":\" e "
       "le operazioni sbagliate, come\n7KQ2M-XF03D: 7x8, 6x9), le loro soluzioni e il "
       "riepilogo\ndella classe"};
constexpr OpzioneComando kChiavi
    = {"--chiavi", "pagine|compatte|no",
       "una pagina di soluzioni per scheda (predefinito), le soluzioni\ndi più schede per pagina, "
       "oppure nessuna"};

// The set's options, in the help's order; the first three describe the sheets as a code does.
constexpr OpzioneComando kOpzioniSerie[]
    = {kCopie, kAltaLeggibilita, kTavola, kCodice, kRipasso, kChiavi};
// nessunaOpzioneDellaRicetta takes this many entries from the front of kOpzioniSerie, so a new
// option that describes the sheets has to go among them and raise the count.
constexpr std::size_t kOpzioniSerieDellaRicetta = 3;

// Used in both directions: scegli reads a value of --chiavi with it and argomentiDellaSerie writes
// one, so a name added here is known to both.
constexpr Scelta<Soluzioni> kValoriChiavi[] = {
    {"pagine", Soluzioni::PaginaPerScheda},
    {"compatte", Soluzioni::Compatte},
    {"no", Soluzioni::Nessuna},
};

// The kinds' options, each table once (kinds may share one), in the table's order.
std::vector<std::span<const OpzioneComando>> opzioniDeiTipi()
{
    std::vector<std::span<const OpzioneComando>> tabelle;
    for (const TipoScheda *t : tipiScheda()) {
        const auto o = t->opzioni();
        // Tables are told apart by address and not by content. A shared table kept twice would
        // print its options twice in the help.
        if (std::none_of(tabelle.begin(), tabelle.end(),
                         [&](const auto &v) { return v.data() == o.data(); }))
            tabelle.push_back(o);
    }
    return tabelle;
}

// The first match wins, in the order kinds, set, caller: an option of the caller with a name
// already taken by the others is never reached. The pointer leads into the option table itself,
// not into the temporary list of spans. An unknown name gives null.
const OpzioneComando *trova(std::span<const OpzioneComando> proprie, std::string_view nome)
{
    for (const auto &tabella : opzioniDeiTipi())
        for (const OpzioneComando &o : tabella)
            if (o.nome == nome)
                return &o;
    for (const auto &elenco : {std::span<const OpzioneComando>(kOpzioniSerie), proprie})
        for (const OpzioneComando &o : elenco)
            if (o.nome == nome)
                return &o;
    return nullptr;
}

// The kind the options choose: the last in the table whose own option is given, else the one
// that none chooses.
const TipoScheda &tipoScelto(const OpzioniLette &opzioni)
{
    const TipoScheda *scelto = nullptr;
    const TipoScheda *senzaOpzione = nullptr;
    for (const TipoScheda *t : tipiScheda()) {
        if (t->opzioneDelTipo().empty()) {
            if (!senzaOpzione)
                senzaOpzione = t;
        } else if (opzioni.contains(t->opzioneDelTipo())) {
            scelto = t;
        }
    }
    // When no kind's option is given this needs a kind without one in the table, otherwise
    // senzaOpzione would still be null here.
    return scelto ? *scelto : *senzaOpzione;
}

// An option of another kind: with the kind chosen by its own option, it does not combine;
// without the option of the kind it belongs to, it needs it.
void soloOpzioniDelTipo(const TipoScheda &scelto, const OpzioniLette &opzioni)
{
    for (const auto &tabella : opzioniDeiTipi()) {
        // Kinds that share the chosen kind's table are passed over with it, so their options are
        // not refused here.
        if (tabella.data() == scelto.opzioni().data())
            continue;
        for (const OpzioneComando &o : tabella) {
            if (!opzioni.contains(o.nome))
                continue;
            // An option the chosen kind shares with others is its own too.
            const auto proprie = scelto.opzioni();
            // Options are stored by name alone, so a name found in two tables cannot be traced to
            // one of them; it counts as the chosen kind's.
            if (std::any_of(proprie.begin(), proprie.end(),
                            [&](const OpzioneComando &p) { return p.nome == o.nome; }))
                continue;
            // The kinds it belongs to: one of them chosen by no option, or by one given, is a
            // kind in conflict with the chosen one.
            std::string_view manca;
            bool inConflitto = false;
            for (const TipoScheda *t : tipiScheda()) {
                if (t->opzioni().data() != tabella.data())
                    continue;
                // If a table serves two kinds and neither is asked for, manca keeps the option of
                // the first and the message suggests that one. If either is asked for, or needs no
                // option, the clash is reported instead.
                if (t->opzioneDelTipo().empty() || opzioni.contains(t->opzioneDelTipo()))
                    inConflitto = true;
                else if (manca.empty())
                    manca = t->opzioneDelTipo();
            }
            if (inConflitto || manca.empty())
                throw ErroreOpzione {std::string(scelto.opzioneDelTipo()) + " non si combina con "
                                     + std::string(o.nome) + "."};
            throw ErroreOpzione {std::string(o.nome) + " vale solo con " + std::string(manca)
                                 + "."};
        }
    }
}

// The sheets for high readability, by number within the set, and the times table on them.
void leggiImpaginazione(RichiestaSerie &r, const OpzioniLette &opzioni)
{
    const auto elenco = opzioni.find("--alta-leggibilita");
    if (elenco == opzioni.end()) {
        if (opzioni.contains("--tavola-pitagorica"))
            throw ErroreOpzione {"--tavola-pitagorica va insieme a --alta-leggibilita: la tavola "
                                 "è sulle schede ad alta leggibilità."};
        return;
    }
    // The list is read against the number of copies, so r.copie must already hold the value of
    // --copie.
    const LetturaSchede letta = leggiElencoSchede(elenco->second, r.copie);
    if (!letta.errore.empty())
        throw ErroreOpzione {"valore non valido per --alta-leggibilita: " + letta.errore};
    r.impaginazione.altaLeggibilita = letta.schede;
    r.impaginazione.tavolaPitagorica = opzioni.contains("--tavola-pitagorica");
}

// With the sheets already described (by a code, by a results file), no option that describes
// them.
void nessunaOpzioneDellaRicetta(const OpzioniLette &opzioni, const std::string &perche)
{
    std::vector<std::span<const OpzioneComando>> dellaRicetta = opzioniDeiTipi();
    // Only the front of the set's table is added, which leaves --chiavi free to go with a code or
    // a results file.
    dellaRicetta.emplace_back(kOpzioniSerie, kOpzioniSerieDellaRicetta);
    for (const auto &tabella : dellaRicetta)
        for (const OpzioneComando &o : tabella)
            if (opzioni.contains(o.nome))
                throw ErroreOpzione {perche + std::string(o.nome) + " non è ammessa."};
}

// The routes exclude each other and are tried in a fixed order: results file, code, recipe. The
// order in which the options were typed has no effect, because each is looked up by name. Options
// of the caller are not looked at.
RichiestaSerie serieDalleOpzioni(const OpzioniLette &opzioni)
{
    RichiestaSerie r;
    if (const auto f = opzioni.find("--ripasso"); f != opzioni.end()) {
        nessunaOpzioneDellaRicetta(opzioni,
                                   "con --ripasso le schede sono quelle dei codici del file: ");
        // This branch is tested first, so without the check a --codice given as well would be
        // ignored silently.
        if (opzioni.contains("--codice"))
            throw ErroreOpzione {"indicare --ripasso oppure --codice, non entrambi."};
        // leggiOpzioni accepts "--ripasso=" with nothing after the sign, so the empty name has to
        // be caught here.
        if (f->second.empty())
            throw ErroreOpzione {"manca il nome del file di --ripasso."};
        r.risultati = f->second;
    } else if (const auto c = opzioni.find("--codice"); c != opzioni.end()) {
        nessunaOpzioneDellaRicetta(opzioni, "con --codice la scheda è già descritta dal codice: ");
        // The sort of code is settled before it is decoded, so a mistyped one gets the message
        // meant for its own sort.
        if (lunghezzaDaRipasso(c->second)) {
            r.ripasso = leggiCodiceRipasso(c->second);
            if (!r.ripasso)
                throw ErroreOpzione {messaggioCodiceRipassoNonLetto(c->second)};
            r.ricetta = r.ripasso->base;
        } else {
            const auto ricetta = leggiCodice(c->second);
            if (!ricetta)
                throw ErroreOpzione {messaggioCodiceNonLetto(c->second)};
            r.ricetta = *ricetta;
        }
        r.daCodice = true;
    } else {
        const TipoScheda &tipo = tipoScelto(opzioni);
        soloOpzioniDelTipo(tipo, opzioni);
        Scelte scelte;
        scelte.fonte = tipo.fonte();
        tipo.leggiOpzioni(opzioni, scelte);
        // Has to come before leggiImpaginazione, which would otherwise read the sheet list against
        // kCopieIniziali.
        if (const auto v = opzioni.find("--copie"); v != opzioni.end())
            r.copie = intero("--copie", v->second, 1, kCopieMassime);
        leggiImpaginazione(r, opzioni);
        RicettaScelta ricetta = ricettaDaScelte(scelte);
        if (!ricetta.ricetta)
            throw ErroreOpzione {ricetta.motivo};
        r.ricetta = *ricetta.ricetta;
        // Not every kind has a page for high readability: the sheets named must be drawable.
        if (r.impaginazione.altaLeggibilita.any()) {
            // The check runs on a copy because high readability concerns only the sheets named:
            // r.ricetta stays the plain recipe for the whole set, with the layout kept beside it
            // in r.impaginazione.
            RicettaScheda adattata = r.ricetta;
            adattata.altaLeggibilita = true;
            adattata.tavolaPitagorica = r.impaginazione.tavolaPitagorica;
            if (std::string motivo = validaRicetta(adattata); !motivo.empty())
                throw ErroreOpzione {std::move(motivo)};
        }
    }
    // Outside the branches, so the choice of keys holds for all three routes.
    if (const auto v = opzioni.find("--chiavi"); v != opzioni.end())
        r.soluzioni = scegli("--chiavi", v->second, kValoriChiavi);
    return r;
}

void aiutoDi(std::string &testo, const OpzioneComando &o)
{
    constexpr std::size_t kColonnaTesto = 24;
    // An option without a help text stays hidden here, though trova still accepts it.
    if (o.aiuto.empty())
        return;
    std::string testa = "  " + std::string(o.nome);
    if (!o.valori.empty())
        testa += " " + std::string(o.valori);
    testo += testa;
    // At least two blanks must separate the head from its text. "  --copie N" has 11 characters
    // and gets 13 blanks, while "  --alta-leggibilita ELENCO" has 27, so its text starts on the
    // next line. Sizes are in bytes, so names and values need to be ASCII to line up.
    if (testa.size() + 2 <= kColonnaTesto)
        testo += std::string(kColonnaTesto - testa.size(), ' ');
    else
        testo += "\n" + std::string(kColonnaTesto, ' ');
    for (const char c : o.aiuto) {
        testo += c;
        if (c == '\n')
            testo += std::string(kColonnaTesto, ' ');
    }
    testo += '\n';
}

} // namespace

// Stops at the first error, and the map may then hold the options read before it: errore has to be
// tested before opzioni is used.
LetturaOpzioni leggiOpzioni(std::span<const std::string_view> argomenti,
                            std::span<const OpzioneComando> proprie)
{
    LetturaOpzioni letta;
    for (std::size_t k = 0; k < argomenti.size(); ++k) {
        std::string_view nome = argomenti[k];
        std::optional<std::string_view> valore;
        // Only the first equals sign separates: "--ripasso=a=b.txt" gives the value "a=b.txt".
        if (const auto uguale = nome.find('='); nome.starts_with("--") && uguale != nome.npos) {
            valore = nome.substr(uguale + 1);
            nome = nome.substr(0, uguale);
        }
        const OpzioneComando *opzione = trova(proprie, nome);
        if (!opzione) {
            letta.errore = "argomento sconosciuto: \"" + std::string(argomenti[k]) + "\".";
            return letta;
        }
        // A filled valori means that the option requires a value, either after the equals sign or
        // as the next token.
        if (!opzione->valori.empty()) {
            if (!valore) {
                if (k + 1 >= argomenti.size()) {
                    letta.errore = "manca il valore di " + std::string(nome) + ".";
                    return letta;
                }
                // Moving k on uses up the token, so the loop does not take the value for an option
                // of its own.
                valore = argomenti[++k];
            }
            // "--pdf --stampa" is a forgotten file name, not a file called "--stampa".
            if (valore->starts_with("--")) {
                letta.errore = "manca il valore di " + std::string(nome) + ": \""
                    + std::string(*valore)
                    + "\" è un'opzione (un file con un nome così si scrive ./"
                    + std::string(*valore) + ").";
                return letta;
            }
        } else {
            if (valore) {
                letta.errore = std::string(nome) + " non vuole un valore.";
                return letta;
            }
            valore = "";
        }
        // emplace leaves an existing entry as it is and returns false, which is how a repeated
        // option is noticed, even with the same value.
        if (!letta.opzioni.emplace(std::string(nome), std::string(*valore)).second) {
            letta.errore = std::string(nome) + " è indicata più di una volta.";
            return letta;
        }
    }
    return letta;
}

LetturaSerie leggiSerie(const OpzioniLette &opzioni)
{
    // Either serie or errore is filled, never both. Exceptions of other types pass through to the
    // caller.
    try {
        return {serieDalleOpzioni(opzioni), {}};
    } catch (const ErroreOpzione &e) {
        return {std::nullopt, e.messaggio};
    }
}

std::vector<std::string> argomentiDellaSerie(const RichiestaSerie &serie, bool conCopie)
{
    std::vector<std::string> a;
    if (serie.daCodice) {
        a.insert(a.end(), {"--codice", codiceScheda(serie.ricetta)});
    } else {
        // Each kind writes its own options, so its scriviOpzioni and leggiOpzioni have to agree on
        // names and values.
        tipoScheda(serie.ricetta.fonte).scriviOpzioni(serie.ricetta, a);
        if (conCopie && serie.copie != kCopieIniziali)
            a.insert(a.end(), {"--copie", std::to_string(serie.copie)});
        std::string leggibili;
        // Sheets are numbered from 1 and bits from 0: bits 2 and 16 give "3,17". Neighbouring
        // sheets are listed one by one, not as a range.
        for (int n = 1; n <= kCopieMassime; ++n)
            if (serie.impaginazione.altaLeggibilita.test(static_cast<std::size_t>(n - 1)))
                leggibili += (leggibili.empty() ? "" : ",") + std::to_string(n);
        if (!leggibili.empty()) {
            a.insert(a.end(), {"--alta-leggibilita", leggibili});
            // Written only along with the list, since leggiImpaginazione refuses the table without
            // it.
            if (serie.impaginazione.tavolaPitagorica)
                a.emplace_back("--tavola-pitagorica");
        }
    }
    // The default is left out because leggiSerie falls back on it.
    for (const auto &v : kValoriChiavi)
        if (v.valore == serie.soluzioni && serie.soluzioni != Soluzioni::PaginaPerScheda)
            a.insert(a.end(), {"--chiavi", std::string(v.testo)});
    return a;
}

std::string aiutoOpzioni(std::span<const OpzioneComando> proprie)
{
    std::string testo;
    for (const auto &tabella : opzioniDeiTipi())
        for (const OpzioneComando &o : tabella)
            aiutoDi(testo, o);
    for (const OpzioneComando &o : kOpzioniSerie)
        aiutoDi(testo, o);
    for (const OpzioneComando &o : proprie)
        aiutoDi(testo, o);
    return testo;
}

} // namespace vorteno
