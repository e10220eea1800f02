// SPDX-License-Identifier: GPL-3.0-or-later
#include "FacciaPdf.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vorteno {

namespace {

// Cuts a font face down to the glyphs a document uses and writes them as a small TrueType program,
// with the width list and Unicode map that go beside it in a PDF. The constructor reads the face's
// tables, or its metrics when Qt gives no tables. usa() numbers glyphs in order of first use;
// completa() then adds the parts of composite glyphs and gives each glyph its code. programma(),
// larghezze() and mappaUnicode() read those codes, so they must come after completa(). A code is
// also the glyph's index in the new program, which keeps the three outputs in step.
std::uint16_t u16(const QByteArray &b, qsizetype at)
{
    // A read outside the table gives 0 instead of failing, so a missing or cut table reads as
    // zeros. Font data is big-endian: bytes 01 F4 give 500.
    if (at < 0 || at + 2 > b.size())
        return 0;
    return static_cast<std::uint16_t>((static_cast<std::uint8_t>(b[at]) << 8)
                                      | static_cast<std::uint8_t>(b[at + 1]));
}

std::int16_t s16(const QByteArray &b, qsizetype at)
{
    return static_cast<std::int16_t>(u16(b, at));
}

std::uint32_t u32(const QByteArray &b, qsizetype at)
{
    return (static_cast<std::uint32_t>(u16(b, at)) << 16) | u16(b, at + 2);
}

// Only the low 16 bits are kept, high byte first; a negative value goes in as its two's
// complement, -30 as FF E2.
void metti16(QByteArray &b, std::uint32_t v)
{
    b.append(static_cast<char>((v >> 8) & 0xff));
    b.append(static_cast<char>(v & 0xff));
}

void metti32(QByteArray &b, std::uint32_t v)
{
    metti16(b, v >> 16);
    metti16(b, v & 0xffff);
}

void scrivi16(QByteArray &b, qsizetype at, std::uint32_t v)
{
    // A table too short to hold the field is left as it is.
    if (at + 2 <= b.size()) {
        b[at] = static_cast<char>((v >> 8) & 0xff);
        b[at + 1] = static_cast<char>(v & 0xff);
    }
}

// Adds the table up as big-endian 32-bit words modulo 2^32, filling the last word with zero bytes:
// 00 00 00 01 02 gives 0x00000001 + 0x02000000 = 0x02000001.
std::uint32_t sommaControllo(const QByteArray &t)
{
    std::uint32_t s = 0;
    for (qsizetype k = 0; k < t.size(); k += 4) {
        std::uint32_t parola = 0;
        for (int j = 0; j < 4; ++j)
            parola = (parola << 8) | (k + j < t.size() ? static_cast<std::uint8_t>(t[k + j]) : 0u);
        s += parola;
    }
    return s;
}

// Composite glyph flags.
constexpr std::uint16_t kArgomentiParole = 0x0001;
constexpr std::uint16_t kScala = 0x0008;
constexpr std::uint16_t kAltriComponenti = 0x0020;
constexpr std::uint16_t kScalaXY = 0x0040;
constexpr std::uint16_t kMatrice = 0x0080;

// Calls visita(offset of the component's glyph index) for each component of a composite glyph.
template<typename F> void componenti(const QByteArray &g, F visita)
{
    // A negative contour count marks a composite glyph; simple and empty glyphs have no components
    // to visit. The records start after the 10-byte glyph header.
    if (g.size() < 10 || s16(g, 0) >= 0)
        return;
    qsizetype at = 10;
    for (;;) {
        if (at + 4 > g.size())
            return;
        const std::uint16_t flags = u16(g, at);
        visita(at + 2);
        // A record has no length field, so its size follows from its flags. With 0x0029 (word
        // arguments, one scale, more to come) it takes 4 + 4 + 2 = 10 bytes, and a first record at
        // 10 is followed by one at 20.
        at += 4 + ((flags & kArgomentiParole) ? 4 : 2);
        if (flags & kScala)
            at += 2;
        else if (flags & kScalaXY)
            at += 4;
        else if (flags & kMatrice)
            at += 8;
        if (!(flags & kAltriComponenti))
            return;
    }
}

// Takes the first usable PostScript name (name ID 6) from the table, or riserva when there is
// none; an empty table counts zero records and so goes straight to riserva.
QByteArray nomeDa(const QByteArray &name, const QString &riserva)
{
    QByteArray nome;
    const std::uint16_t conta = u16(name, 2);
    const std::uint16_t testi = u16(name, 4);
    for (std::uint16_t k = 0; k < conta && nome.isEmpty(); ++k) {
        const qsizetype r = 6 + 12 * qsizetype(k);
        if (u16(name, r + 6) != 6)
            continue;
        const std::uint16_t piattaforma = u16(name, r);
        const std::uint16_t lunghezza = u16(name, r + 8);
        const qsizetype da = testi + qsizetype(u16(name, r + 10));
        if (da + lunghezza > name.size())
            continue;
        // Platforms 0 and 3 store two bytes per character, of which the low seven bits are kept;
        // platform 1 stores single bytes, taken as they are.
        if (piattaforma == 3 || piattaforma == 0) {
            for (qsizetype j = 0; j + 1 < lunghezza; j += 2)
                nome.append(static_cast<char>(u16(name, da + j) & 0x7f));
        } else if (piattaforma == 1) {
            nome = name.mid(da, lunghezza);
        }
    }
    if (nome.isEmpty())
        nome = riserva.toLatin1();
    // The name has to be usable as a PDF name, so spaces, control characters, non-ASCII bytes and
    // PDF delimiters are dropped: "Foo Bar-Regular" becomes "FooBar-Regular".
    QByteArray pulito;
    for (const char c : nome)
        if (c > ' ' && c < 127 && !QByteArray("()<>[]{}/%#").contains(c))
            pulito.append(c);
    return pulito.isEmpty() ? QByteArray("Faccia") : pulito;
}

} // namespace

