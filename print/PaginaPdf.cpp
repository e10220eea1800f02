// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaginaPdf.h"

#include "AdattaPagina.h"
#include "ErroreStampa.h"
#include "FacciaPdf.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPaintDevice>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

namespace vorteno {

namespace {
constexpr double kMmPerPollice = 25.4;
// Coordinates and boxes are kept in twentieths of a point, while pen widths and type sizes are in
// points; wherever the two meet this factor is needed.
constexpr double kTwipPerPunto = 20;
// A glyph further than this from where the string's widths put it is moved there, points.
constexpr double kScartoGlifo = 0.02;
// A gap wider than this share of the size starts a new string: readers of the text (copying,
// searching) see separate words where the page shows them apart.
constexpr double kSpazioParole = 0.05;

double inTwip(double mm)
{
    return mm / kMmPerPollice * PaginaPdf::kPuntiPerPollice;
}

// A device that only has a resolution: fonts measured on it are measured as on the page.
class Misuratore final : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            // The logical resolution turns a size in points into pixels, so with this value one
            // font pixel is one page unit and measured advances need no conversion.
            return PaginaPdf::kPuntiPerPollice;
        case PdmWidth:
        case PdmHeight:
            return 20000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 353;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }
};

QPaintDevice &misuratore()
{
    static Misuratore m;
    return m;
}

// Numbers as the page's content writes them: at most three decimals, no trailing zeros. Made
// by hand from the thousandths: a page writes thousands of them.
void numero(QByteArray &b, double v)
{
    // Rounding comes first, so the sign is taken from what will be written: -0.0004 becomes 0 and
    // not "-0".
    long long m = std::llround(v * 1000);
    char testo[32];
    char *fine = testo + sizeof testo;
    char *p = fine;
    const bool negativo = m < 0;
    if (negativo)
        m = -m;
    int frazione = static_cast<int>(m % 1000);
    long long intero = m / 1000;
    // Digits are written from the end of the buffer backwards. For 12.05, m is 12050: frazione 50
    // loses its zero and becomes 5 with cifre 2, so the loop writes 5 and then 0, giving "05"
    // after the point, and intero adds the 12.
    if (frazione) {
        int cifre = 3;
        while (frazione % 10 == 0) {
            frazione /= 10;
            --cifre;
        }
        for (; cifre > 0; --cifre) {
            *--p = static_cast<char>('0' + frazione % 10);
            frazione /= 10;
        }
        *--p = '.';
    }
    do {
        *--p = static_cast<char>('0' + intero % 10);
        intero /= 10;
    } while (intero);
    if (negativo)
        *--p = '-';
    b.append(p, fine - p);
}

void numeri(QByteArray &b, std::initializer_list<double> valori, const char *operatore)
{
    for (const double v : valori) {
        numero(b, v);
        b.append(' ');
    }
    b.append(operatore);
    b.append('\n');
}

void esadecimale(QByteArray &b, std::uint16_t g)
{
    static constexpr char kCifre[] = "0123456789ABCDEF";
    const char c[4]
        = {kCifre[g >> 12], kCifre[(g >> 8) & 15], kCifre[(g >> 4) & 15], kCifre[g & 15]};
    b.append(c, 4);
}

QByteArray compresso(const QByteArray &dati)
{
    // qCompress puts the length before zlib's stream. Level 4 takes a fifth less time than the
    // default for 5 % more bytes, measured on a class set.
    return qCompress(dati, 4).mid(4);
}

} // namespace

// Drawing is only collected until chiudi() turns it into PDF. scrivi() and traccia() append to the
// last page, so one page has to exist from the start.
PaginaPdf::PaginaPdf()
{
    // Fonts come from the GUI application's font database.
    if (!qGuiApp)
        throw ErroreStampa("nessuna applicazione grafica per disegnare la pagina");
    m_pagine.emplace_back();
}

PaginaPdf::~PaginaPdf() = default;

