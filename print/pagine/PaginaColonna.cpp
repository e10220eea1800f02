// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaginaColonna.h"

#include "Cornice.h"
#include "DisposizioneColonna.h"
#include "MoltiplicazioneColonna.h"
#include "PaginaAltaLeggibilita.h"
#include "PaginaScheda.h"

#include <QFont>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

namespace vorteno {

namespace {

constexpr double kTwipPerPunto = 20;
constexpr double kTwipPerMm = 1440 / 25.4;

// Lines: the grid thin and grey so that it prints on any printer and leaves the digits to the
// eye; the ruled lines and the cross as a pupil draws them with a pen.
constexpr Tratto kTrattoGriglia {0.3f, 0.6f, false};
constexpr Tratto kTrattoRiga {0.8f, 1, false};
constexpr Tratto kTrattoRiporti {0.5f, 1, true};
constexpr Tratto kTrattoCroce {0.8f, 1, false};

constexpr float kNeroSegnaposto = 0.5f;

// Heights of the ink in its square, as shares of the square's side.
constexpr double kAltezzaCifra = 0.7;
constexpr double kAltezzaRiporto = 0.45;
constexpr double kAltezzaLettere = 0.4;
constexpr double kLarghezzaLettere = 0.85; // the widest column letters fit in this much

// Column letters from the units leftwards.
constexpr std::array<const char *, kColonneMassime> kLettere
    = {"u", "da", "h", "k", "dak", "hk", "M"};

constexpr const char *kPer = "\xc3\x97"; // ×
constexpr const char *kUguale = "=";

// Compact keys: small squares, no grid, each sheet under its heading line.
constexpr double kLatoCompattoMm = 3.5;
constexpr double kCompattaX = 1000;
constexpr double kCompattaInizio = 1000;
constexpr double kCompattaFondo = 15000;
constexpr double kCompattaLarghezza = 10000;
constexpr double kCompattaSottoIntestazione = 300;
constexpr double kCompattaTraSchede = 200;
constexpr int kCompattaTraBlocchiX = 2;
constexpr int kCompattaTraBlocchiY = 1;
constexpr float kPuntiIntestazioneCompatta = 8;

const MisureCifre kMisureCourier;

class Penna
{
public:
    Penna(ServizioStampante &stampante, const MisureCifre &misure, double lato)
        : m_s(stampante)
        , m_m(misure)
        , m_lato(lato)
    { }

    double lato() const { return m_lato; }

    // What it draws: a page's lines all before its texts, so that the printer changes pens
    // a few times a page rather than at every digit.
    enum class Passata { Linee, Testi };
    void passata(Passata p) { m_passata = p; }

    // The text with the middle of its ink at the centre of the square whose top-left is (x, y),
    // its digits `quota` of the side high and its width at most `larghezza` of the side.
    void scrivi(const std::string &testo, double x, double y, double quota, double larghezza = 1)
    {
        if (m_passata != Passata::Testi)
            return;
        const std::size_t glifi = std::max<std::size_t>(1, lunghezzaUtf8(testo));
        double em = quota * m_lato / (2 * m_m.centro);
        em = std::min(em, larghezza * m_lato / (m_m.larghezza * static_cast<double>(glifi)));
        const double cx = x + m_lato / 2;
        const double cy = y + m_lato / 2;
        m_s.SetFontSize(static_cast<float>(em / kTwipPerPunto));
        m_s.SetCurrentX(
            static_cast<float>(cx - m_m.larghezza * em * static_cast<double>(glifi) / 2));
        m_s.SetCurrentY(static_cast<float>(cy - (m_m.ascesa - m_m.centro) * em));
        m_s.Print(testo, false);
    }
    void cifra(int c, double x, double y, double quota = kAltezzaCifra)
    {
        scrivi(std::string(1, static_cast<char>('0' + c)), x, y, quota);
    }
    void nero(float quota)
    {
        if (m_passata == Passata::Testi)
            m_s.SetForeColor(quota);
    }
    void linea(double x1, double y1, double x2, double y2, const Tratto &t)
    {
        if (m_passata != Passata::Linee)
            return;
        m_s.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                 static_cast<float>(y2), t);
    }

private:
    static std::size_t lunghezzaUtf8(const std::string &t)
    {
        return static_cast<std::size_t>(
            std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xc0) != 0x80; }));
    }

    ServizioStampante &m_s;
    const MisureCifre &m_m;
    double m_lato;
    Passata m_passata = Passata::Linee;
};

