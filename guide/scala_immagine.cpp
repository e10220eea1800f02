// SPDX-License-Identifier: GPL-3.0-or-later
// Run by the build: a picture of the guide scaled to the width a page shows it at, the same
// way the guide's text view scales one at run time, so that it is not done at every start.
//   scala_immagine ORIGINALE LARGHEZZA RISULTATO
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "Uso: scala_immagine ORIGINALE LARGHEZZA RISULTATO\n");
        return 2;
    }
    QImage immagine(QString::fromLocal8Bit(argv[1]));
    const int larghezza = QString::fromLocal8Bit(argv[2]).toInt();
    if (immagine.isNull() || larghezza <= 0) {
        std::fprintf(stderr, "scala_immagine: %s non si legge\n", argv[1]);
        return 1;
    }
    if (larghezza < immagine.width())
        immagine = immagine.scaledToWidth(larghezza, Qt::SmoothTransformation);
    if (!immagine.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "scala_immagine: %s non si scrive\n", argv[3]);
        return 1;
    }
    return 0;
}