// Finds or makes the embedded face and returns its index in m_facce. The size is not part of the
// key, so 10 and 14 point text of one face share a subset. An index must not change once given:
// texts store it, and the /F names and object numbers come from it, so faces are only appended.
int PaginaPdf::faccia(const QRawFont &grezzo)
{
    const QString chiave = grezzo.familyName() + QLatin1Char('\n') + grezzo.styleName()
        + QLatin1Char('\n') + QString::number(grezzo.weight()) + QLatin1Char('\n')
        + QString::number(static_cast<int>(grezzo.style()));
    for (std::size_t k = 0; k < m_facce.size(); ++k)
        if (m_facce[k].chiave == chiave)
            return static_cast<int>(k);
    auto pdf = std::make_unique<FacciaPdf>(grezzo);
    if (!pdf->valida())
        throw ErroreStampa("il carattere " + grezzo.familyName().toStdString()
                           + " non può essere incluso nella pagina");
    // The blank parts words in the strings (see contenuto).
    const QList<quint32> spazio = grezzo.glyphIndexesForString(QStringLiteral(" "));
    // The blank joins the subset at once, while glyphs may still be added. It stays 0, the number
    // of .notdef, when the face has no blank, and contenuto() reads that 0 as "no blank to write".
    const std::uint16_t bianco
        = spazio.size() == 1 && spazio.front() != 0 ? pdf->usa(spazio.front(), U' ') : 0;
    m_facce.push_back({chiave, std::move(pdf), bianco});
    return static_cast<int>(m_facce.size() - 1);
}

// Font, metrics and embedded face for one family and size, worked out on first use and kept. The
// key compares punti exactly, so 10 and 10.01 are two entries that can still share one face.
const PaginaPdf::Carattere &PaginaPdf::carattere(const std::string &famiglia, double punti)
{
    const auto chiave = std::pair(famiglia, punti);
    if (const auto trovato = m_caratteri.find(chiave); trovato != m_caratteri.end())
        return trovato->second;
    QFont font(QString::fromStdString(famiglia));
    font.setPointSizeF(punti);
    // Metrics of the page's resolution: without it they would be at screen resolution.
    const QFontMetricsF metriche(font, &misuratore());
    QRawFont grezzo = QRawFont::fromFont(font);
    // Points to pixels of the page: at 12 points the pixel size is a sixth of kPuntiPerPollice, so
    // the advances come out in page units.
    grezzo.setPixelSize(punti * kPuntiPerPollice / 72.0);
    Carattere c {font, grezzo, metriche.ascent(), metriche.lineSpacing()};
    // A fixed-pitch face places glyph k at k advances, with no advance to ask the font for.
    if (grezzo.isValid()) {
        const QList<quint32> prova = grezzo.glyphIndexesForString(QStringLiteral(" iM0(.=x"));
        const QList<QPointF> avanzamenti = grezzo.advancesForGlyphIndexes(prova);
        // The probe mixes narrow and wide characters. The face counts as fixed-pitch only if it
        // has all eight and their advances are equal; a missing one would give glyph 0, whose
        // advance says nothing about the character.
        const bool fisso = !prova.contains(0u) && !avanzamenti.isEmpty()
            && std::all_of(avanzamenti.begin(), avanzamenti.end(),
                           [&](const QPointF &a) { return a == avanzamenti.front(); });
        if (fisso)
            c.passo = avanzamenti.front().x();
        c.faccia = faccia(grezzo);
    }
    return m_caratteri.emplace(chiave, std::move(c)).first->second;
}

// Stores the text and notes its place in ordine, which keeps texts and lines in the order they
// were drawn. The index is read before the push, while the size is still the new item's place.
void PaginaPdf::aggiungiTesto(Pagina &pagina, Testo &&testo)
{
    if (testo.glifi.empty())
        return;
    pagina.ordine.push_back({true, pagina.testi.size()});
    pagina.testi.push_back(std::move(testo));
}