// The dashed squares of rows da..a (from the block's top) over columns da..a (from its left),
// each line once: rows one above the other share their edges.
void caselleRiporti(Penna &p, double bx, double by, int rigaDa, int rigaA, int colonnaDa,
                    int colonnaA)
{
    const double l = p.lato();
    const double x1 = bx + colonnaDa * l, x2 = bx + (colonnaA + 1) * l;
    const double y1 = by + rigaDa * l, y2 = by + (rigaA + 1) * l;
    for (int r = rigaDa; r <= rigaA + 1; ++r)
        p.linea(x1, by + r * l, x2, by + r * l, kTrattoRiporti);
    for (int c = colonnaDa; c <= colonnaA + 1; ++c)
        p.linea(bx + c * l, y1, bx + c * l, y2, kTrattoRiporti);
}

void numero(Penna &p, const FormaBlocco &f, int n, int daColonna, double bx, double by, int riga,
            double quota)
{
    const double l = p.lato();
    for (int k = 0, cifre = vorteno::cifre(n); k < cifre; ++k)
        p.cifra(cifra(n, k), bx + f.colonna(daColonna + k) * l, by + riga * l, quota);
}

struct ComeBlocco
{
    double altezzaCifra = kAltezzaCifra; // of the factors', partial products' and result's digits
    bool soluzioni = false;
    bool caselle = true;  // the dashed carry squares
    bool lettere = false; // the column letters above it
};

// One operation's block, its top-left square's corner at (bx, by).
void disegnaBlocco(Penna &p, const FormaBlocco &f, const OperazioneColonna &o, double bx, double by,
                   const ComeBlocco &come)
{
    const double l = p.lato();
    const SoluzioneColonna s = risolviColonna(o.a, o.b);

    if (come.lettere)
        for (int k = 0; k < f.colonneCifre(); ++k)
            p.scrivi(kLettere[static_cast<std::size_t>(k)], bx + f.colonna(k) * l,
                     by + FormaBlocco::rigaLettere() * l, kAltezzaLettere, kLarghezzaLettere);
    if (come.caselle) {
        caselleRiporti(p, bx, by, f.rigaRiporti(f.cifreB - 1), f.rigaRiporti(0),
                       f.colonna(f.cifreA - 1), f.colonna(1));
        if (f.conSomma())
            caselleRiporti(p, bx, by, f.rigaRiportiSomma(), f.rigaRiportiSomma(),
                           f.colonna(f.colonneCifre() - 1), f.colonna(2));
    }

    // Each row from right to left, as a pupil writes it (and so that a reader of the page never
    // takes two neighbouring squares for one number).
    const double q = come.altezzaCifra;
    p.scrivi(kPer, bx + f.colonnaSegni() * l, by + f.rigaPrimo() * l, q);
    numero(p, f, o.a, 0, bx, by, f.rigaPrimo(), q);
    p.scrivi(kUguale, bx + f.colonnaSegni() * l, by + f.rigaSecondo() * l, q);
    numero(p, f, o.b, 0, bx, by, f.rigaSecondo(), q);
    const double destra = bx + (f.colonnaSegni() + 1) * l;
    const double sottoSecondo = by + (f.rigaSecondo() + 1) * l;
    p.linea(bx, sottoSecondo, destra, sottoSecondo, kTrattoRiga);
    if (f.conSomma()) {
        const double sottoParziali = by + (f.rigaParziale(f.cifreB - 1) + 1) * l;
        p.linea(bx, sottoParziali, destra, sottoParziali, kTrattoRiga);
    }
    if (f.provaDelNove) {
        const double cx = bx + f.colonnaCroce() * l, cy = by + f.rigaCroce() * l;
        p.linea(cx - 1.5 * l, cy, cx + 1.5 * l, cy, kTrattoCroce);
        p.linea(cx, cy - 1.5 * l, cx, cy + 1.5 * l, kTrattoCroce);
        if (come.soluzioni) {
            p.cifra(s.noveSecondo(), cx, cy - l);
            p.cifra(s.novePrimo(), cx - l, cy - l);
            p.cifra(s.noveRisultato(), cx, cy);
            p.cifra(s.noveProdotto(), cx - l, cy);
        }
    }
    if (!come.soluzioni)
        return;

    for (int j = 0; j < f.cifreB; ++j) {
        const ProdottoParziale &pp = s.parziali[static_cast<std::size_t>(j)];
        for (int i = 1; i < f.cifreA; ++i)
            if (const int r = pp.riporti[static_cast<std::size_t>(i)]; r != 0)
                p.cifra(r, bx + f.colonna(i) * l, by + f.rigaRiporti(j) * l, kAltezzaRiporto);
        if (!f.conSomma())
            continue;
        const int riga = f.rigaParziale(j);
        if (pp.spostamento > 0) {
            // The placeholder zeros in grey: written, but not worked out.
            p.nero(kNeroSegnaposto);
            for (int k = 0; k < pp.spostamento; ++k)
                p.cifra(0, bx + f.colonna(k) * l, by + riga * l, q);
            p.nero(1);
        }
        numero(p, f, pp.valore, pp.spostamento, bx, by, riga, q);
    }
    if (f.conSomma())
        for (int k = 2; k < f.colonneCifre(); ++k)
            if (const int r = s.riportiSomma[static_cast<std::size_t>(k)]; r != 0)
                p.cifra(r, bx + f.colonna(k) * l, by + f.rigaRiportiSomma() * l, kAltezzaRiporto);
    numero(p, f, s.risultato, 0, bx, by, f.rigaRisultato(), q);
}