FacciaPdf::FacciaPdf(const QRawFont &faccia)
{
    if (!faccia.isValid())
        return;
    m_faccia = faccia;
    m_head = faccia.fontTable("head");
    m_hhea = faccia.fontTable("hhea");
    const QByteArray maxp = faccia.fontTable("maxp");
    if (m_head.size() < 54 || m_hhea.size() < 36 || maxp.size() < 6) {
        // A face whose tables Qt does not give (PostScript outlines): what the TrueType program
        // needs is made from its outlines and metrics.
        m_head.clear();
        m_hhea.clear();
        m_unitaEm = static_cast<int>(std::lround(faccia.unitsPerEm()));
        // TrueType allows 16 to 16384 units per em; outside that the face is given up with
        // m_unitaEm at 0, before anything divides by it.
        if (m_unitaEm < 16 || m_unitaEm > 16384) {
            m_unitaEm = 0;
            return;
        }
        // At a pixel size equal to the em, one pixel is one font unit, so the metrics read below
        // and the outlines read later need no scaling.
        m_faccia.setPixelSize(m_unitaEm);
        // The glyph count is unknown here, so the largest 16-bit value lets usa() accept every
        // index below 65535.
        m_numeroGlifi = 0xffff;
        m_ascesa = static_cast<int>(std::lround(m_faccia.ascent()));
        // Qt gives the descent as a positive distance, while font tables count it negative below
        // the baseline.
        m_discesa = -static_cast<int>(std::lround(m_faccia.descent()));
        m_maiuscole = static_cast<int>(std::lround(m_faccia.capHeight()));
        m_riquadro[1] = static_cast<std::int16_t>(m_discesa);
        m_riquadro[2] = static_cast<std::int16_t>(m_unitaEm);
        m_riquadro[3] = static_cast<std::int16_t>(m_ascesa);
        m_corsivo = faccia.style() == QFont::StyleNormal ? 0 : -12;
        QString nome = faccia.familyName() + QLatin1Char('-')
            + (faccia.styleName().isEmpty() ? QStringLiteral("Regular") : faccia.styleName());
        m_nome = nomeDa({}, nome);
        m_larghezze.front() = avanzamento(0) * 1000.0 / m_unitaEm;
        return;
    }
    m_unitaEm = u16(m_head, 18);
    m_numeroGlifi = u16(maxp, 4);
    if (m_unitaEm < 16 || m_numeroGlifi == 0) {
        m_unitaEm = 0;
        return;
    }
    m_faccia.setPixelSize(m_unitaEm);
    m_hmtx = faccia.fontTable("hmtx");
    m_larghezze.front() = avanzamento(0) * 1000.0 / m_unitaEm;
    // Number of full advance and bearing pairs in hmtx. At least 1, since avanzamento() uses this
    // number less one as its last valid record.
    m_metricheLunghe = std::max<int>(1, u16(m_hhea, 34));
    m_locaLunga = s16(m_head, 50) == 1;
    m_glyf = faccia.fontTable("glyf");
    // An empty m_glyf is what later makes datiGlifo(), completa() and programma() work from
    // outlines instead of copied glyph data, so loca is needed only when glyf exists.
    if (!m_glyf.isEmpty())
        m_loca = faccia.fontTable("loca");
    for (int k = 0; k < 4; ++k)
        m_riquadro[k] = s16(m_head, 36 + 2 * k);
    m_ascesa = s16(m_hhea, 4);
    m_discesa = s16(m_hhea, 6);
    const QByteArray os2 = faccia.fontTable("OS/2");
    // The capital height exists only from version 2 of OS/2 on, at byte 88; older or shorter
    // tables fall back to the ascent.
    m_maiuscole = u16(os2, 0) >= 2 && os2.size() >= 90 ? s16(os2, 88) : m_ascesa;
    const QByteArray post = faccia.fontTable("post");
    // The italic angle is a signed 16.16 fixed-point number: 0xFFF40000 is -786432, and divided by
    // 65536 gives -12 degrees.
    m_corsivo = static_cast<std::int32_t>(u32(post, 4)) / 65536.0;
    m_passoFisso = u32(post, 12) != 0;
    m_nome = nomeDa(faccia.fontTable("name"), faccia.familyName());
}

