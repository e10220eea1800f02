// SPDX-License-Identifier: GPL-3.0-or-later
#include "Risultati.h"

#include "RigheTesto.h"

#include "CodiceScheda.h"
#include "SchedaRipasso.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace vorteno {

namespace {

constexpr std::string_view kSpazioNonSeparabile = "\xC2\xA0"; // pasted from a document
constexpr std::string_view kPer = "\xC3\x97";                 // ×
// Compared with what normalizzato returns, so this and kSerie have to stay in lower case with
// single blanks.
constexpr std::string_view kTutteGiuste = "tutte giuste";
constexpr std::string_view kSerie = "serie";
// Keeps a factor at 999 or less, which always fits an int.
constexpr int kCifreMassime = 3;
// In bytes, not characters: citato mends a cut that falls inside one.
constexpr std::size_t kCitazioneMassima = 24;

// Takes from each lead byte how many bytes follow, the least value that length may hold and the
// first bits of the value, then adds six bits for each byte that follows.
bool valido(std::string_view testo)
{
    // UTF-8 as RFC 3629 has it: no overlong forms, no surrogates, nothing above U+10FFFF.
    std::size_t k = 0;
    while (k < testo.size()) {
        const auto c = static_cast<unsigned char>(testo[k]);
        int seguito = 0;
        unsigned minimo = 0, valore = 0;
        if (c < 0x80) {
            ++k;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            seguito = 1, minimo = 0x80, valore = c & 0x1Fu;
        } else if ((c & 0xF0) == 0xE0) {
            seguito = 2, minimo = 0x800, valore = c & 0x0Fu;
        } else if ((c & 0xF8) == 0xF0) {
            seguito = 3, minimo = 0x10000, valore = c & 0x07u;
        } else {
            return false;
        }
        // k + seguito is the index of the character's last byte, so a text that ends too early is
        // refused before the loop reads past it.
        if (k + static_cast<std::size_t>(seguito) >= testo.size())
            return false;
        for (int s = 1; s <= seguito; ++s) {
            const auto d = static_cast<unsigned char>(testo[k + static_cast<std::size_t>(s)]);
            if ((d & 0xC0) != 0x80)
                return false;
            valore = (valore << 6) | (d & 0x3Fu);
        }
        // The bytes C3 97 give (3 << 6) | 0x17 = 0xD7, above the minimum 0x80, and pass. C0 80
        // gives 0, below it, and is refused as overlong.
        if (valore < minimo || valore > 0x10FFFF || (valore >= 0xD800 && valore <= 0xDFFF))
            return false;
        k += static_cast<std::size_t>(seguito) + 1;
    }
    return true;
}

// The length of the blank the text starts with, 0 for none.
std::size_t spazio(std::string_view testo)
{
    if (!testo.empty() && (testo.front() == ' ' || testo.front() == '\t'))
        return 1;
    return testo.starts_with(kSpazioNonSeparabile) ? kSpazioNonSeparabile.size() : 0;
}

// The result is a view into the same text, which must outlive it. The no-break space is matched by
// both its bytes: "à" ends in the same byte A0, and would be cut in half by a test of the last
// byte alone.
std::string_view senzaSpazi(std::string_view testo)
{
    while (const std::size_t n = spazio(testo))
        testo.remove_prefix(n);
    while (!testo.empty()) {
        if (testo.back() == ' ' || testo.back() == '\t')
            testo.remove_suffix(1);
        else if (testo.ends_with(kSpazioNonSeparabile))
            testo.remove_suffix(kSpazioNonSeparabile.size());
        else
            break;
    }
    return testo;
}

// Lower case, blanks between words as one: for "Tutte  giuste".
std::string normalizzato(std::string_view testo)
{
    std::string uscita;
    bool spazi = false;
    testo = senzaSpazi(testo);
    while (!testo.empty()) {
        // A blank is only noted here and written before the next character, so a run of them
        // becomes one.
        if (const std::size_t n = spazio(testo)) {
            spazi = true;
            testo.remove_prefix(n);
            continue;
        }
        if (spazi)
            uscita += ' ';
        spazi = false;
        const char c = testo.front();
        // Only the letters A to Z change; the bytes of accented letters pass as they are.
        uscita += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        testo.remove_prefix(1);
    }
    return uscita;
}

std::string citato(std::string_view testo)
{
    std::string t(testo.substr(0, kCitazioneMassima));
    if (testo.size() > kCitazioneMassima) {
        // Not inside a character.
        while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80)
            t.pop_back();
        // The lead byte goes with the bytes that followed it, so an accented letter ending exactly
        // at the limit is dropped too, and what is left ends on a whole character.
        if (!t.empty() && static_cast<unsigned char>(t.back()) >= 0xC0)
            t.pop_back();
        t += "…";
    }
    return "\"" + t + "\"";
}