struct FormaCompatta
{
    FormaBlocco forma;
    int perRiga;
    int righe;
};

FormaCompatta formaCompatta(const RicettaColonna &r)
{
    const FormaBlocco f = formaBlocco(r);
    const int spazio = static_cast<int>(kCompattaLarghezza / latoCompatto());
    const int perRiga
        = std::max(1, (spazio + kCompattaTraBlocchiX) / (f.colonne() + kCompattaTraBlocchiX));
    const int n = std::max<int>(1, r.perScheda);
    return {f, perRiga, (n + perRiga - 1) / perRiga};
}

} // namespace

MisureCifre misureCifre(const std::string &font)
{
    static std::mutex guardia;
    static std::map<std::string, MisureCifre> misurate;
    const std::lock_guard<std::mutex> chiave(guardia);
    if (const auto trovata = misurate.find(font); trovata != misurate.end())
        return trovata->second;

    // The face Qt's own font matching gives for the name, as the printers draw it; asking
    // fontconfig apart would cost a reading of the whole font configuration.
    MisureCifre m = kMisureCourier;
    QFont qfont(QString::fromStdString(font));
    constexpr double kEm = 1000;
    qfont.setPixelSize(static_cast<int>(kEm));
    const QRawFont grezzo = QRawFont::fromFont(qfont);
    const QList<quint32> cifre = grezzo.isValid()
        ? grezzo.glyphIndexesForString(QStringLiteral("0123456789"))
        : QList<quint32>();
    if (cifre.size() == 10 && !cifre.contains(0u)) {
        double alto = 0, basso = 0;
        for (const quint32 g : cifre) {
            const QRectF r = grezzo.boundingRect(g);
            alto = std::min(alto, r.top());
            basso = std::max(basso, std::min(0.0, r.bottom()));
        }
        m.ascesa = grezzo.ascent() / kEm;
        m.centro = -(alto + basso) / 2 / kEm;
        m.larghezza = grezzo.advancesForGlyphIndexes(cifre).front().x() / kEm;
    }
    misurate.emplace(font, m);
    return m;
}

namespace {

// A high-readability page's grid starts below its larger instruction and ends above its footer.
constexpr double kCorpoLeggibileY = 2400;
constexpr double kSopraPiedeLeggibile = 200;

int righeLeggibili(double lato)
{
    return static_cast<int>(
        (kCorniceAltaLeggibilita.obiettivo.y - kSopraPiedeLeggibile - kCorpoLeggibileY) / lato);
}

} // namespace