std::uint16_t FacciaPdf::avanzamento(std::uint32_t glifo) const
{
    if (!m_hmtx.isEmpty()) {
        // Glyphs past the last full record share its advance: with 3 records, glyph 7 reads record
        // 2, at byte 8.
        const int k = std::min<int>(static_cast<int>(glifo), m_metricheLunghe - 1);
        return u16(m_hmtx, 4 * qsizetype(k));
    }
    const QList<QPointF> a = m_faccia.advancesForGlyphIndexes(
        {glifo}, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics);
    return a.isEmpty() ? 0 : static_cast<std::uint16_t>(std::lround(a.front().x()));
}

// Returns the glyph's number in order of first use, which indexes m_usati, m_caratteri and
// m_larghezze alike; the three must grow together. An index beyond the face's count becomes glyph
// 0. Must not be called for new glyphs after completa(), which sizes the codes by the glyphs known
// then.
std::uint16_t FacciaPdf::usa(std::uint32_t glifo, char32_t carattere)
{
    if (glifo >= static_cast<std::uint32_t>(m_numeroGlifi))
        glifo = 0;
    if (glifo >= m_numeri.size())
        m_numeri.resize(glifo + 1, 0);
    std::uint16_t &numero = m_numeri[glifo];
    // Number 0 belongs to glyph 0, so a 0 for any other glyph means it has not been seen yet.
    if (numero == 0 && glifo != 0) {
        numero = static_cast<std::uint16_t>(m_usati.size());
        m_usati.push_back(glifo);
        m_caratteri.push_back(carattere);
        // PDF widths are in thousandths of the em: an advance of 1229 in a 2048-unit em gives
        // about 600.098.
        m_larghezze.push_back(avanzamento(glifo) * 1000.0 / m_unitaEm);
    } else if (carattere && !m_caratteri[numero]) {
        // A glyph first used without a character gets the first one that comes with a later use; a
        // character already recorded is not replaced.
        m_caratteri[numero] = carattere;
    }
    return numero;
}

double FacciaPdf::larghezza(std::uint16_t numero) const
{
    return numero < m_larghezze.size() ? m_larghezze[numero] : 0;
}

