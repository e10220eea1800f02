// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElencoClasse.h"

#include "RicettaScheda.h"
#include "RigheTesto.h"

#include <array>
#include <optional>

namespace vorteno {

namespace {

// Marks as teachers type them: with or without the accent, or with an apostrophe for it.
constexpr std::array<std::string_view, 3> kModiAltaLeggibilita
    = {"alta leggibilità", "alta leggibilita", "alta leggibilita'"};
// Compared with a mark already lowered and with its blanks made single, so this text must itself
// be lower case with single blanks or nothing would ever match it.
constexpr std::string_view kModoTavola = "tavola pitagorica";

// The code point at the start of `testo` and its length in bytes, or nothing for bytes that are
// not UTF-8 (overlong forms and surrogates included).
struct Carattere
{
    char32_t codice;
    std::size_t lunghezza;
};

// Needs at least one byte, since testo[0] is read unchecked; controllaNome calls it only while
// bytes remain.
std::optional<Carattere> primoCarattere(std::string_view testo)
{
    // Read as unsigned: where char is signed, a byte from 0x80 up would be negative and pass the
    // ASCII test below.
    const auto b0 = static_cast<unsigned char>(testo[0]);
    if (b0 < 0x80)
        return Carattere {b0, 1};
    std::size_t n = 0;
    char32_t c = 0;
    char32_t minimo = 0;
    // The high bits of the first byte tell the length and the rest begin the code point; minimo is
    // the smallest value that needs this length. "à" is C3 A0: n = 2 and c = 3, then (3 << 6) |
    // 0x20 = 0xE0.
    if ((b0 & 0xE0) == 0xC0) {
        n = 2, c = b0 & 0x1F, minimo = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3, c = b0 & 0x0F, minimo = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4, c = b0 & 0x07, minimo = 0x10000;
    } else {
        return std::nullopt;
    }
    // Checked before the loop, which would otherwise read past the end of a sequence cut short.
    if (testo.size() < n)
        return std::nullopt;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(testo[k]);
        if ((b & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    // A value under minimo was written with more bytes than it needs: C0 80 decodes to 0, below
    // 0x80, and is refused.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return Carattere {c, n};
}

bool spazio(char c)
{
    return c == ' ' || c == '\t';
}

// What a name may hold: letters of any alphabet, and the few signs that names are written with.
// Outside ASCII only controls, invisible separators and the signs of arithmetic are refused.
bool ammessoNelNome(char32_t c)
{
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' || c == '\'' || c == '-'
            || c == '.';
    // U+2010 to U+2027 stay admitted between the two refused ranges, and with them the curly
    // apostrophe U+2019.
    return c >= 0xA0 && c != 0xD7 && c != 0xF7 && c != 0xAD && !(c >= 0x2000 && c <= 0x200F)
        && !(c >= 0x2028 && c <= 0x202F) && c != 0xFEFF && !(c >= 0xFFF9 && c <= 0xFFFF);
}

// ASCII letters lowered, the rest as it is: enough for the marks, which are ASCII but for "à",
// and for a name typed again in another case.
std::string minuscolo(std::string_view t)
{
    std::string s(t);
    // Goes by index because À takes two bytes. compare() stops at the end of the string, so a lone
    // C3 in last place does not match and s[k + 1] is always a byte of the string. The length
    // never changes.
    for (std::size_t k = 0; k < s.size(); ++k) {
        if (s[k] >= 'A' && s[k] <= 'Z')
            s[k] = static_cast<char>(s[k] - 'A' + 'a');
        else if (s.compare(k, 2, "\xC3\x80") == 0) // À, as a mark in capitals ends
            s[k + 1] = '\xA0';
    }
    return s;
}

std::string spaziSingoli(std::string_view t)
{
    std::string s;
    // A tab counts as a blank and comes out as a space, so "Rossi \t Mario" becomes "Rossi Mario".
    for (const char c : senzaBianchiAiLati(t)) {
        if (spazio(c)) {
            if (s.empty() || s.back() != ' ')
                s += ' ';
        } else {
            s += c;
        }
    }
    return s;
}

std::string virgolettato(std::string_view t)
{
    return "«" + std::string(t) + "»";
}

LetturaElenco rifiuto(int riga, std::string motivo)
{
    // The list inside stays empty: pupils read before the bad line are not handed out with an
    // error.
    LetturaElenco l;
    l.riga = riga;
    l.errore = (riga > 0 ? "Riga " + std::to_string(riga) + ": " : std::string()) + motivo;
    return l;
}

// The name of a line, or why it is none.
std::optional<std::string> controllaNome(std::string_view nome, std::string &motivo)
{
    if (nome.empty()) {
        motivo = "manca il nome dell'alunno.";
        return std::nullopt;
    }
    int caratteri = 0;
    // Steps by whole code points, so the length limit counts characters and not bytes: "Nicolò" is
    // 6, though it takes 7 bytes.
    for (std::size_t k = 0; k < nome.size();) {
        const auto c = primoCarattere(nome.substr(k));
        // Text saved as Latin-1 usually ends here: its "ò" is the single byte F2, which announces
        // four bytes that do not follow.
        if (!c) {
            motivo = "il testo non è UTF-8: salvare l'elenco come testo UTF-8.";
            return std::nullopt;
        }
        if (!ammessoNelNome(c->codice)) {
            // A control character would not show between the quotes of the message, so it gets a
            // sentence of its own.
            const bool visibile
                = c->codice > 0x20 && c->codice != 0x7F && !(c->codice >= 0x80 && c->codice < 0xA0);
            motivo = visibile
                ? "il nome non può contenere " + virgolettato(nome.substr(k, c->lunghezza))
                    + " (sono ammesse lettere, spazi, apostrofi, trattini e punti)."
                : std::string("il nome contiene un carattere di controllo.");
            return std::nullopt;
        }
        ++caratteri;
        k += c->lunghezza;
    }
    if (caratteri > kLunghezzaMassimaNome) {
        motivo = "il nome è lungo " + std::to_string(caratteri)
            + " caratteri: ne stanno al massimo " + std::to_string(kLunghezzaMassimaNome)
            + " sulla riga del nome.";
        return std::nullopt;
    }
    return std::string(nome);
}

// Reads the marks after ";" into the pupil, or tells why not.
bool leggiSegni(std::string_view segni, AlunnoElenco &alunno, std::string &motivo)
{
    // One mark a turn. Empty ones are skipped, so "Rossi Mario;" and a trailing comma are
    // accepted, and a mark given twice just sets its flag again.
    while (true) {
        const std::size_t virgola = segni.find(',');
        const std::string segno = minuscolo(spaziSingoli(segni.substr(0, virgola)));
        if (!segno.empty()) {
            bool conosciuto = false;
            for (const auto modo : kModiAltaLeggibilita)
                if (segno == modo)
                    alunno.altaLeggibilita = conosciuto = true;
            if (segno == kModoTavola)
                alunno.tavolaPitagorica = conosciuto = true;
            if (!conosciuto) {
                motivo = "segno sconosciuto " + virgolettato(spaziSingoli(segni.substr(0, virgola)))
                    + " (i segni sono " + virgolettato(kSegnoAltaLeggibilita) + " e "
                    + virgolettato(kSegnoTavolaPitagorica) + ").";
                return false;
            }
        }
        if (virgola == std::string_view::npos)
            break;
        segni.remove_prefix(virgola + 1);
    }
    // Checked only after the last mark, because the two may be typed in either order.
    if (alunno.tavolaPitagorica && !alunno.altaLeggibilita) {
        motivo = virgolettato(kSegnoTavolaPitagorica) + " va insieme ad "
            + virgolettato(kSegnoAltaLeggibilita) + ": la tavola si stampa sulle schede adattate.";
        return false;
    }
    return true;
}

} // namespace

int ElencoClasse::conAltaLeggibilita() const
{
    int n = 0;
    for (const auto &a : alunni)
        n += a.altaLeggibilita ? 1 : 0;
    return n;
}

int ElencoClasse::cerca(std::string_view nome) const
{
    // Both sides go through chiaveNome, so the stored name keeps its spelling for printing while
    // case and blanks do not count in the comparison.
    const std::string chiave = chiaveNome(nome);
    for (std::size_t k = 0; k < alunni.size(); ++k)
        if (chiaveNome(alunni[k].nome) == chiave)
            return static_cast<int>(k);
    return -1;
}

std::string chiaveNome(std::string_view nome)
{
    return minuscolo(spaziSingoli(nome));
}

LetturaElenco leggiElencoClasse(std::string_view testo)
{
    LetturaElenco letto;
    std::optional<LetturaElenco> rifiutato;
    const auto rifiuta = [&rifiutato](int riga, std::string motivo) {
        rifiutato = rifiuto(riga, std::move(motivo));
        return false;
    };
    perOgniRiga(testo, [&](int numeroRiga, std::string_view riga) {
        riga = senzaBianchiAiLati(riga);
        // "#" opens a comment only at the start of a line; after a name it is refused as a
        // character no name may hold.
        if (riga.empty() || riga.front() == '#')
            return true;

        // Only the first ";" divides the line. A second one stays in the marks and makes the mark
        // around it unknown.
        const std::size_t puntoEVirgola = riga.find(';');
        AlunnoElenco alunno;
        std::string motivo;
        const auto nome = controllaNome(spaziSingoli(riga.substr(0, puntoEVirgola)), motivo);
        if (!nome)
            return rifiuta(numeroRiga, motivo);
        alunno.nome = *nome;
        if (puntoEVirgola != std::string_view::npos
            && !leggiSegni(riga.substr(puntoEVirgola + 1), alunno, motivo))
            return rifiuta(numeroRiga, motivo);
        // Looked up among the pupils already accepted, so the later of two equal names is the one
        // refused, with its own line number.
        if (const int prima = letto.elenco.cerca(alunno.nome); prima >= 0)
            return rifiuta(numeroRiga,
                           virgolettato(alunno.nome)
                               + " è già nell'elenco: dare a ogni alunno un nome diverso.");
        // Tested before adding: a list of exactly kCopieMassime pupils passes, and the next valid
        // line is refused.
        if (static_cast<int>(letto.elenco.alunni.size()) == kCopieMassime)
            return rifiuta(numeroRiga,
                           "l'elenco ha più di " + std::to_string(kCopieMassime)
                               + " alunni, quante sono al massimo le schede.");
        letto.elenco.alunni.push_back(std::move(alunno));
        return true;
    });
    if (rifiutato)
        return std::move(*rifiutato);
    if (letto.elenco.alunni.empty())
        return rifiuto(0, "L'elenco non ha nessun alunno.");
    return letto;
}

std::string descrizioneElenco(const ElencoClasse &elenco)
{
    const auto n = elenco.alunni.size();
    std::string t = std::to_string(n) + (n == 1 ? " alunno" : " alunni");
    // The second part is left out when no pupil has the mark: one unmarked pupil gives just "1
    // alunno".
    if (const int adattati = elenco.conAltaLeggibilita(); adattati > 0)
        t += ", " + std::to_string(adattati) + " con alta leggibilità";
    return t;
}

} // namespace vorteno