bool separatore(char c)
{
    return c == ',' || c == ';';
}

// The factors in the order and size the teacher wrote, for messages that quote them; comeFatto
// makes the ordered pair that is compared with the sheet.
struct FattoScritto
{
    int a;
    int b;
};

// Moves the text on only when it succeeds. A run of more than three digits is refused whole:
// "1234" is not read as 123 with a 4 left over. After that check from_chars cannot fail, so its
// result is not looked at.
std::optional<int> numero(std::string_view &testo)
{
    std::size_t n = 0;
    while (n < testo.size() && testo[n] >= '0' && testo[n] <= '9')
        ++n;
    if (n == 0 || n > kCifreMassime)
        return std::nullopt;
    int v = 0;
    std::from_chars(testo.data(), testo.data() + n, v);
    testo.remove_prefix(n);
    return v;
}

void saltaSpazi(std::string_view &testo)
{
    while (const std::size_t n = spazio(testo))
        testo.remove_prefix(n);
}

bool segnoPer(std::string_view &testo)
{
    if (!testo.empty() && (testo.front() == 'x' || testo.front() == 'X' || testo.front() == '*')) {
        testo.remove_prefix(1);
        return true;
    }
    if (testo.starts_with(kPer)) {
        testo.remove_prefix(kPer.size());
        return true;
    }
    return false;
}

// One fact from the front of the text, or the reason it cannot be read.
std::optional<FattoScritto> fatto(std::string_view &testo, std::string &errore)
{
    const std::string_view inizio = testo;
    // Works on a copy, so that a failed reading leaves the caller's text where it was.
    std::string_view t = testo;
    const auto a = numero(t);
    bool letto = false;
    std::optional<int> b;
    if (a) {
        saltaSpazi(t);
        if (segnoPer(t)) {
            saltaSpazi(t);
            b = numero(t);
            // Something must close the second factor: "7x8,6x9" gives 7 and 8 and leaves ",6x9",
            // while "7x8x9" is refused rather than read as 7x8.
            letto = b && (t.empty() || spazio(t) > 0 || separatore(t.front()));
        }
    }
    if (!letto) {
        // The message quotes up to the next separator only, so the facts after it are not blamed.
        std::size_t fine = 0;
        while (fine < inizio.size() && !separatore(inizio[fine]))
            ++fine;
        errore = citato(senzaSpazi(inizio.substr(0, fine)))
            + " non si legge come un'operazione: scriverla come 7x8 oppure 7 × 8.";
        return std::nullopt;
    }
    testo = t;
    return FattoScritto {*a, *b};
}

std::string testoScritto(const FattoScritto &f)
{
    return std::to_string(f.a) + " × " + std::to_string(f.b);
}

// Puts the smaller factor first, so 8x7 and 7x8 are the same fact. The cap at 127 comes before the
// cast to eight bits: 263 would otherwise turn into 7, and 263x8 could pass for 7 × 8.
Fatto comeFatto(const FattoScritto &f)
{
    // Within the factors of every sheet: anything larger is refused as not on the sheet.
    const auto a = static_cast<int8_t>(std::min(std::min(f.a, f.b), 127));
    const auto b = static_cast<int8_t>(std::min(std::max(f.a, f.b), 127));
    return {a, b};
}