QByteArray FacciaPdf::datiGlifo(std::uint32_t glifo) const
{
    if (m_glyf.isEmpty())
        return glifoDaContorno(glifo);
    // loca gives where each glyph starts, either as 32-bit byte offsets or as 16-bit halves of
    // them: short entries 50 and 80 delimit bytes 100 to 160.
    const auto voce = [&](std::uint32_t k) -> qsizetype {
        return m_locaLunga ? qsizetype(u32(m_loca, 4 * qsizetype(k)))
                           : 2 * qsizetype(u16(m_loca, 2 * qsizetype(k)));
    };
    const qsizetype da = voce(glifo);
    const qsizetype a = voce(glifo + 1);
    // Equal offsets are the normal form of a glyph without outline, such as a space. Reversed
    // offsets or an end past the table give the same empty result.
    if (a <= da || a > m_glyf.size())
        return {};
    return m_glyf.mid(da, a - da);
}

// A glyph of cubic outlines as a TrueType one: each cubic piece becomes two quadratic ones.
QByteArray FacciaPdf::glifoDaContorno(std::uint32_t glifo) const
{
    const QPainterPath p = m_faccia.pathForGlyph(glifo);
    struct Punto
    {
        int x, y;
        bool sopra; // on the curve
    };
    std::vector<std::vector<Punto>> contorni;
    const auto punto = [](const QPointF &q, bool sopra) {
        // Qt's y axis points down and the font's up, hence the sign change; TrueType coordinates
        // are whole units, hence the rounding.
        return Punto {static_cast<int>(std::lround(q.x())), static_cast<int>(std::lround(-q.y())),
                      sopra};
    };
    QPointF ultimo;
    for (int k = 0; k < p.elementCount(); ++k) {
        const QPainterPath::Element e = p.elementAt(k);
        if (e.isMoveTo()) {
            contorni.emplace_back();
            contorni.back().push_back(punto(e, true));
            ultimo = e;
        } else if (e.isLineTo()) {
            if (contorni.empty())
                contorni.emplace_back();
            contorni.back().push_back(punto(e, true));
            ultimo = e;
        } else if (e.type == QPainterPath::CurveToElement && k + 2 < p.elementCount()) {
            // Qt stores a cubic as three elements, the first control point and then two data
            // elements for the second control point and the end; k += 2 below steps over those
            // two.
            const QPointF p0 = ultimo, p1 = e, p2 = p.elementAt(k + 1), p3 = p.elementAt(k + 2);
            // Halves of the cubic at t = 1/2, each approximated by one quadratic.
            const QPointF m01 = (p0 + p1) / 2, m12 = (p1 + p2) / 2, m23 = (p2 + p3) / 2;
            const QPointF m012 = (m01 + m12) / 2, m123 = (m12 + m23) / 2;
            const QPointF meta = (m012 + m123) / 2;
            // A quadratic's control point comes from the cubic half's points as (3 * (both
            // controls) - start - end) / 4. For the cubic (0,0) (0,8) (8,8) (8,0), meta is (4,6),
            // c1 is (0.5,6) and c2 is (7.5,6).
            const QPointF c1 = (3 * (m01 + m012) - p0 - meta) / 4;
            const QPointF c2 = (3 * (m123 + m23) - meta - p3) / 4;
            if (contorni.empty())
                contorni.emplace_back();
            auto &c = contorni.back();
            c.push_back(punto(c1, false));
            c.push_back(punto(meta, true));
            c.push_back(punto(c2, false));
            c.push_back(punto(p3, true));
            ultimo = p3;
            k += 2;
        }
    }
    // A closed contour repeats its first point at its end.
    for (auto &c : contorni)
        if (c.size() > 1 && c.back().sopra && c.back().x == c.front().x
            && c.back().y == c.front().y)
            c.pop_back();
    // A lone point encloses nothing. Dropping such contours may leave none, and the glyph is then
    // empty like a space.
    std::erase_if(contorni, [](const auto &c) { return c.size() < 2; });
    if (contorni.empty())
        return {};
    int x0 = INT16_MAX, y0 = INT16_MAX, x1 = INT16_MIN, y1 = INT16_MIN;
    for (const auto &c : contorni)
        for (const Punto &q : c) {
            x0 = std::min(x0, q.x);
            y0 = std::min(y0, q.y);
            x1 = std::max(x1, q.x);
            y1 = std::max(y1, q.y);
        }
    QByteArray g;
    metti16(g, static_cast<std::uint32_t>(contorni.size()));
    for (const int v : {x0, y0, x1, y1})
        metti16(g, static_cast<std::uint16_t>(v));
    // The format stores the index of each contour's last point, counted across the whole glyph:
    // contours of 4 and 3 points give 3 and 6.
    int fine = -1;
    for (const auto &c : contorni) {
        fine += static_cast<int>(c.size());
        metti16(g, static_cast<std::uint32_t>(fine));
    }
    metti16(g, 0); // no instructions
    // Bit 0 marks a point on the curve. With the other bits clear, each point has its own flag and
    // each coordinate is a full 16-bit difference, which is what the loop below writes.
    for (const auto &c : contorni)
        for (const Punto &q : c)
            g.append(static_cast<char>(q.sopra ? 1 : 0));
    // All x differences come before all y differences, and the previous point carries over from
    // one contour to the next: x values 100, 150, 120 are written as 100, 50, -30.
    for (const bool asseX : {true, false}) {
        int prima = 0;
        for (const auto &c : contorni)
            for (const Punto &q : c) {
                const int v = asseX ? q.x : q.y;
                metti16(g, static_cast<std::uint16_t>(v - prima));
                prima = v;
            }
    }
    return g;
}

