// SPDX-License-Identifier: GPL-3.0-or-later
#include "Informazioni.h"

#include "VersioneCups.h"

#include <QFile>
#include <QUrl>

namespace vorteno::guida {

namespace {

// Builds the HTML of the guide's "Informazioni" section in two steps. datiInformazioni() gathers
// the facts from build-time macros, the running libraries and the licence kept in the resources;
// htmlInformazioni() turns such a set of facts into a page and reads nothing else, so it can be
// given made-up facts. Plain text is escaped on its way into the page, and the home page's row
// appears only when sitoVero() accepts the address.
constexpr const char *kFileLicenza = ":/guida/LICENSE";

constexpr const char *kTitolo = "Informazioni";
constexpr const char *kDescrizione
    = "Schede di esercizi di moltiplicazione per la scuola primaria, stampate sulla stampante "
      "predefinita o salvate in PDF.";
constexpr const char *kVoceVersione = "Versione di Vorteno.1";
constexpr const char *kVoceSito = "Sito del programma";
constexpr const char *kVoceQt = "Versione di Qt in uso";
constexpr const char *kQtCompilato = " (il programma è stato compilato con Qt %1)";
constexpr const char *kVoceCups = "Libreria di stampa (libcups) in uso";
constexpr const char *kCupsSenzaVersione = "installata (non indica la sua versione)";
#if defined(Q_OS_WIN)
constexpr const char *kCupsAssente
    = "non usata: su Windows il programma stampa con la stampante predefinita di Windows";
#else
constexpr const char *kCupsAssente
    = "non installata: il programma non può stampare, ma può salvare le schede in PDF "
      "(pacchetto libcups2)";
#endif
constexpr const char *kTitoloLicenza = "Licenza";
constexpr const char *kLicenza
    = "Vorteno.1 è software libero: si può ridistribuire e modificare secondo i termini della "
      "GNU General Public License pubblicata dalla Free Software Foundation, versione 3 o (a "
      "scelta) qualsiasi versione successiva (GPL-3.0-or-later). È distribuito nella speranza "
      "che sia utile, ma SENZA ALCUNA GARANZIA, nemmeno quella implicita di COMMERCIABILITÀ o "
      "di IDONEITÀ A UN PARTICOLARE SCOPO. Il testo completo della licenza, in inglese, segue "
      "qui sotto.";

QString utf8(const char *testo)
{
    return QString::fromUtf8(testo);
}

// Escapes the label only: valore goes in as HTML, so that the home page's row can hold a link.
// Callers escape plain text before passing it.
QString riga(const char *voce, const QString &valore)
{
    return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
        .arg(utf8(voce).toHtmlEscaped(), valore);
}

// A home page to show: a web address whose host is not under ".invalid", the name kept for
// addresses that lead nowhere (a build given no home of its own has one).
bool sitoVero(const QString &sito)
{
    const QUrl indirizzo(sito, QUrl::StrictMode);
    const QString host = indirizzo.host().toLower();
    return indirizzo.isValid() && (indirizzo.scheme() == u"https" || indirizzo.scheme() == u"http")
        && !host.isEmpty() && host != u"invalid" && !host.endsWith(u".invalid");
}

} // namespace

DatiInformazioni datiInformazioni()
{
    DatiInformazioni dati;
    dati.versione = QStringLiteral(VORTENO_VERSIONE);
    dati.sito = QStringLiteral(VORTENO_SITO);
    // qVersion() asks the library loaded at run time, while QT_VERSION_STR is fixed when this file
    // is compiled: the two can differ.
    dati.qtInUso = QString::fromLatin1(qVersion());
    dati.qtCompilato = QStringLiteral(QT_VERSION_STR);
    dati.cups = versioneCups();
    QFile licenza(utf8(kFileLicenza));
    // When the resource cannot be opened the text stays empty, and the page ends with an empty
    // licence block.
    if (licenza.open(QIODevice::ReadOnly))
        dati.licenza = QString::fromUtf8(licenza.readAll());
    return dati;
}

QString htmlInformazioni(const DatiInformazioni &dati)
{
    QString qt = dati.qtInUso.toHtmlEscaped();
    // Running on 6.6.1 but built with 6.5.0, the row reads "6.6.1 (il programma è stato compilato
    // con Qt 6.5.0)"; with equal versions, just the number.
    if (dati.qtCompilato != dati.qtInUso)
        qt += utf8(kQtCompilato).arg(dati.qtCompilato.toHtmlEscaped());
    // Three cases: no value keeps the "absent" text, an empty string means installed without a
    // known version, anything else is the version itself. It is escaped once, when the row is
    // added.
    QString cups = utf8(kCupsAssente);
    if (dati.cups)
        cups = dati.cups->isEmpty() ? utf8(kCupsSenzaVersione) : *dati.cups;

    QString html = QStringLiteral("<h1>%1</h1><p>%2</p><table cellpadding=\"4\">")
                       .arg(utf8(kTitolo), utf8(kDescrizione).toHtmlEscaped());
    html += riga(kVoceVersione, dati.versione.toHtmlEscaped());
    if (sitoVero(dati.sito)) {
        const QString sito = dati.sito.toHtmlEscaped();
        html += riga(kVoceSito, QStringLiteral("<a href=\"%1\">%1</a>").arg(sito));
    }
    html += riga(kVoceQt, qt);
    html += riga(kVoceCups, cups.toHtmlEscaped());
    // One arg() call fills all three places in a single pass, so a "%1" inside the licence would
    // stay as it is. The pre element keeps the licence's line breaks.
    html += QStringLiteral("</table><h2>%1</h2><p>%2</p><pre>%3</pre>")
                .arg(utf8(kTitoloLicenza), utf8(kLicenza).toHtmlEscaped(),
                     dati.licenza.toHtmlEscaped());
    return html;
}

QString htmlInformazioni()
{
    return htmlInformazioni(datiInformazioni());
}

} // namespace vorteno::guida
