#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Wall time of whole processes, run in turn so that both see the same load.

    misura_processi.py RUNS NAME=COMMAND... ; each COMMAND is split on blanks.

Prints the median and the minimum of each, and the ratio of each one's median to every later
one's.
"""
import statistics
import subprocess
import sys
import time


def main():
    volte = int(sys.argv[1])
    comandi = [a.split("=", 1) for a in sys.argv[2:]]
    tempi = {nome: [] for nome, _ in comandi}
    for nome, comando in comandi:  # warm the page cache once
        subprocess.run(comando.split(), check=True, stdout=subprocess.DEVNULL)
    for _ in range(volte):
        for nome, comando in comandi:
            t0 = time.perf_counter()
            subprocess.run(comando.split(), check=True, stdout=subprocess.DEVNULL)
            tempi[nome].append((time.perf_counter() - t0) * 1000)
    mediane = {nome: statistics.median(tempi[nome]) for nome, _ in comandi}
    for nome, _ in comandi:
        print(f"{'process: ' + nome:<56} median {mediane[nome]:8.1f} ms   min {min(tempi[nome]):8.1f} ms")
    for i, (primo, _) in enumerate(comandi):
        for nome, _ in comandi[i + 1:]:
            print(f"{'ratio ' + primo + ' / ' + nome:<56} {mediane[primo] / mediane[nome]:.2f}")


if __name__ == "__main__":
    main()