// Fixes the codes once all text has been drawn: m_posti maps a code to a glyph number (-1 for
// none) and m_codici maps back. Up to 256 glyphs get one-byte codes, more get two-byte codes equal
// to their numbers.
void FacciaPdf::completa()
{
    if (!m_glyf.isEmpty()) {
        // usa() appends the components it has not seen to m_usati while this loop runs, so
        // components of components are reached too. An index is needed because the vector may
        // reallocate.
        for (std::size_t n = 0; n < m_usati.size(); ++n) {
            const QByteArray g = datiGlifo(m_usati[n]);
            componenti(g, [&](qsizetype at) { usa(u16(g, at)); });
        }
    }
    const std::size_t n = m_usati.size();
    m_unByte = n <= 256;
    m_codici.assign(n, 0);
    if (!m_unByte) {
        m_posti.resize(n);
        for (std::size_t k = 0; k < n; ++k) {
            m_codici[k] = static_cast<std::uint16_t>(k);
            m_posti[k] = static_cast<int>(k);
        }
        return;
    }
    m_posti.assign(256, -1);
    m_posti[0] = 0;
    std::vector<std::size_t> senzaPosto;
    for (std::size_t k = 1; k < n; ++k) {
        const char32_t c = m_caratteri[k];
        // A glyph takes its own character's code when that is from 32 to 255 and still free: the
        // first glyph for A gets 65, while a second one for A, or a glyph with no character, waits
        // for a spare code.
        if (c >= 32 && c < 256 && m_posti[c] < 0) {
            m_posti[c] = static_cast<int>(k);
            m_codici[k] = static_cast<std::uint16_t>(c);
        } else {
            senzaPosto.push_back(k);
        }
    }
    // Spare codes are handed out from 1 upwards, after every character code is settled. At most
    // 255 glyphs share the 255 places after 0, so the search ends inside the table.
    std::size_t libero = 1;
    for (const std::size_t k : senzaPosto) {
        while (m_posti[libero] >= 0)
            ++libero;
        m_posti[libero] = static_cast<int>(k);
        m_codici[k] = static_cast<std::uint16_t>(libero);
    }
    // Codes after the last used one would only add empty glyphs and zero widths. Code 0 holds
    // glyph 0, so the list does not become empty.
    while (!m_posti.empty() && m_posti.back() < 0)
        m_posti.pop_back();
}

