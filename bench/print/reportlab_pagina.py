#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws and saves the same page lines with ReportLab, for comparison with the program's page.

    reportlab_pagina.py LINES_FILE [RUNS]

LINES_FILE holds one line per text: x and y in twips from the top-left of the printable area,
the size in points and the text, tab-separated. Prints the median times; asserts nothing.
"""
import io
import statistics
import sys
import time

from reportlab.lib.pagesizes import A4
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

MARGINE_SINISTRO, MARGINE_ALTO = 18.0, 36.0  # points, as the generic PDF queue
LIBERATION_MONO = "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf"


def leggi(percorso):
    righe = []
    with open(percorso, encoding="utf-8") as f:
        for riga in f:
            x, y, punti, testo = riga.rstrip("\n").split("\t", 3)
            righe.append((float(x), float(y), float(punti), testo))
    return righe


def pagina(righe, font):
    uscita = io.BytesIO()
    c = canvas.Canvas(uscita, pagesize=A4)
    _, altezza = A4
    t0 = time.perf_counter()
    for x, y, punti, testo in righe:
        c.setFont(font, punti)
        ascesa = pdfmetrics.getAscent(font, punti)
        c.drawString(MARGINE_SINISTRO + x / 20, altezza - MARGINE_ALTO - y / 20 - ascesa, testo)
    c.showPage()
    t1 = time.perf_counter()
    c.save()
    t2 = time.perf_counter()
    return (t1 - t0) * 1000, (t2 - t1) * 1000, len(uscita.getvalue())


def main():
    righe = leggi(sys.argv[1])
    volte = int(sys.argv[2]) if len(sys.argv) > 2 else 51
    pdfmetrics.registerFont(TTFont("LiberationMono", LIBERATION_MONO))
    for font, descrizione in (("LiberationMono", "embedded Liberation Mono"),
                              ("Courier", "built-in Courier, not embedded")):
        pagina(righe, font)  # warm-up
        misure = [pagina(righe, font) for _ in range(volte)]
        for i, cosa in ((0, "draw"), (1, "save")):
            valori = [m[i] for m in misure]
            print(f"{'ReportLab: ' + cosa + ', ' + descrizione:<52} median {statistics.median(valori):7.3f} ms"
                  f"   min {min(valori):7.3f} ms")
        totale = [m[0] + m[1] for m in misure]
        print(f"{'ReportLab: draw + save, ' + descrizione:<52} median {statistics.median(totale):7.3f} ms"
              f"   min {min(totale):7.3f} ms")
        print(f"{'ReportLab: PDF size, ' + descrizione:<52} {misure[0][2]} bytes")


if __name__ == "__main__":
    main()