RicettaColonna colonnaLeggibile(const RicettaColonna &ricetta)
{
    RicettaColonna r = ricetta;
    r.quadretti = QuadrettiColonna::Dieci;
    int n = std::min({static_cast<int>(ricetta.perScheda), kOperazioniColonnaLeggibili,
                      operazioniCheStanno(r.cifre, r.quadretti, r.provaDelNove)});
    // As many as lie wholly in the shorter body.
    for (; n > 1; --n) {
        r.perScheda = static_cast<std::int16_t>(n);
        const DisposizioneColonna d = disponiColonna(r);
        if (std::all_of(d.blocchi.begin(), d.blocchi.end(), [&](const Quadretto &q) {
                return q.riga + d.forma.righe() <= righeLeggibili(d.lato);
            }))
            break;
    }
    r.perScheda = static_cast<std::int16_t>(std::max(n, 1));
    return r;
}

PaginaColonna::PaginaColonna(const SchedaClasse &scheda, bool soluzioni,
                             std::shared_ptr<FontAltaLeggibilita> font)
    : m_scheda(scheda)
    , m_soluzioni(soluzioni)
    , m_font(font ? std::move(font) : std::make_shared<FontAltaLeggibilita>())
{ }

void PaginaColonna::disegna(ServizioStampante &stampante, const std::string &font) const
{
    if (!m_scheda.ricetta.altaLeggibilita) {
        disegnaNelFont(stampante, font);
        return;
    }
    // In its own type, then the document's again for what follows.
    const std::string leggibile = m_font->di(stampante).leggibile.nome;
    stampante.SetFontName(leggibile);
    disegnaNelFont(stampante, leggibile);
    stampante.SetFontName(font);
}

void PaginaColonna::disegnaNelFont(ServizioStampante &stampante, const std::string &font) const
{
    const SchedaClasse &scheda = m_scheda;
    const bool soluzioni = m_soluzioni;
    const bool leggibile = scheda.ricetta.altaLeggibilita;
    const Cornice &cornice = leggibile ? kCorniceAltaLeggibilita : kCorniceScheda;
    const RicettaColonna ricetta
        = leggibile ? colonnaLeggibile(scheda.ricetta.colonna) : scheda.ricetta.colonna;
    // The digits are centred by the face's own measures.
    const MisureCifre misure = misureCifre(font);
    Modulo1 impostazioni = impostazioniPagina(scheda, soluzioni);
    if (leggibile)
        impostazioni.Livello = testoRicettaColonna(ricetta);
    stampaIntestazione(stampante, cornice, impostazioni.Consegna,
                       soluzioni ? rigaSoluzioni(scheda) : kTestoNome);

    const DisposizioneColonna d = disponiColonna(ricetta);
    // Digits of a given size: the share of the square their ink takes at that size.
    const double quota = leggibile
        ? 2 * misure.centro * kPuntiCifreLeggibili * kTwipPerPunto / d.lato
        : kAltezzaCifra;
    Penna p(stampante, misure, d.lato);
    const double x0 = kCorpoColonnaX, y0 = leggibile ? kCorpoLeggibileY : kCorpoColonnaY;
    const int righe = leggibile ? std::min(d.righe, righeLeggibili(d.lato)) : d.righe;
    const double larghezza = d.colonne * d.lato, altezza = righe * d.lato;
    // Whole lines across the body, as the squares of an exercise book.
    for (int c = 0; c <= d.colonne; ++c)
        p.linea(x0 + c * d.lato, y0, x0 + c * d.lato, y0 + altezza, kTrattoGriglia);
    for (int r = 0; r <= righe; ++r)
        p.linea(x0, y0 + r * d.lato, x0 + larghezza, y0 + r * d.lato, kTrattoGriglia);

    const std::size_t n = std::min(d.blocchi.size(), scheda.moltiplicazioni.size());
    for (const Penna::Passata passata : {Penna::Passata::Linee, Penna::Passata::Testi}) {
        p.passata(passata);
        for (std::size_t k = 0; k < n; ++k) {
            const Quadretto &q = d.blocchi[k];
            const bool primoDellaRiga = k == 0 || d.blocchi[k - 1].riga != q.riga;
            disegnaBlocco(p, d.forma, scheda.moltiplicazioni[k], x0 + q.colonna * d.lato,
                          y0 + q.riga * d.lato, {quota, soluzioni, true, primoDellaRiga});
        }
    }

    // The third footer line is the recipe's.
    stampaPiePagina(stampante, cornice,
                    {impostazioni.Obiettivo, impostazioni.PiePagina, impostazioni.Livello});
    stampaRigaCodice(stampante, cornice, soluzioni ? rigaSoluzioni(scheda) : rigaCodice(scheda));
}