// Builds the font file: one glyph for each code in m_posti, then the tables that describe them,
// then the directory, the padded tables and the checksum of the whole.
QByteArray FacciaPdf::programma() const
{
    QByteArray glyf, loca, hmtx;
    std::uint16_t punti = 0, contorni = 0;
    for (const int posto : m_posti) {
        metti32(loca, static_cast<std::uint32_t>(glyf.size()));
        // An unused code still needs its place, or later glyphs would no longer sit at their
        // codes. Its loca entry equals the next one, which makes it an empty glyph of zero
        // advance.
        if (posto < 0) { // a code no glyph has
            metti32(hmtx, 0);
            continue;
        }
        const std::uint32_t glifo = m_usati[static_cast<std::size_t>(posto)];
        QByteArray g = datiGlifo(glifo);
        // Components name glyphs by their index in the source face, so each is rewritten to its
        // code here. completa() has already given every component a code; g is a copy, and m_glyf
        // stays unchanged.
        componenti(g, [&](qsizetype at) {
            const std::uint16_t parte = u16(g, at);
            scrivi16(g, at, parte < m_numeri.size() ? m_codici[m_numeri[parte]] : 0);
        });
        if (m_glyf.isEmpty() && g.size() >= 10) {
            const std::uint16_t n = u16(g, 0);
            contorni = std::max(contorni, n);
            // The last contour's end index plus one is the point count: with ends 3 and 6 the
            // glyph has 7 points.
            punti = std::max<std::uint16_t>(punti, u16(g, 10 + 2 * (n - 1)) + 1);
        }
        glyf.append(g);
        // Keeps each glyph's start on a four-byte boundary; the padding falls inside the glyph's
        // own loca range.
        while (glyf.size() % 4)
            glyf.append('\0');
        metti16(hmtx, avanzamento(glifo));
        if (m_hmtx.isEmpty()) {
            metti16(hmtx, g.size() >= 10 ? u16(g, 2) : 0); // the outline's left edge
            continue;
        }
        const int k = std::min<int>(static_cast<int>(glifo), m_metricheLunghe - 1);
        const qsizetype lsb = 4 * qsizetype(m_metricheLunghe) + 2 * (qsizetype(glifo) - k);
        metti16(hmtx,
                glifo < static_cast<std::uint32_t>(m_metricheLunghe) ? u16(m_hmtx, 4 * k + 2)
                                                                     : u16(m_hmtx, lsb));
    }
    metti32(loca, static_cast<std::uint32_t>(glyf.size()));

    QByteArray head = m_head, hhea = m_hhea;
    if (head.isEmpty()) {
        metti32(head, 0x00010000);
        metti32(head, 0x00010000);
        metti32(head, 0);
        metti32(head, 0x5F0F3CF5);
        metti16(head, 0x000B);
        metti16(head, static_cast<std::uint32_t>(m_unitaEm));
        head.append(QByteArray(16, '\0')); // dates
        for (const std::int16_t v : m_riquadro)
            metti16(head, static_cast<std::uint16_t>(v));
        for (const std::uint32_t v : {0u, 8u, 2u, 1u, 0u})
            metti16(head, v);
        metti32(hhea, 0x00010000);
        for (const int v :
             {m_ascesa, m_discesa, 0, m_unitaEm, 0, 0, m_unitaEm, 1, 0, 0, 0, 0, 0, 0, 0, 0})
            metti16(hhea, static_cast<std::uint16_t>(v));
    }
    // The head checksum and the whole-file sum are defined with this field at zero, so a value
    // copied from the source face has to be cleared first.
    head.replace(8, 4, QByteArray(4, '\0')); // checkSumAdjustment, set below
    // The loca written above holds 32-bit offsets whatever the source face used, and hmtx has a
    // full record for every glyph, so both headers must say so.
    scrivi16(head, 50, 1);                   // long offsets
    scrivi16(hhea, 34, static_cast<std::uint32_t>(m_posti.size()));
    QByteArray maxp;
    if (!m_glyf.isEmpty()) {
        maxp = m_faccia.fontTable("maxp");
    } else {
        metti32(maxp, 0x00010000);
        metti16(maxp, 0);
        for (const std::uint16_t v : {punti, contorni})
            metti16(maxp, v);
        for (int k = 0; k < 4; ++k)
            metti16(maxp, 0);
        metti16(maxp, 2); // zones
        for (int k = 0; k < 8; ++k)
            metti16(maxp, 0);
    }
    scrivi16(maxp, 4, static_cast<std::uint32_t>(m_posti.size()));

    std::vector<std::pair<QByteArray, QByteArray>> tabelle
        = {{"glyf", glyf}, {"head", head}, {"hhea", hhea},
           {"hmtx", hmtx}, {"loca", loca}, {"maxp", maxp}};
    // Copied glyphs keep their instructions, which rely on these tables; glyphs made from outlines
    // have none and need none of them.
    if (!m_glyf.isEmpty())
        for (const char *tag : {"cvt ", "fpgm", "prep"})
            if (QByteArray t = m_faccia.fontTable(tag); !t.isEmpty())
                tabelle.emplace_back(tag, t);
    // The directory must list its tags in ascending byte order, since readers may search it by
    // halves.
    std::sort(tabelle.begin(), tabelle.end());

    const auto n = static_cast<std::uint16_t>(tabelle.size());
    std::uint16_t potenza = 1, esponente = 0;
    // Finds the largest power of two not above n for the directory's search fields: 6 tables give
    // 4 and 2, written as 64, 2 and 32.
    while (2 * potenza <= n) {
        potenza *= 2;
        ++esponente;
    }
    QByteArray font;
    metti32(font, 0x00010000);
    metti16(font, n);
    metti16(font, 16u * potenza);
    metti16(font, esponente);
    metti16(font, 16u * (n - potenza));
    // Table data starts after the 12-byte header and 16 bytes per entry, at 108 for 6 tables.
    // Sizes are recorded unpadded while positions advance by the padded size, matching the padding
    // added below.
    std::uint32_t posizione = 12 + 16u * n;
    for (const auto &[tag, dati] : tabelle) {
        font.append(tag);
        metti32(font, sommaControllo(dati));
        metti32(font, posizione);
        metti32(font, static_cast<std::uint32_t>(dati.size()));
        posizione += (static_cast<std::uint32_t>(dati.size()) + 3) & ~3u;
    }
    qsizetype inizioHead = 0;
    for (const auto &[tag, dati] : tabelle) {
        if (tag == "head")
            inizioHead = font.size();
        font.append(dati);
        while (font.size() % 4)
            font.append('\0');
    }
    // Makes the whole file add up to 0xB1B0AFBA. It can only be computed once everything else is
    // in place, and goes into head at byte 8 in two halves.
    const std::uint32_t aggiusta = 0xB1B0AFBAu - sommaControllo(font);
    scrivi16(font, inizioHead + 8, aggiusta >> 16);
    scrivi16(font, inizioHead + 10, aggiusta & 0xffff);
    return font;
}