// Writes one line of text whose top, not baseline, is y, and returns its width and line height. An
// empty string draws nothing and takes no room but still returns the line height, so a caller can
// step over a blank line.
PaginaPdf::Misure PaginaPdf::scrivi(const std::string &famiglia, double punti, double x, double y,
                                    const std::string &testo, float nero)
{
    if (m_chiusa)
        throw ErroreStampa("la pagina è già chiusa");
    const Carattere &c = carattere(famiglia, punti);
    const QString t = QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
    Pagina &pagina = m_pagine.back();
    Testo voce {QPointF(x, y + c.ascesa), c.faccia, punti, nero, {}, {}, y, 0, c.interlinea};
    double larghezza = 0;

    // A line of a face that has all its characters needs no shaping: its glyphs go straight to
    // the page, which is most of the drawing time saved. A character the face lacks takes Qt's
    // full text path, with its fallback fonts.
    const QList<quint32> glifi
        = c.grezzo.isValid() ? c.grezzo.glyphIndexesForString(t) : QList<quint32>();
    // The direct path needs one glyph for each UTF-16 unit, because glyph k is paired with t[k]
    // below; glyph 0 means the face lacks the character.
    const bool semplice = !t.isEmpty() && glifi.size() == t.size() && !glifi.contains(0u);
    if (semplice) {
        FacciaPdf &f = *m_facce[static_cast<std::size_t>(c.faccia)].pdf;
        voce.glifi.reserve(glifi.size());
        voce.x.reserve(glifi.size());
        QList<QPointF> avanzamenti;
        if (c.passo <= 0)
            avanzamenti = c.grezzo.advancesForGlyphIndexes(glifi);
        for (qsizetype k = 0; k < glifi.size(); ++k) {
            voce.glifi.push_back(f.usa(glifi[k], t[k].unicode()));
            voce.x.push_back(larghezza);
            larghezza += c.passo > 0 ? c.passo : avanzamenti[k].x();
        }
        voce.larghezza = larghezza;
        aggiungiTesto(pagina, std::move(voce));
    } else if (!t.isEmpty()) {
        larghezza = QFontMetricsF(c.font, &misuratore()).horizontalAdvance(t);
        QTextLayout impaginato(t, c.font, &misuratore());
        impaginato.beginLayout();
        QTextLine riga = impaginato.createLine();
        impaginato.endLayout();
        if (riga.isValid()) {
            for (const QGlyphRun &run : impaginato.glyphRuns()) {
                const QRawFont grezzo = run.rawFont();
                if (!grezzo.isValid())
                    continue;
                Testo parte = voce;
                parte.faccia = faccia(grezzo);
                parte.punti = grezzo.pixelSize() * 72.0 / kPuntiPerPollice;
                // Each run gets the whole line's width, because its glyph offsets count from the
                // start of the line and not from its own first glyph.
                parte.larghezza = larghezza;
                FacciaPdf &f = *m_facce[static_cast<std::size_t>(parte.faccia)].pdf;
                const QList<quint32> indici = run.glyphIndexes();
                const QList<QPointF> posizioni = run.positions();
                for (qsizetype k = 0; k < indici.size() && k < posizioni.size(); ++k) {
                    // The character the glyph shows, for the text a reader copies.
                    char32_t mostrato = 0;
                    // Looks for the first character of the text that maps to this glyph by itself.
                    // When there is none, as is usual for a ligature, mostrato stays 0 and usa()
                    // is left to the face's character map.
                    for (const QChar q : t)
                        if (grezzo.glyphIndexesForString(QString(q))
                            == QList<quint32> {indici[k]}) {
                            mostrato = q.unicode();
                            break;
                        }
                    parte.glifi.push_back(f.usa(indici[k], mostrato));
                    parte.x.push_back(posizioni[k].x());
                }
                aggiungiTesto(pagina, std::move(parte));
            }
        }
    }
    // The room taken is the line's full advance and height, blanks included; chiudi() and
    // contenuto() work out the scale from these two extents.
    if (!t.isEmpty()) {
        pagina.destra = std::max(pagina.destra, x + larghezza);
        pagina.basso = std::max(pagina.basso, y + c.interlinea);
    }
    return {larghezza, c.interlinea};
}

// The ends are in page units but the pen's width is in points: a 0.5 point pen is 10 units wide,
// so it stands out by 5 on each side.
void PaginaPdf::traccia(double x1, double y1, double x2, double y2, const Tratto &tratto)
{
    if (m_chiusa)
        throw ErroreStampa("la pagina è già chiusa");
    Pagina &pagina = m_pagine.back();
    // The half of the width that stands out of the line counts as room taken.
    const double mezzo = tratto.punti * kTwipPerPunto / 2;
    pagina.destra = std::max(pagina.destra, std::max(x1, x2) + mezzo);
    pagina.basso = std::max(pagina.basso, std::max(y1, y2) + mezzo);
    pagina.ordine.push_back({false, pagina.linee.size()});
    pagina.linee.push_back({QLineF(x1, y1, x2, y2), tratto});
}

void PaginaPdf::nuovaPagina()
{
    if (m_chiusa)
        throw ErroreStampa("la pagina è già chiusa");
    m_pagine.emplace_back();
}

// The widest page decides. chiudi() empties the pages, after which the answer is 0, so this has to
// be asked before closing.
double PaginaPdf::larghezzaUsata() const
{
    double r = 0;
    for (const Pagina &p : m_pagine)
        r = std::max(r, p.destra);
    return r;
}

double PaginaPdf::altezzaUsata() const
{
    double r = 0;
    for (const Pagina &p : m_pagine)
        r = std::max(r, p.basso);
    return r;
}