namespace {

// The operations a sheet's block of compact keys holds: an adapted sheet's page's only.
RicettaColonna colonnaDelBlocco(const SchedaClasse &s)
{
    return s.ricetta.altaLeggibilita ? colonnaLeggibile(s.ricetta.colonna) : s.ricetta.colonna;
}

} // namespace

std::size_t colonneCompatteInUnaPagina(std::span<const SchedaClasse> schede)
{
    double inizio = kCompattaInizio;
    std::size_t n = 0;
    while (n < schede.size()) {
        const double altezza = altezzaColonnaCompatta(colonnaDelBlocco(schede[n]));
        if (n > 0 && inizio + altezza - kCompattaTraSchede > kCompattaFondo)
            break;
        inizio += altezza;
        ++n;
    }
    return n;
}

double latoCompatto()
{
    return kLatoCompattoMm * kTwipPerMm;
}

double altezzaColonnaCompatta(const RicettaColonna &ricetta)
{
    const FormaCompatta c = formaCompatta(ricetta);
    // Without the column letters' row.
    const int righe = c.righe * (c.forma.righe() - 1) + (c.righe - 1) * kCompattaTraBlocchiY;
    return kCompattaSottoIntestazione + righe * latoCompatto() + kCompattaTraSchede;
}

int schedeColonnaPerPagina(const RicettaColonna &ricetta)
{
    const int n = static_cast<int>((kCompattaFondo - kCompattaInizio + kCompattaTraSchede)
                                   / altezzaColonnaCompatta(ricetta));
    return std::max(1, n);
}

PaginaSoluzioniColonnaCompatte::PaginaSoluzioniColonnaCompatte(std::span<const SchedaClasse> schede)
    : m_schede(schede)
{ }

void PaginaSoluzioniColonnaCompatte::disegna(ServizioStampante &stampante,
                                             const std::string &font) const
{
    const std::span<const SchedaClasse> schede = m_schede;
    if (schede.empty())
        return;
    const MisureCifre misure = misureCifre(font);
    const double l = latoCompatto();
    Penna p(stampante, misure, l);
    for (const Penna::Passata passata : {Penna::Passata::Linee, Penna::Passata::Testi}) {
        p.passata(passata);
        double inizio = kCompattaInizio;
        for (const SchedaClasse &s : schede) {
            const RicettaColonna ricetta = colonnaDelBlocco(s);
            if (passata == Penna::Passata::Testi) {
                stampante.SetFontSize(kPuntiIntestazioneCompatta);
                stampante.SetCurrentX(static_cast<float>(kCompattaX));
                stampante.SetCurrentY(static_cast<float>(inizio));
                stampante.Print(rigaSoluzioni(s)
                                    + (s.ricetta.altaLeggibilita ? kMarcaAltaLeggibilita : ""),
                                true);
            }

            const FormaCompatta c = formaCompatta(ricetta);
            const int bw = c.forma.colonne(), bh = c.forma.righe() - 1;
            const double primaRiga = inizio + kCompattaSottoIntestazione;
            const std::size_t n
                = std::min(s.moltiplicazioni.size(), static_cast<std::size_t>(ricetta.perScheda));
            for (std::size_t k = 0; k < n; ++k) {
                const int colonna = static_cast<int>(k) % c.perRiga;
                const int riga = static_cast<int>(k) / c.perRiga;
                const double bx = kCompattaX + colonna * (bw + kCompattaTraBlocchiX) * l;
                // The block's first row (its letters') lies above what is drawn.
                const double by = primaRiga + (riga * (bh + kCompattaTraBlocchiY) - 1) * l;
                disegnaBlocco(p, c.forma, s.moltiplicazioni[k], bx, by,
                              {kAltezzaCifra, true, false, false});
            }
            inizio += altezzaColonnaCompatta(ricetta);
        }
    }
    const Modulo1 m = impostazioniPagina(schede.front(), true);
    stampaPiePagina(stampante, kCorniceScheda, {m.Obiettivo, m.PiePagina, m.Livello});
}

} // namespace vorteno