// Starts in lower case because callers may put words before it.
std::string perCodice(const char *messaggio, std::string_view codice)
{
    // Made a string_view so that the text is compared, not the pointers.
    if (std::string_view(messaggio) == kMessaggioCodiceVersioneNuova)
        return "il codice " + citato(codice)
            + " è di una versione più recente di Vorteno.1: aggiornare il programma.";
    return "il codice " + citato(codice) + " non è valido: controllare le lettere e le cifre.";
}

// Tells codes from names: whatever has a digit is not looked up in the class list.
bool haCifre(std::string_view testo)
{
    return std::any_of(testo.begin(), testo.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The set a sheet is of: its recipe with the sheet's number and the pupil's marks cleared.
RicettaScheda serieDi(RicettaScheda r)
{
    // With 6 bits the mask is 63: a seed of 131 (2 * 64 + 3), sheet 3 of its set, becomes 128, the
    // same as for every other sheet of that set.
    r.seme &= ~((std::uint64_t(1) << kBitNumeroScheda) - 1);
    r.altaLeggibilita = false;
    r.tavolaPitagorica = false;
    return r;
}

// A line cut to what is read: the comment dropped, blanks round it; nothing for a line that is
// not UTF-8 (the reader tells it).
std::optional<std::string_view> contenuto(std::string_view testo)
{
    // Checked before the comment is cut off, so a wrong byte after "#" refuses the line too.
    if (!valido(testo))
        return std::nullopt;
    if (const auto cancelletto = testo.find('#'); cancelletto != testo.npos)
        testo = testo.substr(0, cancelletto);
    return senzaSpazi(testo);
}

// The sheet of a set that a "Serie:" line names, or the reason it names none.
std::optional<SchedaClasse> schedaDellaSerie(std::string_view codice, std::string &motivo)
{
    // Any sheet of the set will do, since callers pass its recipe through serieDi. The reason is
    // written only when nothing is returned.
    codice = senzaSpazi(codice);
    auto scheda = schedaDelCodice(codice);
    if (!scheda)
        motivo = perCodice(messaggioCodiceQualsiasi(codice), codice);
    else if (scheda->ripasso)
        motivo = "dopo \"Serie:\" va il codice di una scheda della serie, non di un ripasso.";
    else
        return scheda;
    return std::nullopt;
}

// Reads the lines one at a time, in order, and gathers rows and errors in lettura. A line adds one
// row or one error, or nothing when it is blank or a "Serie:" line that agrees. Reading goes on
// after an error, so the teacher sees all the bad lines at once.
class Lettore
{
public:
    explicit Lettore(const CodiceDiAlunno &codiceDi, const ElencoClasse *elenco = nullptr,
                     std::string senzaSerie = {})
        : m_codiceDi(codiceDi)
        , m_elenco(elenco)
        , m_senzaSerie(std::move(senzaSerie))
    { }

    // Finds the sheet before reading the facts, because they are checked against what that sheet
    // holds. Each refusal returns at once, which keeps it to one error a line.
    void riga(int numero, std::string_view testo)
    {
        m_numero = numero;
        const auto letta = contenuto(testo);
        if (!letta)
            return errore("non è testo UTF-8: salvare il file come UTF-8.");
        testo = *letta;
        if (testo.empty())
            return;
        const auto due = testo.find(':');
        // Tested before anything looks for a sheet, as "Serie" would otherwise be taken for a name
        // or a code.
        if (due != testo.npos && normalizzato(testo.substr(0, due)) == kSerie)
            return rigaSerie(testo.substr(due + 1));
        if (due == testo.npos)
            return errore("manca \":\" tra il codice e le operazioni sbagliate (per esempio "
                          "7KQ2M-XF03D: 7x8, 6x9).");
        RigaRisultati r;
        r.riga = numero;
        const std::string_view chi = senzaSpazi(testo.substr(0, due));
        if (chi.empty())
            return errore("manca il codice della scheda prima di \":\".");
        const auto scheda = schedaDellaRiga(chi, r);
        if (!scheda)
            return;
        r.codice = scheda->codice;
        r.ricetta = scheda->ricetta;
        r.ripasso = scheda->ripasso;
        r.numero = scheda->numero;
        // Asked with no missed facts, so a sheet that can have no review is refused before its
        // facts are read; the second check asks again with the line's facts and round.
        if (const std::string no = motivoSenzaRipasso(RicettaRipasso {scheda->ricetta, {}, 0});
            !no.empty())
            return errore(no);
        // Looks up the sheet's own code, not the text typed, so a pupil's name and the code worked
        // out for that pupil count as the same sheet.
        if (const auto prima = m_righe.find(r.codice); prima != m_righe.end())
            return errore("la scheda " + r.codice + " è già alla riga "
                          + std::to_string(prima->second) + ".");
        if (!leggiFatti(testo.substr(due + 1), *scheda, r))
            return;
        if (const std::string no = motivoSenzaRipasso(ripassoDellaRiga(r)); !no.empty())
            return errore(no);
        // Only now, with the line accepted: a refused line does not make a later one for the same
        // sheet a duplicate.
        m_righe.emplace(r.codice, numero);
        lettura.righe.push_back(std::move(r));
    }

    LetturaRisultati lettura;

private:
    void errore(std::string motivo) { lettura.errori.push_back({m_numero, std::move(motivo)}); }

    // It makes no sheet: it tells which set the names' sheets are of.
    void rigaSerie(std::string_view codice)
    {
        std::string motivo;
        const auto scheda = schedaDellaSerie(codice, motivo);
        if (!scheda)
            return errore(motivo);
        // Reduced to the set's code, so two "Serie:" lines with different sheets of one set agree,
        // and only another set is an error.
        const std::string serie = codiceScheda(serieDi(scheda->ricetta));
        if (m_serie && m_serie->second != serie)
            return errore("la riga " + std::to_string(m_serie->first)
                          + " indica già un'altra serie: ne basta una.");
        if (!m_serie)
            m_serie = std::pair(m_numero, serie);
    }

    // Resolves what stands before ":" as a name first, then as a code. r.alunno is filled only
    // when it was a name; on failure the error is already recorded.
    std::optional<SchedaClasse> schedaDellaRiga(std::string_view chi, RigaRisultati &r)
    {
        // A name of the list first: a name of letters only may also read as a code.
        if (!m_codiceDi && m_elenco && !haCifre(chi) && m_elenco->cerca(chi) >= 0) {
            errore(citato(chi) + " è nell'elenco della classe, ma " + m_senzaSerie);
            return std::nullopt;
        }
        // A code here means the list has the name: when there is a list, this function was made
        // from it, so the cerca further down finds its index.
        const auto codice
            = m_codiceDi && !haCifre(chi) ? m_codiceDi(chi) : std::optional<std::string> {};
        // Letters alone that are no name of the list may still be a code, so they are tried as one
        // before being refused.
        if (!codice) {
            if (auto scheda = schedaDelCodice(chi))
                return scheda;
        }
        if ((m_codiceDi || m_elenco) && !haCifre(chi)) {
            if (!codice) {
                errore(citato(chi) + " non è un codice né un nome dell'elenco della classe.");
                return std::nullopt;
            }
            // As the list writes it, however the line does.
            r.alunno = m_elenco
                ? m_elenco->alunni[static_cast<std::size_t>(m_elenco->cerca(chi))].nome
                : std::string(chi);
            if (auto scheda = schedaDelCodice(*codice))
                return scheda;
            errore("nell'elenco della classe, "
                   + perCodice(messaggioCodiceQualsiasi(*codice), *codice));
            return std::nullopt;
        }
        // Reached by text with a digit, or by any text when there is neither a list nor a function
        // for names.
        errore(perCodice(messaggioCodiceQualsiasi(chi), chi));
        return std::nullopt;
    }

    // Fills r.sbagliati with each fact once. Nothing after ":" means the same as "tutte giuste".
    // False means that one error has been recorded.
    bool leggiFatti(std::string_view testo, const SchedaClasse &scheda, RigaRisultati &r)
    {
        testo = senzaSpazi(testo);
        if (testo.empty() || normalizzato(testo) == kTutteGiuste)
            return true;
        const std::vector<Fatto> sullaScheda = fattiDellaScheda(scheda);
        std::vector<std::string> fuori;
        while (true) {
            // spazio gives 1 or 2 for a blank and 0 for a separator, which the max turns into a
            // step of one byte. Runs like ", ;" and a comma at the end are passed over.
            while (!testo.empty() && (spazio(testo) > 0 || separatore(testo.front())))
                testo.remove_prefix(std::max<std::size_t>(spazio(testo), 1));
            if (testo.empty())
                break;
            std::string motivo;
            const auto f = fatto(testo, motivo);
            // Unreadable text stops the line, as where the next fact starts is then uncertain;
            // facts that are not on the sheet are collected instead, so that one message names
            // them all.
            if (!f) {
                errore(motivo);
                return false;
            }
            const Fatto ff = comeFatto(*f);
            if (std::find(sullaScheda.begin(), sullaScheda.end(), ff) == sullaScheda.end())
                fuori.push_back(testoScritto(*f));
            else if (std::find(r.sbagliati.begin(), r.sbagliati.end(), ff) == r.sbagliati.end())
                r.sbagliati.push_back(ff);
        }
        if (!fuori.empty()) {
            std::string elenco;
            for (const std::string &f : fuori)
                elenco += (elenco.empty() ? "" : ", ") + f;
            const std::string scheda = r.alunno.empty()
                ? "sulla scheda " + r.codice
                : "sulla scheda di " + r.alunno + " (" + r.codice + ")";
            errore(elenco + (fuori.size() == 1 ? " non è " : " non sono ") + scheda + ".");
            return false;
        }
        return true;
    }

    // A reference: the caller's function has to live as long as the reader.
    const CodiceDiAlunno &m_codiceDi;
    const ElencoClasse *m_elenco;
    std::string m_senzaSerie;                           // why a name of the list names no sheet
    std::optional<std::pair<int, std::string>> m_serie; // the first "Serie:" line and its set
    int m_numero = 0;
    std::map<std::string, int> m_righe; // code -> line
};

} // namespace

namespace {

LetturaRisultati letti(std::string_view testo, Lettore &lettore)
{
    perOgniRiga(testo,
                [&lettore](int numero, std::string_view riga) { lettore.riga(numero, riga); });
    // Moved out, so the reader is spent after this.
    LetturaRisultati lettura = std::move(lettore.lettura);
    if (lettura.righe.empty() && lettura.errori.empty())
        lettura.errori.push_back({0,
                                  "non ci sono risultati: scrivere una riga per scheda, come "
                                  "7KQ2M-XF03D: 7x8, 6x9."});
    return lettura;
}

} // namespace

LetturaRisultati leggiRisultati(std::string_view testo, const CodiceDiAlunno &codiceDi)
{
    // Without a list, a pupil is called what the line calls them. An empty codiceDi leaves codes
    // as the only way to name a sheet.
    Lettore lettore(codiceDi);
    return letti(testo, lettore);
}

// The function keeps its own copies of the list and the recipe, so it may outlive both arguments.
CodiceDiAlunno codiciDegliAlunni(const ElencoClasse &elenco, const RicettaScheda &unaDellaSerie)
{
    return [alunni = elenco,
            base = serieDi(unaDellaSerie)](std::string_view nome) -> std::optional<std::string> {
        const int k = alunni.cerca(nome);
        if (k < 0)
            return std::nullopt;
        const AlunnoElenco &alunno = alunni.alunni[static_cast<std::size_t>(k)];
        RicettaScheda r = base;
        // serieDi left the low bits at 0, so adding the position gives the sheet's number: the
        // third pupil, k = 2, has sheet 2. Reordering the list therefore changes whose sheet is
        // whose.
        r.seme = base.seme + static_cast<std::uint64_t>(k);
        // These marks are part of the recipe, so they have to match the printed sheet for the code
        // to be the same. The table goes only with the high-readability pages.
        r.altaLeggibilita = alunno.altaLeggibilita;
        r.tavolaPitagorica = alunno.altaLeggibilita && alunno.tavolaPitagorica;
        return codiceScheda(r);
    };
}

// Goes through the text twice: first to find the set that the names belong to, then to read the
// lines with it.
LetturaRisultati leggiRisultati(std::string_view testo, const ElencoClasse &elenco)
{
    // The names' set first, from the whole file: a name may come before the line that tells it.
    std::optional<RicettaScheda> dallaRigaSerie;
    // Keyed by the set's code, so ten sheets of one set leave one entry and its size counts the
    // sets.
    std::map<std::string, RicettaScheda> dalleRighe; // the sets of the lines' codes
    perOgniRiga(testo, [&](int, std::string_view riga) {
        const auto letta = contenuto(riga);
        const auto due = letta ? letta->find(':') : std::string_view::npos;
        if (due == std::string_view::npos)
            return;
        const std::string_view chi = senzaSpazi(letta->substr(0, due));
        std::string motivo;
        if (normalizzato(chi) == kSerie) {
            // The first good "Serie:" line decides. The reason for a bad one is dropped here
            // because the second pass reports it.
            if (const auto s = schedaDellaSerie(letta->substr(due + 1), motivo);
                s && !dallaRigaSerie)
                dallaRigaSerie = serieDi(s->ricetta);
            return;
        }
        // A name made of letters may also read as a code, and would bring in a set that no sheet
        // of this class is from.
        if (!haCifre(chi) && elenco.cerca(chi) >= 0)
            return;
        // Reviews are left out, just as a "Serie:" line refuses them.
        if (const auto s = schedaDelCodice(chi); s && !s->ripasso) {
            const RicettaScheda serie = serieDi(s->ricetta);
            dalleRighe.emplace(codiceScheda(serie), serie);
        }
    });
    // A "Serie:" line wins over the codes. Without one, the codes decide only if they all agree:
    // two sets leave serie empty, since either could be the names'.
    std::optional<RicettaScheda> serie = dallaRigaSerie;
    if (!serie && dalleRighe.size() == 1)
        serie = dalleRighe.begin()->second;
    // Left empty when no set is known; the reader then answers each name of the list with
    // senzaSerie.
    const CodiceDiAlunno codiceDi = serie ? codiciDegliAlunni(elenco, *serie) : CodiceDiAlunno {};
    const std::string senzaSerie = dalleRighe.empty()
        ? "nessuna riga dice di quale serie è la sua scheda: aggiungere il codice di una scheda "
          "della serie con una riga come Serie: 7KQ2M-XF03D."
        : "le righe con un codice sono di serie diverse: indicare quella dei nomi con una riga "
          "come Serie: 7KQ2M-XF03D.";
    Lettore lettore(codiceDi, &elenco, senzaSerie);
    return letti(testo, lettore);
}

std::string testoErrore(const ErroreRisultati &errore)
{
    if (errore.riga == 0)
        return errore.motivo;
    return "riga " + std::to_string(errore.riga) + ": " + errore.motivo;
}

// A review of a review starts from the first sheet's recipe, not from the review, so recipes do
// not nest.
RicettaRipasso ripassoDellaRiga(const RigaRisultati &riga)
{
    RicettaRipasso r;
    r.base = riga.ripasso ? riga.ripasso->base : riga.ricetta;
    // The round wraps: after 3 comes (3 + 1) % 4 = 0.
    r.giro = riga.ripasso ? static_cast<std::uint8_t>((riga.ripasso->giro + 1) % kGiriRipasso) : 0;
    r.sbagliati = riga.sbagliati;
    // RicettaRipasso wants ascending order: "7x8, 6x9" and "6x9, 7x8" both become 6 × 9, 7 × 8 and
    // so make the same review sheet.
    std::sort(r.sbagliati.begin(), r.sbagliati.end(), [](Fatto x, Fatto y) {
        return std::pair(x.minore, x.maggiore) < std::pair(y.minore, y.maggiore);
    });
    return r;
}

// One review a line, in the same order. It expects rows that the reader accepted, as whether a
// review can be made was asked there and is not asked again.
std::vector<SchedaClasse> schedeDiRipasso(const std::vector<RigaRisultati> &righe)
{
    std::vector<SchedaClasse> schede;
    schede.reserve(righe.size());
    for (const RigaRisultati &r : righe) {
        schede.push_back(componiRipasso(ripassoDellaRiga(r)));
        // Set afterwards because the review's recipe has no place for a name.
        schede.back().alunno = r.alunno;
    }
    return schede;
}

} // namespace vorteno