namespace {

struct Riquadro
{
    double sinistra, alto, destra, basso;

    // Shared edges count as touching, so two boxes that merely meet still keep their drawing
    // order.
    bool tocca(const Riquadro &r) const
    {
        return sinistra <= r.destra && r.sinistra <= destra && alto <= r.basso && r.alto <= basso;
    }
    void unisci(const Riquadro &r)
    {
        sinistra = std::min(sinistra, r.sinistra);
        alto = std::min(alto, r.alto);
        destra = std::max(destra, r.destra);
        basso = std::max(basso, r.basso);
    }
};

} // namespace

// The page's texts and lines are gathered into runs: a text joins the last run of its face,
// size and grey, a line the last path of its pen, unless something of another run drawn after
// that one lies over it; so whatever overlaps keeps the order it was drawn in.
QByteArray PaginaPdf::contenuto(const Pagina &pagina, const FormatoPagina &formato, Forme &forme,
                                std::vector<int> &usate) const
{
    const double scala
        = scalaPerArea(pagina.destra, pagina.basso,
                       inTwip(formato.larghezzaMm - formato.sinistraMm - formato.destraMm),
                       inTwip(formato.altezzaMm - formato.altoMm - formato.bassoMm));
    struct Gruppo
    {
        bool testo;
        std::size_t primo; // its first item, which gives its face or pen
        // Encloses the boxes in aree and serves as a quick test; as a union it also covers the
        // empty space between them, so a hit is confirmed against the single boxes.
        Riquadro area;
        std::vector<std::size_t> voci;
        std::vector<Riquadro> aree;
    };
    std::vector<Gruppo> gruppi;
    // The kinds are compared first because primo and indice point into testi or linee according to
    // the kind; comparing across them would read the wrong list.
    const auto stesso = [&](const Gruppo &g, const Voce &v) {
        if (g.testo != v.testo)
            return false;
        if (v.testo) {
            const Testo &a = pagina.testi[g.primo], &b = pagina.testi[v.indice];
            return a.faccia == b.faccia && a.punti == b.punti && a.nero == b.nero;
        }
        return pagina.linee[g.primo].tratto == pagina.linee[v.indice].tratto;
    };
    for (const Voce &v : pagina.ordine) {
        Riquadro r {};
        if (v.testo) {
            const Testo &t = pagina.testi[v.indice];
            r = {t.origine.x(), t.alto, t.origine.x() + t.larghezza, t.alto + t.interlinea};
        } else {
            const Linea &l = pagina.linee[v.indice];
            const double mezzo = l.tratto.punti * kTwipPerPunto / 2;
            r = {std::min(l.linea.x1(), l.linea.x2()) - mezzo,
                 std::min(l.linea.y1(), l.linea.y2()) - mezzo,
                 std::max(l.linea.x1(), l.linea.x2()) + mezzo,
                 std::max(l.linea.y1(), l.linea.y2()) + mezzo};
        }
        // Walks back from the newest run. Take black text A, a line B, then black text C: if C
        // touches B the walk stops and C opens a new run after B; if it does not, C passes B,
        // joins A and is painted before B, which makes no visible difference.
        std::size_t dove = gruppi.size();
        for (std::size_t k = gruppi.size(); k-- > 0;) {
            if (stesso(gruppi[k], v)) {
                dove = k;
                break;
            }
            const Gruppo &g = gruppi[k];
            if (g.area.tocca(r)
                && std::any_of(g.aree.begin(), g.aree.end(),
                               [&](const Riquadro &a) { return a.tocca(r); }))
                break;
        }
        if (dove == gruppi.size())
            gruppi.push_back({v.testo, v.indice, r, {}, {}});
        Gruppo &g = gruppi[dove];
        g.area.unisci(r);
        g.voci.push_back(v.indice);
        g.aree.push_back(r);
    }

    const double ox = inTwip(formato.sinistraMm), oy = inTwip(formato.altoMm);
    const QPageSize misura(QSizeF(formato.larghezzaMm, formato.altezzaMm), QPageSize::Millimeter,
                           QString::fromStdString(formato.media), QPageSize::FuzzyMatch);
    const double altezza = misura.sizePoints().height();
    // PDF counts y from the bottom edge, the page from the top. On an 842 point sheet with oy 200
    // and scala 1, y 400 gives 842 - 600 / 20 = 812. The margins are not scaled, only the drawing
    // is.
    const auto X = [&](double x) { return (ox + x * scala) / kTwipPerPunto; };
    const auto Y = [&](double y) { return altezza - (oy + y * scala) / kTwipPerPunto; };

    QByteArray c;
    c.reserve(16384);
    // What this stream has already set, so that an operator is repeated only when its value
    // changes. It starts unset for each page, since a page's content begins from PDF's default
    // state.
    std::optional<Tratto> penna;
    int facciaAttuale = -1;
    double puntiAttuali = 0;
    std::optional<float> neroTesti;
    for (const Gruppo &g : gruppi) {
        if (!g.testo) {
            const Tratto &t = pagina.linee[g.primo].tratto;
            if (!penna || penna->punti != t.punti)
                numeri(c, {t.punti * scala}, "w");
            if (!penna || penna->nero != t.nero)
                numeri(c, {1 - t.nero}, "G");
            if (!penna || penna->tratteggiato != t.tratteggiato) {
                if (t.tratteggiato) {
                    c.append('[');
                    numero(c, kTrattinoPunti * scala);
                    c.append(' ');
                    numero(c, kSpazioTrattinoPunti * scala);
                    c.append("] 0 d\n");
                } else {
                    c.append("[] 0 d\n");
                }
            }
            penna = t;
            // Only the path and its S go in here, not the pen: a form inherits the graphics state
            // in force at Do, so the same grid in two greys can share one form.
            QByteArray tracciato;
            for (const std::size_t k : g.voci) {
                const QLineF &l = pagina.linee[k].linea;
                numeri(tracciato, {X(l.x1()), Y(l.y1())}, "m");
                numeri(tracciato, {X(l.x2()), Y(l.y2())}, "l");
            }
            tracciato.append("S\n");
            // A page's grid or frame is mostly every page's: from its second page on, a path of
            // some size is a form written once.
            constexpr qsizetype kFormaMinima = 256;
            if (tracciato.size() >= kFormaMinima) {
                // The key is the path's own bytes. First seen, it gets -1 and is written in full;
                // the second time it takes the next form number, and that use and later ones are
                // just a Do. The same grid on three pages, as the first form, gives the full path,
                // then /L0, then /L0.
                const auto [voce, nuova] = forme.numeri.try_emplace(tracciato, -1);
                if (!nuova && voce->second < 0) {
                    voce->second = static_cast<int>(forme.tracciati.size());
                    forme.tracciati.push_back(tracciato);
                }
                if (voce->second >= 0) {
                    c.append("/L" + QByteArray::number(voce->second) + " Do\n");
                    usate.push_back(voce->second);
                    continue;
                }
            }
            c.append(tracciato);
            continue;
        }
        // Texts of one face, size and grey: one text object, each row one string. Where a gap
        // parts words, a blank goes in and the string moves on by what is left of the gap;
        // every string ends with a blank: readers of the text (copying, searching) then see
        // the words apart as the page shows them, and never join a string's last letter to the
        // next one's first. Blanks at a text's ends are not written.
        std::vector<std::size_t> voci = g.voci;
        // Rows from top to bottom, then left to right, so neighbours in a row can share a string
        // even when they were drawn in another order. All have the same grey, so their order among
        // themselves does not show.
        std::stable_sort(voci.begin(), voci.end(), [&](std::size_t a, std::size_t b) {
            const Testo &ta = pagina.testi[a], &tb = pagina.testi[b];
            return ta.origine.y() != tb.origine.y() ? ta.origine.y() < tb.origine.y()
                                                    : ta.origine.x() < tb.origine.x();
        });
        const Testo &primo = pagina.testi[g.primo];
        const Faccia &faccia = m_facce[static_cast<std::size_t>(primo.faccia)];
        const FacciaPdf &f = *faccia.pdf;
        const std::uint16_t spazio = faccia.spazio;
        const double corpo = primo.punti * scala;
        // Tf and g stay in force across text objects, so they are left out when unchanged.
        // Comparing punti is enough, because scala is one for the whole page.
        if (primo.faccia != facciaAttuale || primo.punti != puntiAttuali) {
            c.append("/F" + QByteArray::number(primo.faccia) + ' ');
            numeri(c, {corpo}, "Tf");
            facciaAttuale = primo.faccia;
            puntiAttuali = primo.punti;
        }
        if (!neroTesti || *neroTesti != primo.nero) {
            numeri(c, {1 - primo.nero}, "g");
            neroTesti = primo.nero;
        }
        const bool unByte = f.unByte();
        const char apre = unByte ? '(' : '<', chiude = unByte ? ')' : '>';
        // Adds one glyph, given by its subset number, as its code. In a one-byte literal string a
        // parenthesis or backslash would end or alter the string, and PDF reads a raw carriage
        // return as a line feed, so such codes are escaped.
        const auto glifo = [&](QByteArray &b, std::uint16_t numero) {
            const std::uint16_t k = f.codice(numero);
            if (!unByte) {
                esadecimale(b, k);
            } else if (k == '(' || k == ')' || k == '\\') {
                b.append('\\');
                b.append(static_cast<char>(k));
            } else if (k == '\n') {
                b.append("\\n");
            } else if (k == '\r') {
                b.append("\\r");
            } else {
                b.append(static_cast<char>(k));
            }
        };
        c.append("BT\n");
        double rigaX = 0, rigaY = 0; // where the current row starts, which Td moves from
        double cursore = 0;          // where the next glyph of the string falls
        double baseline = 0;
        bool aperta = false, aggiustata = false;
        QByteArray stringa;
        // Ends the open string, if there is one. TJ is needed only when adjustments stand between
        // the pieces. The final blank is not added to cursore, because the next string starts from
        // a Td.
        const auto chiudi = [&]() {
            if (!aperta)
                return;
            if (spazio)
                glifo(stringa, spazio);
            stringa.append(chiude);
            if (aggiustata) {
                c.append('[');
                c.append(stringa);
                c.append("]TJ\n");
            } else {
                c.append(stringa);
                c.append("Tj\n");
            }
            aperta = false;
        };
        // Td moves from the start of the previous string, not from its end, so the differences are
        // taken from rigaX and rigaY, which then take the new start. BT puts that start at 0, 0,
        // as their initial values do.
        const auto apri = [&](double x, double y) {
            chiudi();
            numeri(c, {x - rigaX, y - rigaY}, "Td");
            rigaX = cursore = x;
            rigaY = y;
            aperta = true;
            aggiustata = false;
            stringa = QByteArray(1, apre);
        };
        for (const std::size_t k : voci) {
            const Testo &t = pagina.testi[k];
            // Trims the blanks at both ends, leaving the range from da up to but not including a.
            // A text of blanks only ends up empty and is skipped, though scrivi() has already
            // counted its room.
            std::size_t da = 0, a = t.glifi.size();
            while (da < a && spazio && t.glifi[da] == spazio)
                ++da;
            while (a > da && spazio && t.glifi[a - 1] == spazio)
                --a;
            if (da == a)
                continue;
            if (t.origine.y() != baseline)
                chiudi();
            baseline = t.origine.y();
            for (std::size_t j = da; j < a; ++j) {
                const double dove = X(t.origine.x() + t.x[j]);
                // With corpo 10 the limit is 0.5 points. A gap of 4 with a blank 2.5 wide writes
                // the blank and leaves 1.5 for the adjustment below; a gap of 0.6 overshoots by
                // 1.9, more than the 0.5 allowed backwards, so a new string opens.
                if (aperta && spazio && dove - cursore > kSpazioParole * corpo) {
                    glifo(stringa, spazio);
                    cursore += f.larghezza(spazio) * corpo / 1000;
                }
                if (!aperta || cursore - dove > kSpazioParole * corpo
                    || (!spazio && dove - cursore > kSpazioParole * corpo)) {
                    apri(dove, Y(baseline));
                } else if (std::abs(dove - cursore) > kScartoGlifo) {
                    // TJ numbers are thousandths of the size and move left when positive, hence
                    // the minus: 1.5 points to the right at corpo 10 is -150. Rounding to the
                    // three decimals numero() writes keeps cursore where a reader will be, so
                    // errors do not add up.
                    const double spinta
                        = std::round(-(dove - cursore) * 1000 / corpo * 1000) / 1000;
                    stringa.append(chiude);
                    numero(stringa, spinta);
                    stringa.append(apre);
                    aggiustata = true;
                    cursore -= spinta * corpo / 1000;
                }
                glifo(stringa, t.glifi[j]);
                // cursore advances by the width the PDF declares, as a reader does, not by Qt's
                // measured advance; the drift between the two is what the kScartoGlifo test
                // corrects.
                cursore += f.larghezza(t.glifi[j]) * corpo / 1000;
            }
        }
        chiudi();
        c.append("ET\n");
    }
    return c;
}