// Writes one width per code from 0 without gaps, unused codes as 0, so the position in the list is
// the code: widths 500, none and 600.098 give [0[500 0 600.098]].
QByteArray FacciaPdf::larghezze() const
{
    QByteArray w = "[0[";
    char numero[32];
    for (std::size_t k = 0; k < m_posti.size(); ++k) {
        const double v = m_posti[k] < 0 ? 0 : larghezza(static_cast<std::uint16_t>(m_posti[k]));
        const int n = std::abs(v - std::round(v)) < 1e-6
            ? std::snprintf(numero, sizeof numero, "%s%ld", k ? " " : "", std::lround(v))
            : std::snprintf(numero, sizeof numero, "%s%.3f", k ? " " : "", v);
        w.append(numero, n);
    }
    w.append("]]");
    return w;
}

void FacciaPdf::leggiMappa()
{
    m_mappaLetta = true;
    // The lowest character of each glyph, from the Unicode subtables of formats 4 and 12.
    const QByteArray cmap = m_faccia.fontTable("cmap");
    const std::uint16_t conta = u16(cmap, 2);
    for (std::uint16_t k = 0; k < conta; ++k) {
        const qsizetype r = 4 + 8 * qsizetype(k);
        const std::uint16_t piattaforma = u16(cmap, r), codifica = u16(cmap, r + 2);
        // Only Unicode subtables are read: platform 0, or platform 3 with encoding 1 (16-bit
        // characters) or 10 (the full range).
        if (!(piattaforma == 0 || (piattaforma == 3 && (codifica == 1 || codifica == 10))))
            continue;
        const qsizetype t = u32(cmap, r + 4);
        const auto segna = [&](char32_t c, std::uint32_t g) {
            if (g == 0)
                return;
            // Several characters may share a glyph, and several subtables may repeat it; the
            // lowest character wins whatever the order.
            const auto [v, nuova] = m_inversa.try_emplace(g, c);
            if (!nuova && c < v->second)
                v->second = c;
        };
        if (u16(cmap, t) == 4) {
            const int segmenti = u16(cmap, t + 6) / 2;
            const qsizetype fini = t + 14, inizi = fini + 2 * segmenti + 2,
                            delta = inizi + 2 * segmenti, scarti = delta + 2 * segmenti;
            for (int s = 0; s < segmenti; ++s) {
                const std::uint16_t fine = u16(cmap, fini + 2 * s),
                                    inizio = u16(cmap, inizi + 2 * s);
                const std::uint16_t d = u16(cmap, delta + 2 * s),
                                    scarto = u16(cmap, scarti + 2 * s);
                for (std::uint32_t c = inizio; c <= fine && c != 0xffff; ++c) {
                    std::uint32_t g = 0;
                    if (scarto == 0) {
                        // The delta is added modulo 65536, so it can act as a negative number:
                        // character 65 with delta 0xFFE4 gives glyph 37.
                        g = (c + d) & 0xffff;
                    } else {
                        // The range offset counts from its own position in the table, not from the
                        // start of the subtable. A 0 found there means no glyph and must not have
                        // the delta added.
                        g = u16(cmap, scarti + 2 * s + scarto + 2 * qsizetype(c - inizio));
                        if (g)
                            g = (g + d) & 0xffff;
                    }
                    segna(c, g);
                }
            }
        } else if (u16(cmap, t) == 12) {
            const std::uint32_t gruppi = u32(cmap, t + 12);
            // The limits on groups and on characters per group keep a damaged table from running
            // the loops for billions of steps.
            for (std::uint32_t j = 0; j < gruppi && j < 0x10000; ++j) {
                const qsizetype gr = t + 16 + 12 * qsizetype(j);
                const std::uint32_t da = u32(cmap, gr), a = u32(cmap, gr + 4),
                                    g = u32(cmap, gr + 8);
                for (std::uint32_t c = da; c <= a && c - da < 0x10000; ++c)
                    segna(c, g + (c - da));
            }
        }
    }
}

