// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for a class set to PDF: cairo writing the same lines with the same face, embedded
// (cairo makes its own subset), as a whole process.
//   cairo_classe LINES_FILE OUT_PDF [FONT_FILE]
// LINES_FILE holds one line per text: page (from 1), x and y in twips from the page's top-left
// corner, the size in points and the text, tab-separated (bench_classe writes it).
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "uso: %s RIGHE PDF [FONT]\n", argv[0]);
        return 2;
    }
    const char *font
        = argc > 3 ? argv[3] : "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf";
    FT_Library libreria;
    FT_Face faccia;
    if (FT_Init_FreeType(&libreria) || FT_New_Face(libreria, font, 0, &faccia)) {
        std::fprintf(stderr, "%s: font %s non leggibile\n", argv[0], font);
        return 1;
    }
    constexpr double kLarghezza = 595.276, kAltezza = 841.89; // A4, points
    cairo_surface_t *superficie = cairo_pdf_surface_create(argv[2], kLarghezza, kAltezza);
    cairo_t *cr = cairo_create(superficie);
    cairo_font_face_t *cf = cairo_ft_font_face_create_for_ft_face(faccia, 0);
    cairo_set_font_face(cr, cf);
    std::ifstream righe(argv[1]);
    std::string riga;
    int pagina = 1;
    double corpo = 0, ascesa = 0;
    while (std::getline(righe, riga)) {
        std::istringstream campi(riga);
        std::string numero, x, y, punti, testo;
        std::getline(campi, numero, '\t');
        std::getline(campi, x, '\t');
        std::getline(campi, y, '\t');
        std::getline(campi, punti, '\t');
        std::getline(campi, testo);
        if (std::atoi(numero.c_str()) != pagina) {
            cairo_show_page(cr);
            pagina = std::atoi(numero.c_str());
        }
        if (const double p = std::atof(punti.c_str()); p != corpo) {
            corpo = p;
            cairo_set_font_size(cr, corpo);
            cairo_font_extents_t e;
            cairo_font_extents(cr, &e);
            ascesa = e.ascent;
        }
        cairo_move_to(cr, std::atof(x.c_str()) / 20, std::atof(y.c_str()) / 20 + ascesa);
        cairo_show_text(cr, testo.c_str());
    }
    cairo_show_page(cr);
    cairo_destroy(cr);
    cairo_surface_finish(superficie);
    const bool riuscito = cairo_surface_status(superficie) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(superficie);
    cairo_font_face_destroy(cf);
    FT_Done_Face(faccia);
    FT_Done_FreeType(libreria);
    return riuscito ? 0 : 1;
}