// Builds the whole PDF in memory and may be called once. The order of steps is forced: all glyphs
// must be collected before completa() gives the codes, the contents need those codes, and the
// contents decide which forms exist, so the forms are written last.
QByteArray PaginaPdf::chiudi(const FormatoPagina &formato)
{
    if (m_chiusa)
        throw ErroreStampa("la pagina non può essere completata");
    // Set before the checks, so a document that fails one stays closed: no more drawing and no
    // second try.
    m_chiusa = true;
    // Every page is checked before anything is written: a document too big for the paper is
    // not made at all.
    for (const Pagina &p : m_pagine)
        scalaPerArea(p.destra, p.basso,
                     inTwip(formato.larghezzaMm - formato.sinistraMm - formato.destraMm),
                     inTwip(formato.altezzaMm - formato.altoMm - formato.bassoMm));

    const QPageSize misura(QSizeF(formato.larghezzaMm, formato.altezzaMm), QPageSize::Millimeter,
                           QString::fromStdString(formato.media), QPageSize::FuzzyMatch);
    if (!misura.isValid())
        throw ErroreStampa("formato della carta non utilizzabile: " + formato.media);
    const QSize punti = misura.sizePoints();

    QByteArray pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    // File offset of each object, indexed by object number; slot 0 is for the table's reserved
    // entry. oggetto() records it while writing, so objects may come out of numeric order, but
    // every number up to the last has to be written.
    std::vector<qsizetype> posizioni {0};
    const auto oggetto = [&](int n, const QByteArray &corpo) {
        if (posizioni.size() <= static_cast<std::size_t>(n))
            posizioni.resize(static_cast<std::size_t>(n) + 1, 0);
        posizioni[static_cast<std::size_t>(n)] = pdf.size();
        pdf += QByteArray::number(n) + " 0 obj\n" + corpo + "\nendobj\n";
    };
    const auto flusso = [&](int n, const QByteArray &dati, const QByteArray &altro = {}) {
        const QByteArray z = compresso(dati);
        oggetto(n,
                "<< /Length " + QByteArray::number(z.size()) + " /Filter /FlateDecode" + altro
                    + " >>\nstream\n" + z + "\nendstream");
    };
    const auto rif = [](int n) { return QByteArray::number(n) + " 0 R"; };

    // Catalog 1, pages 2, information 3, the one-byte codes 4; then each page and its
    // content; then the fonts.
    // Every glyph is known: each face's codes are given before any page is written.
    for (Faccia &f : m_facce)
        f.pdf->completa();
    // With 2 pages and 3 faces, the pages are 5 and 7, their contents 6 and 8, the faces start at
    // 9, 14 and 19, and the forms follow from 24. References can thus be written before the
    // objects they name.
    const int n = static_cast<int>(m_pagine.size());
    const int primaFaccia = 5 + 2 * n;
    QByteArray figli;
    for (int k = 0; k < n; ++k)
        figli += (k ? " " : "") + rif(5 + 2 * k);
    oggetto(1, "<< /Type /Catalog /Pages 2 0 R >>");
    oggetto(2, "<< /Type /Pages /Kids [" + figli + "] /Count " + QByteArray::number(n) + " >>");
    const QByteArray data
        = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    // The one-byte codes of the faces that have few enough glyphs: code k is glyph k.
    flusso(4,
           "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
           "/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> def\n"
           "/CMapName /Vorteno-Byte def\n/CMapType 1 def\n1 begincodespacerange\n<00> <FF>\n"
           "endcodespacerange\n1 begincidrange\n<00> <FF> 0\nendcidrange\nendcmap\n"
           "CMapName currentdict /CMap defineresource pop\nend\nend\n",
           " /Type /CMap /CMapName /Vorteno-Byte /CIDSystemInfo << /Registry (Adobe) /Ordering "
           "(Identity) /Supplement 0 >>");
    oggetto(3,
            "<< /Creator (Vorteno.1) /Producer (Vorteno.1) /Title (Scheda) /CreationDate (D:" + data
                + "Z) >>");
    // Forms are numbered after the faces because their count is known only once the last page's
    // content is made, while their numbers are needed page by page.
    const int primaForma = primaFaccia + 5 * static_cast<int>(m_facce.size());
    Forme forme;
    for (int k = 0; k < n; ++k) {
        const Pagina &p = m_pagine[static_cast<std::size_t>(k)];
        std::vector<bool> usate(m_facce.size(), false);
        for (const Testo &t : p.testi)
            usate[static_cast<std::size_t>(t.faccia)] = true;
        QByteArray font;
        for (std::size_t j = 0; j < usate.size(); ++j)
            if (usate[j])
                font += " /F" + QByteArray::number(static_cast<int>(j)) + " "
                    + rif(primaFaccia + 5 * static_cast<int>(j));
        std::vector<int> formeUsate;
        const QByteArray dati = contenuto(p, formato, forme, formeUsate);
        std::sort(formeUsate.begin(), formeUsate.end());
        formeUsate.erase(std::unique(formeUsate.begin(), formeUsate.end()), formeUsate.end());
        QByteArray oggetti;
        for (const int f : formeUsate)
            oggetti += " /L" + QByteArray::number(f) + " " + rif(primaForma + f);
        oggetto(5 + 2 * k,
                "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + QByteArray::number(punti.width())
                    + " " + QByteArray::number(punti.height()) + "] /Resources << /Font <<" + font
                    + " >>" + (oggetti.isEmpty() ? QByteArray() : " /XObject <<" + oggetti + " >>")
                    + " >> /Contents " + rif(6 + 2 * k) + " >>");
        flusso(6 + 2 * k, dati);
    }
    for (std::size_t j = 0; j < m_facce.size(); ++j) {
        FacciaPdf &f = *m_facce[j].pdf;
        // Five objects a face: o the composite font, o + 1 its descendant with the widths, o + 2
        // the descriptor, o + 3 the program, o + 4 the ToUnicode map. A different count means
        // changing primaForma and the pages' /Font references too.
        const int o = primaFaccia + 5 * static_cast<int>(j);
        const QByteArray nome = "/" + f.nomePostScript();
        oggetto(o,
                "<< /Type /Font /Subtype /Type0 /BaseFont " + nome + " /Encoding "
                    + (f.unByte() ? rif(4) : QByteArray("/Identity-H")) + " /DescendantFonts ["
                    + rif(o + 1) + "] /ToUnicode " + rif(o + 4) + " >>");
        oggetto(o + 1,
                "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + nome
                    + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) "
                      "/Supplement 0 >> /FontDescriptor "
                    + rif(o + 2) + " /CIDToGIDMap /Identity /W " + f.larghezze() + " >>");
        // Font units to thousandths of an em: 1434 units in an em of 2048 give 700. The divisor is
        // not 0, since faccia() refuses a face that is not valida().
        const auto mille
            = [&](int v) { return QByteArray::number(std::lround(v * 1000.0 / f.unitaEm())); };
        const std::int16_t *r = f.riquadro();
        // The descriptor's flags are bits: 4 symbolic, 1 fixed pitch, 64 italic. A slanted
        // fixed-pitch face gets 69.
        const int bandiere = 4 | (f.passoFisso() ? 1 : 0) | (f.angoloCorsivo() != 0 ? 64 : 0);
        oggetto(o + 2,
                "<< /Type /FontDescriptor /FontName " + nome + " /Flags "
                    + QByteArray::number(bandiere) + " /FontBBox [" + mille(r[0]) + " "
                    + mille(r[1]) + " " + mille(r[2]) + " " + mille(r[3]) + "] /ItalicAngle "
                    + QByteArray::number(f.angoloCorsivo()) + " /Ascent " + mille(f.ascesa())
                    + " /Descent " + mille(f.discesa()) + " /CapHeight "
                    + mille(f.altezzaMaiuscole()) + " /StemV 80 /FontFile2 " + rif(o + 3) + " >>");
        const QByteArray programma = f.programma();
        flusso(o + 3, programma, " /Length1 " + QByteArray::number(programma.size()));
        flusso(o + 4, f.mappaUnicode());
    }
    for (std::size_t k = 0; k < forme.tracciati.size(); ++k)
        flusso(primaForma + static_cast<int>(k), forme.tracciati[k],
               " /Type /XObject /Subtype /Form /BBox [0 0 " + QByteArray::number(punti.width())
                   + " " + QByteArray::number(punti.height()) + "]");
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(posizioni.size()) + "\n0000000000 65535 f \n";
    char voce[24];
    // Each entry has to be exactly 20 bytes, as readers find object k by its position: 10 digits,
    // a blank, 5 digits, a blank, the n, a blank and the line feed. Object 0 is the fixed entry
    // written above, so the loop starts from 1.
    for (std::size_t k = 1; k < posizioni.size(); ++k) {
        std::snprintf(voce, sizeof voce, "%010lld 00000 n \n",
                      static_cast<long long>(posizioni[k]));
        pdf.append(voce, 20);
    }
    pdf += "trailer\n<< /Size " + QByteArray::number(posizioni.size())
        + " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    m_pagine.clear();
    return pdf;
}

} // namespace vorteno
