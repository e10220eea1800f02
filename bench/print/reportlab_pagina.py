#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws and saves the program's page lines with ReportLab, for comparison with the program.

    reportlab_pagina.py LINES_FILE RUNS FONT_FILE PDF_FILE

LINES_FILE holds one line per text: x and y in twips from the top-left of the printable area,
the size in points and the text, tab-separated. FONT_FILE is the TrueType face the program drew
the same page with; it is embedded, as the program embeds it. Each run goes from the creation of
the canvas to the saved file. Prints the median time; asserts nothing.
"""
import os
import statistics
import sys
import time

from reportlab.lib.pagesizes import A4
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

MARGINE_SINISTRO, MARGINE_ALTO = 18.0, 36.0  # points, as the generic PDF queue


def leggi(percorso):
    righe = []
    with open(percorso, encoding="utf-8") as f:
        for riga in f:
            x, y, punti, testo = riga.rstrip("\n").split("\t", 3)
            righe.append((float(x), float(y), float(punti), testo))
    return righe


def pagina(righe, font, uscita):
    t0 = time.perf_counter()
    c = canvas.Canvas(uscita, pagesize=A4)
    _, altezza = A4
    for x, y, punti, testo in righe:
        c.setFont(font, punti)
        ascesa = pdfmetrics.getAscent(font, punti)
        c.drawString(MARGINE_SINISTRO + x / 20, altezza - MARGINE_ALTO - y / 20 - ascesa, testo)
    c.showPage()
    c.save()
    return (time.perf_counter() - t0) * 1000


def main():
    righe = leggi(sys.argv[1])
    volte = int(sys.argv[2])
    file_font, uscita = sys.argv[3], sys.argv[4]
    pdfmetrics.registerFont(TTFont("Pagina", file_font))  # once per process, as the program
    nome = os.path.basename(file_font)
    pagina(righe, "Pagina", uscita)  # warm-up
    tempi = [pagina(righe, "Pagina", uscita) for _ in range(volte)]
    print(f"  {'ReportLab: page, creation to saved file, ' + nome:<50} "
          f"median {statistics.median(tempi):7.3f} ms   min {min(tempi):7.3f} ms")
    print(f"  {'ReportLab: PDF size':<50} {os.path.getsize(uscita)} bytes")


if __name__ == "__main__":
    main()