// Lets a reader turn codes back into text. A glyph's recorded character comes first, then the one
// found in the face's cmap; a glyph with neither is left out.
QByteArray FacciaPdf::mappaUnicode() const
{
    // The cmap is read at most once, and only if some glyph lacks a character. That fills a cache
    // from a const method, so concurrent calls on one face need a lock.
    auto &io = const_cast<FacciaPdf &>(*this);
    QByteArray voci;
    int inBlocco = 0;
    QByteArray blocco;
    const auto chiudiBlocco = [&]() {
        if (inBlocco)
            voci += QByteArray::number(inBlocco) + " beginbfchar\n" + blocco + "endbfchar\n";
        inBlocco = 0;
        blocco.clear();
    };
    for (std::uint16_t k = 1; k < m_usati.size(); ++k) {
        char32_t c = m_caratteri[k];
        if (!c) {
            if (!m_mappaLetta)
                io.leggiMappa();
            const auto trovato = m_inversa.find(m_usati[k]);
            if (trovato == m_inversa.end())
                continue;
            c = trovato->second;
        }
        char riga[40];
        int n = 0;
        // The code's digits must match the codespace declared at the end: two for one-byte codes,
        // four otherwise.
        const char *codice = m_unByte ? "<%02X>" : "<%04X>";
        n = std::snprintf(riga, sizeof riga, codice, m_codici[k]);
        if (c < 0x10000) {
            n += std::snprintf(riga + n, sizeof riga - n, " <%04X>\n", static_cast<unsigned>(c));
        } else {
            // Characters beyond 16 bits are written as a UTF-16 surrogate pair: 0x1F600 leaves
            // 0xF600, which gives D83D and DE00.
            const unsigned v = static_cast<unsigned>(c) - 0x10000;
            n += std::snprintf(riga + n, sizeof riga - n, " <%04X%04X>\n", 0xD800 + (v >> 10),
                               0xDC00 + (v & 0x3ff));
        }
        blocco.append(riga, n);
        // A bfchar block may hold at most 100 entries and states its count first, so entries are
        // gathered before they are written: 250 entries make blocks of 100, 100 and 50.
        if (++inBlocco == 100)
            chiudiBlocco();
    }
    chiudiBlocco();
    return "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
           "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
           "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
           "1 begincodespacerange\n"
        + QByteArray(m_unByte ? "<00> <FF>" : "<0000> <FFFF>") + "\nendcodespacerange\n" + voci
        + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

} // namespace vorteno
