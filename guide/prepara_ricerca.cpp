// SPDX-License-Identifier: GPL-3.0-or-later
// Run by the build: each page's text as the search compares it (plain, folded), written to a
// file that the guide carries, so that the first search lays out no page.
//   prepara_ricerca CARTELLA PAGINA.html...
// writes CARTELLA/PAGINA.txt for each; a page that no section shows gets an empty file.
#include "Sezioni.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "Uso: prepara_ricerca CARTELLA PAGINA.html...\n");
        return 2;
    }
    // No screen is needed: the pages are read, never shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argcQt = 1;
    QGuiApplication app(argcQt, argv);
    const QString cartella = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(cartella);
    for (int i = 2; i < argc; ++i) {
        const QString pagina = QString::fromLocal8Bit(argv[i]);
        QString testo;
        for (const vorteno::guida::Sezione &sezione : vorteno::guida::sezioni()) {
            if (sezione.pagina && pagina == QString::fromUtf8(sezione.pagina))
                testo = vorteno::guida::piega(vorteno::guida::testoSezione(sezione));
        }
        QFile file(cartella + u'/' + pagina.chopped(5) + QStringLiteral(".txt"));
        if (!file.open(QIODevice::WriteOnly) || file.write(testo.toUtf8()) < 0) {
            std::fprintf(stderr, "prepara_ricerca: %s non si scrive\n",
                         qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
