// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sezioni.h"

#include "Informazioni.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTextDocument>

#include <array>

namespace vorteno::guida {

namespace {

// A new page: its HTML file in pagine/ and a row here, where it belongs in the list.
constexpr std::array kSezioni = {
    Sezione {"inizio", "Fare una scheda", "inizio.html"},
    Sezione {"scheda", "Vedere e stampare la scheda", "scheda.html"},
    Sezione {"classe", "Schede per la classe e codici", "classe.html"},
    Sezione {"classe-settimana", "La classe, la settimana e la stampante", "classe-settimana.html"},
    Sezione {"tabelline", "Tabelline senza ripetizioni", "tabelline.html"},
    Sezione {"colonna", "Moltiplicazioni in colonna", "colonna.html"},
    Sezione {"decimali", "Per 10, 100, 1000 e numeri decimali", "decimali.html"},
    Sezione {"alta-leggibilita", "Schede ad alta leggibilità", "alta-leggibilita.html"},
    Sezione {"ripasso", "Ripasso mirato", "ripasso.html"},
    Sezione {"riga-di-comando", "Dalla riga di comando", "riga-di-comando.html"},
    Sezione {"problemi", "Problemi di stampa e messaggi", "problemi.html"},
    Sezione {"nessun-dato", "Il programma non conserva nulla", "nessun-dato.html"},
    Sezione {"informazioni", "Informazioni", nullptr},
};

constexpr const char *kCartellaPagine = ":/guida/pagine/";
constexpr const char *kCartellaRicerca = ":/guida/ricerca/";
// Where a page lists the sections' names, always as the table has them.
constexpr const char *kSegnoNomi = "@SEZIONI@";

} // namespace

// The table lasts for the whole run, so pointers to its entries stay valid: a row number can be
// had by subtracting data(), and the caches below use the addresses as keys.
std::span<const Sezione> sezioni()
{
    return kSezioni;
}

// The match is exact, capitals included; nullptr when no section has that name.
const Sezione *trovaSezione(QStringView nome)
{
    for (const Sezione &sezione : kSezioni) {
        if (nome == QLatin1StringView(sezione.nome))
            return &sezione;
    }
    return nullptr;
}

QString htmlSezione(const Sezione &sezione)
{
    // A section without a page file is the one written by code.
    if (!sezione.pagina)
        return htmlInformazioni();
    QFile file(QString::fromUtf8(kCartellaPagine) + QString::fromUtf8(sezione.pagina));
    // A page that cannot be read gives an empty string, which callers cannot tell from an empty
    // page.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList nomi;
    for (const Sezione &s : kSezioni)
        nomi << QStringLiteral("<code>%1</code>").arg(QString::fromUtf8(s.nome));
    return QString::fromUtf8(file.readAll())
        .replace(QString::fromUtf8(kSegnoNomi), nomi.join(QStringLiteral(", ")));
}

// The cache goes by the entry's address, not its name: pass an entry of sezioni(), not a copy,
// whose address could later belong to something else. The cache has no lock, so calls must not
// overlap between threads.
QString testoSezione(const Sezione &sezione)
{
    // The pages do not change during a run: each is laid out once.
    static QHash<const Sezione *, QString> testi;
    auto trovato = testi.constFind(&sezione);
    if (trovato == testi.constEnd()) {
        QTextDocument documento;
        documento.setHtml(htmlSezione(sezione));
        trovato = testi.insert(&sezione, documento.toPlainText());
    }
    return *trovato;
}

// Brings text to the form searches compare: no accents, lower case, single spaces between words
// and none at the ends. "  Perché   NO " becomes "perche no". Page text and searched words must
// both go through the same folding to match.
QString piega(QStringView testo)
{
    // Decomposition splits "é" into "e" and a combining accent, which the loop then drops as a
    // non-spacing mark.
    const QString scomposto = testo.toString().normalized(QString::NormalizationForm_D);
    QString piegato;
    piegato.reserve(scomposto.size());
    bool spazio = false;
    for (const QChar c : scomposto) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c.isSpace()) {
            // A blank is only remembered here and written before the next visible character: a run
            // of them gives one space, and those at the start or the end give none.
            spazio = !piegato.isEmpty();
            continue;
        }
        if (spazio)
            piegato += u' ';
        spazio = false;
        piegato += c.toLower();
    }
    return piegato;
}

// The reference points into the cache, and a call for another section may insert and move the
// entries: use it at once or copy it.
const QString &testoRicerca(const Sezione &sezione)
{
    static QHash<const Sezione *, QString> piegati;
    auto trovato = piegati.constFind(&sezione);
    if (trovato == piegati.constEnd()) {
        // Folded by the build where it could run the guide's code (not in a cross build).
        QString testo;
        QFile file;
        if (sezione.pagina) {
            const QString pagina = QString::fromUtf8(sezione.pagina);
            // chopped(5) takes off ".html", so "inizio.html" is looked up as
            // ":/guida/ricerca/inizio.txt".
            file.setFileName(QString::fromUtf8(kCartellaRicerca) + pagina.chopped(5)
                             + QStringLiteral(".txt"));
        }
        // The name stays empty for the section without a page file, which is therefore folded
        // here, as is a page whose text file does not open. Text read from a file is used as it
        // stands, so it must already have the form piega() gives.
        if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
            testo = piega(testoSezione(sezione));
        else
            testo = QString::fromUtf8(file.readAll());
        trovato = piegati.insert(&sezione, testo);
    }
    return *trovato;
}

bool contiene(const Sezione &sezione, QStringView ricerca)
{
    // A blank search folds to nothing and matches every section, so clearing the field brings the
    // whole list back. Otherwise the words must stand together in that order, though parts of
    // words count: "colon" finds "colonna".
    const QString parola = piega(ricerca);
    return parola.isEmpty() || testoRicerca(sezione).contains(parola);
}

} // namespace vorteno::guida
