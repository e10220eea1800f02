// SPDX-License-Identifier: GPL-3.0-or-later
#include "BloccoColonna.h"

#include "NumeroDecimale.h"

#include <QFont>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

namespace vorteno {

namespace {

// Lines: the ruled lines and the cross as a pupil draws them with a pen.
constexpr Tratto kTrattoRiga {0.8f, 1, false};
constexpr Tratto kTrattoRiporti {0.5f, 1, true};
constexpr Tratto kTrattoCroce {0.8f, 1, false};

constexpr float kNeroSegnaposto = 0.5f;

// Heights of the ink in its square, as shares of the square's side; a carry's against the
// digits' it goes with, whatever their size.
constexpr double kAltezzaRiporto = 0.45;
constexpr double kRiportoPerCifra = kAltezzaRiporto / kAltezzaCifra;
constexpr double kAltezzaLettere = 0.4;
constexpr double kLarghezzaLettere = 0.85; // the widest column letters fit in this much

// Column letters from the units leftwards.
constexpr std::array<const char *, kColonneMassime> kLettere
    = {"u", "da", "h", "k", "dak", "hk", "M"};

constexpr const char *kPer = "\xc3\x97"; // ×
constexpr const char *kUguale = "=";

const MisureCifre kMisureCourier;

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

// The comma of a number with `decimali` places in a row: on the line between the units' square
// and the first decimal's, at the digits' size and on their baseline, as an exercise book has it.
void virgola(Penna &p, const FormaBlocco &f, int decimali, double bx, double by, int riga,
             double quota)
{
    if (decimali <= 0)
        return;
    const double l = p.lato();
    p.scrivi(kVirgola, bx + f.colonna(decimali - 1) * l - l / 2, by + riga * l, quota);
}

} // namespace

void disegnaBlocco(Penna &p, const FormaBlocco &f, const OperazioneColonna &o, double bx, double by,
                   const ComeBlocco &come)
{
    const double l = p.lato();
    const SoluzioneColonna s = risolviColonna(o.a, o.b, o.decimaliA, o.decimaliB);

    // The letters name the place values of whole numbers; with a comma a column holds
    // different ones in different rows, so an operation with one has none.
    if (come.lettere && o.decimaliA == 0 && o.decimaliB == 0)
        for (int k = 0; k < f.colonneCifre(); ++k)
            p.scrivi(kLettere[static_cast<std::size_t>(k)], bx + f.colonna(k) * l,
                     by + FormaBlocco::rigaLettere() * l, kAltezzaLettere, kLarghezzaLettere);
    if (come.caselle) {
        caselleRiporti(p, bx, by, f.rigaRiporti(f.parziali() - 1), f.rigaRiporti(0),
                       f.colonna(f.cifreA - 1), f.colonna(1));
        if (f.conSomma())
            caselleRiporti(p, bx, by, f.rigaRiportiSomma(), f.rigaRiportiSomma(),
                           f.colonna(f.colonneCifre() - 1), f.colonna(2));
    }

    // Each row from right to left, as a pupil writes it (and so that a reader of the page never
    // takes two neighbouring squares for one number).
    const double q = come.altezzaCifra;
    const double riporto = q * kRiportoPerCifra;
    if (come.perAlto)
        p.per(bx + f.colonnaSegni() * l, by + f.rigaPrimo() * l, q);
    else
        p.scrivi(kPer, bx + f.colonnaSegni() * l, by + f.rigaPrimo() * l, q);
    numero(p, f, o.a, 0, bx, by, f.rigaPrimo(), q);
    virgola(p, f, o.decimaliA, bx, by, f.rigaPrimo(), q);
    p.scrivi(kUguale, bx + f.colonnaSegni() * l, by + f.rigaSecondo() * l, q);
    numero(p, f, o.b, 0, bx, by, f.rigaSecondo(), q);
    virgola(p, f, o.decimaliB, bx, by, f.rigaSecondo(), q);
    const double destra = bx + (f.colonnaSegni() + 1) * l;
    const double sottoSecondo = by + (f.rigaSecondo() + 1) * l;
    p.linea(bx, sottoSecondo, destra, sottoSecondo, kTrattoRiga);
    if (f.conSomma()) {
        const double sottoParziali = by + (f.rigaParziale(f.parziali() - 1) + 1) * l;
        p.linea(bx, sottoParziali, destra, sottoParziali, kTrattoRiga);
    }
    if (f.provaDelNove) {
        const double cx = bx + f.colonnaCroce() * l, cy = by + f.rigaCroce() * l;
        p.linea(cx - 1.5 * l, cy, cx + 1.5 * l, cy, kTrattoCroce);
        p.linea(cx, cy - 1.5 * l, cx, cy + 1.5 * l, kTrattoCroce);
        // The cross's digits as the operation's: never larger than the squares hold.
        if (come.soluzioni) {
            p.cifra(s.noveSecondo(), cx, cy - l, std::min(q, kAltezzaCifra));
            p.cifra(s.novePrimo(), cx - l, cy - l, std::min(q, kAltezzaCifra));
            p.cifra(s.noveRisultato(), cx, cy, std::min(q, kAltezzaCifra));
            p.cifra(s.noveProdotto(), cx - l, cy, std::min(q, kAltezzaCifra));
        }
    }
    if (!come.soluzioni)
        return;

    // The placeholder zeros in grey: written, but not worked out.
    const auto segnaposto = [&](int quanti, int riga) {
        p.nero(kNeroSegnaposto);
        for (int k = 0; k < quanti; ++k)
            p.cifra(0, bx + f.colonna(k) * l, by + riga * l, q);
        p.nero(1);
    };
    // With the zero, its digit's row is left out and the next partial product takes it; a sole
    // partial product is the result, its placeholders in the result's row.
    int n = 0, spostamentoRisultato = 0;
    for (int j = 0; j < f.cifreB; ++j) {
        const ProdottoParziale &pp = s.parziali[static_cast<std::size_t>(j)];
        if (f.zero && cifra(o.b, j) == 0)
            continue;
        for (int i = 1; i < f.cifreA; ++i)
            if (const int c = pp.riporti[static_cast<std::size_t>(i)]; c != 0)
                p.cifra(c, bx + f.colonna(i) * l, by + f.rigaRiporti(n) * l, riporto);
        if (f.conSomma()) {
            const int riga = f.rigaParziale(n);
            segnaposto(pp.spostamento, riga);
            numero(p, f, pp.valore, pp.spostamento, bx, by, riga, q);
        } else {
            spostamentoRisultato = pp.spostamento;
        }
        ++n;
    }
    if (f.conSomma())
        for (int k = 2; k < f.colonneCifre(); ++k)
            if (const int r = s.riportiSomma[static_cast<std::size_t>(k)]; r != 0)
                p.cifra(r, bx + f.colonna(k) * l, by + f.rigaRiportiSomma() * l, riporto);
    // The partial products are whole numbers; the result takes the places of both factors.
    segnaposto(spostamentoRisultato, f.rigaRisultato());
    int risultato = s.risultato;
    for (int k = 0; k < spostamentoRisultato; ++k)
        risultato /= 10;
    numero(p, f, risultato, spostamentoRisultato, bx, by, f.rigaRisultato(), q);
    virgola(p, f, s.decimaliRisultato(), bx, by, f.rigaRisultato(), q);
}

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
        m.altoCifre = (basso - alto) / kEm;
        m.altoPer = m.altoCifre;
        m.centroPer = m.centro;
        const QList<quint32> per = grezzo.glyphIndexesForString(QStringLiteral("\u00d7"));
        if (per.size() == 1 && per.front() != 0) {
            const QRectF r = grezzo.boundingRect(per.front());
            if (r.height() > 0) {
                m.altoPer = r.height() / kEm;
                m.centroPer = -(r.top() + r.bottom()) / 2 / kEm;
                m.larghezzaPer = grezzo.advancesForGlyphIndexes(per).front().x() / kEm;
            }
        }
    }
    misurate.emplace(font, m);
    return m;
}

} // namespace vorteno
