#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""pagina.py PDF: a pupils' sheet of level 1, 12 x 10, as the Windows build printed it.

Every line (name line, instruction, 120 items, three footer lines) must start at its place in
twips from the corner of the printable area, within two twips, in its type size, and no word may
lie elsewhere. The fixed texts must read as printed. Positions come from
pdftotext -bbox; the printable area is the queue's (its PPD: 18 pt left, 36 pt top)."""

import re
import subprocess
import sys

MARGINE_SINISTRO = 18.0  # points
MARGINE_ALTO = 36.0
TWIP_PER_PUNTO = 20.0
TOLLERANZA = 2.0 / TWIP_PER_PUNTO
PASSO_COURIER = 0.6  # advance of a Courier-metric character, in ems
# Where Windows puts a line's top above its baseline for Courier New and its metric clones: the
# font's Windows ascent (usWinAscent 1705 of 2048 units).
ASCESA_WINDOWS = 1705 / 2048
COLONNE = (1000, 3500, 6000, 8500)
BANDE = (2000, 6500, 11000)


def metriche(pdf):
    """Ascent and descent (thousandths of an em) of the page's one font, as the PDF declares
    them: pdftotext puts a word's box between them."""
    dati = open(pdf, "rb").read()
    descrittori = re.findall(rb"/Ascent (-?\d+)[^>]*?/Descent (-?\d+)", dati)
    if len(set(descrittori)) != 1:
        raise SystemExit(f"# expected one font descriptor, found {descrittori}")
    return tuple(int(v) for v in descrittori[0])


def parole(pdf):
    """(x, top, points, text) of every word: the top of its line as Windows places it, its
    ascent above the baseline, and the type size, from the box pdftotext gives."""
    ascesa, discesa = metriche(pdf)
    html = subprocess.run(["pdftotext", "-bbox", pdf, "-"], check=True,
                          capture_output=True, text=True).stdout
    pagine = html.count("<page ")
    trovate = []
    for m in re.finditer(r'<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" '
                         r'yMax="([-\d.]+)">([^<]*)</word>', html):
        testo = (m.group(5).replace("&lt;", "<").replace("&gt;", ">")
                 .replace("&quot;", '"').replace("&amp;", "&"))
        y_min, y_max = float(m.group(2)), float(m.group(4))
        punti = (y_max - y_min) * 1000 / (ascesa - discesa)
        linea = y_min + (ascesa / 1000 - ASCESA_WINDOWS) * punti
        trovate.append((float(m.group(1)), linea, punti, testo))
    return pagine, trovate


def righe_attese():
    # (x, y, points, text or None where the sheet's own draw decides it)
    r = [(1000, 1000, 14, "Cognome e nome:"), (1000, 1500, 12, None)]
    for i in range(12):
        for j in range(10):
            r.append((COLONNE[i % 4], BANDE[i // 4] + 400 * j, 12, None))
    r += [(1000, 15100, 8, None),
          (1000, 15300, 8, "Scheda per alunni stampata con Vorteno.1"),
          (1000, 15500, 8, "Livello di difficoltà Numeri da 1 a 30")]
    return r


def main():
    pagine, parole_lette = parole(sys.argv[1])
    errori = []
    if pagine != 1:
        errori.append(f"{pagine} pages, not one")
    attese = righe_attese()
    righe = {i: [] for i in range(len(attese))}
    # Each word belongs to the line that starts nearest to its left at its height.
    for p in parole_lette:
        candidate = [(MARGINE_SINISTRO + x / TWIP_PER_PUNTO, i)
                     for i, (x, y, _, _) in enumerate(attese)
                     if abs(p[1] - (MARGINE_ALTO + y / TWIP_PER_PUNTO)) <= TOLLERANZA
                     and MARGINE_SINISTRO + x / TWIP_PER_PUNTO <= p[0] + TOLLERANZA]
        if not candidate:
            errori.append(f'unexpected word "{p[3]}" at ({p[0]:.2f}, {p[1]:.2f}) pt')
            continue
        righe[max(candidate)[1]].append(p)
    for i, (x, y, punti, testo) in enumerate(attese):
        riga = sorted(righe[i])
        if not riga:
            errori.append(f"no line at ({x}, {y}) twips")
            continue
        # The line starts at its place: its first word after the blanks the text begins with.
        px = MARGINE_SINISTRO + x / TWIP_PER_PUNTO
        passo = PASSO_COURIER * punti
        colonna = (riga[0][0] - px) / passo
        if round(colonna) > 2 or abs(colonna - round(colonna)) * passo > TOLLERANZA:
            errori.append(f'line at ({x}, {y}) starts at x {riga[0][0]:.2f} pt, not on its place '
                          f"{px:.2f} pt (or a blank or two after)")
        for p in riga:
            if abs(p[2] - punti) > 0.05 * punti:
                errori.append(f'"{p[3]}" in {p[2]:.1f} points, not {punti}')
        letta = " ".join(p[3] for p in riga)
        if testo is not None and letta != testo:
            errori.append(f'line at ({x}, {y}) reads "{letta}", not "{testo}"')
    for e in errori:
        print("#", e, file=sys.stderr)
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main())
