// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QRawFont>

#include <cstdint>
#include <map>
#include <vector>

namespace vorteno {

// One face as a PDF embeds it: the subset of the glyphs the pages use, renumbered from 1 (0
// stays .notdef), as a TrueType program. A TrueType face gives its glyphs as they are, with
// their instructions; a face with cubic outlines has them converted to quadratic ones.
class FacciaPdf
{
public:
    explicit FacciaPdf(const QRawFont &faccia);

    bool valida() const { return m_unitaEm > 0; }
    bool contorniTrueType() const { return !m_glyf.isEmpty(); }

    // The number the pages write for glyph, adding it to the subset; carattere is what it
    // shows (0 when unknown: the face's own character map tells).
    std::uint16_t usa(std::uint32_t glifo, char32_t carattere = 0);

    // Advance of a glyph of the subset (its number) in thousandths of an em, as the PDF's
    // widths give it.
    double larghezza(std::uint16_t numero) const;

    // The PostScript name, without blanks or PDF delimiters.
    QByteArray nomePostScript() const { return m_nome; }
    int unitaEm() const { return m_unitaEm; }
    const std::int16_t *riquadro() const { return m_riquadro; }
    int ascesa() const { return m_ascesa; }
    int discesa() const { return m_discesa; }
    int altezzaMaiuscole() const { return m_maiuscole; }
    bool passoFisso() const { return m_passoFisso; }
    double angoloCorsivo() const { return m_corsivo; }

    // Adds the glyphs that the used ones are made of and gives each used glyph its code; then
    // nothing more may be used. With few enough glyphs a code is one byte, the character's own
    // where it is below 256 (the content reads as its text, and deflates better); else two
    // bytes.
    void completa();
    bool unByte() const { return m_unByte; }
    // The code the content writes for a glyph of the subset, after completa().
    std::uint16_t codice(std::uint16_t numero) const { return m_codici[numero]; }
    // The embedded font program: the subset of the used glyphs (TrueType), the face whole (CFF).
    QByteArray programma() const;
    // The widths array (W) of the used glyphs, and the ToUnicode map's text.
    QByteArray larghezze() const;
    QByteArray mappaUnicode() const;

private:
    std::uint16_t avanzamento(std::uint32_t glifo) const;
    QByteArray datiGlifo(std::uint32_t glifo) const;
    QByteArray glifoDaContorno(std::uint32_t glifo) const;
    void leggiMappa();

    QRawFont m_faccia; // at one em's size in font units
    QByteArray m_head, m_hhea, m_hmtx, m_loca, m_glyf, m_cmap;
    std::vector<double> m_larghezze {0}; // subset number -> width, thousandths of an em
    bool m_unByte = false;
    std::vector<std::uint16_t> m_codici; // subset number -> code, which is the glyph's place
    std::vector<int> m_posti;            // code -> subset number, -1 for an empty place
    int m_unitaEm = 0;
    int m_numeroGlifi = 0;
    int m_metricheLunghe = 0; // hMetrics with their own advance
    bool m_locaLunga = false;
    std::int16_t m_riquadro[4] {};
    int m_ascesa = 0;
    int m_discesa = 0;
    int m_maiuscole = 0;
    bool m_passoFisso = false;
    double m_corsivo = 0;
    QByteArray m_nome;

    std::vector<std::uint32_t> m_usati {0}; // subset number -> glyph of the face
    std::vector<std::uint16_t> m_numeri;    // glyph of the face -> subset number, 0 when unused
    std::vector<char32_t> m_caratteri {0};  // subset number -> character shown
    bool m_mappaLetta = false;
    std::map<std::uint32_t, char32_t> m_inversa; // glyph -> lowest character mapped to it
};

} // namespace vorteno
