#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the pages of a class set with ReportLab, as a whole process, for comparison with
vorteno-classe writing its own.

    reportlab_classe.py LINES_FILE OUT_PDF

LINES_FILE holds one line per text: page (from 1), x and y in twips from the page's top-left
corner, the size in points and the text, tab-separated (bench_classe writes it). Liberation Mono
is embedded, the face the program draws with under the benchmark's font configuration.
"""
import sys

from reportlab.lib.pagesizes import A4
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

LIBERATION_MONO = "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf"
FONT = "LiberationMono"


def main():
    pdfmetrics.registerFont(TTFont(FONT, LIBERATION_MONO))
    _, altezza = A4
    c = canvas.Canvas(sys.argv[2], pagesize=A4)
    pagina = 1
    with open(sys.argv[1], encoding="utf-8") as f:
        for riga in f:
            numero, x, y, punti, testo = riga.rstrip("\n").split("\t", 4)
            if int(numero) != pagina:
                c.showPage()
                pagina = int(numero)
            punti = float(punti)
            c.setFont(FONT, punti)
            ascesa = pdfmetrics.getAscent(FONT, punti)
            c.drawString(float(x) / 20, altezza - float(y) / 20 - ascesa, testo)
    c.showPage()
    c.save()


if __name__ == "__main__":
    main()
