// SPDX-License-Identifier: GPL-3.0-or-later
#include "LetturaPdf.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTransform>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vorteno::prova {

namespace {

// The output of a program, or nothing when it did not run to a good end.
std::optional<QByteArray> uscita(const QString &programma, const QStringList &argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    // A program that cannot start, is still running after 30 seconds, crashes or returns a
    // non-zero code gives nullopt, which the readers below turn into a null image or an empty
    // list.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    // Standard error is a channel of its own, so a tool's warnings do not mix with the data parsed
    // from here.
    return p.readAllStandardOutput();
}

// The page range in the form poppler's tools share; both ends count from 1 and are included.
QStringList pagine(int da, int a)
{
    return {QStringLiteral("-f"), QString::number(da), QStringLiteral("-l"), QString::number(a)};
}

// A property of an SVG style attribute ("stroke-width:20;stroke:rgb(…)").
QString proprieta(const QString &stile, QStringView nome)
{
    for (const QString &voce : stile.split(u';')) {
        const qsizetype duePunti = voce.indexOf(u':');
        // The whole name must match, so asking for "stroke" does not pick up "stroke-width"; an
        // entry without a colon, or with nothing before it, is skipped.
        if (duePunti > 0 && QStringView(voce).left(duePunti).trimmed() == nome)
            return voce.mid(duePunti + 1).trimmed();
    }
    return {};
}

} // namespace

QImage immaginePdf(const QString &pdf, int pagina, int dpi)
{
    // With no output name after the PDF, pdftoppm writes the image to standard output, where
    // uscita collects it.
    const auto png = uscita(QStringLiteral("pdftoppm"),
                            pagine(pagina, pagina)
                                + QStringList {QStringLiteral("-png"), QStringLiteral("-gray"),
                                               QStringLiteral("-r"), QString::number(dpi), pdf});
    QImage immagine;
    if (png)
        immagine.loadFromData(*png, "PNG");
    // One byte per pixel is what inchiostroParola counts on when it reads rows directly. A null
    // image stays null through the conversion, so a failure still shows.
    return immagine.convertToFormat(QImage::Format_Grayscale8);
}

std::optional<std::pair<double, double>>
inchiostroParola(const QImage &pagina, int dpi, const ParolaPdf &parola, double margine, int soglia)
{
    // A point is 1/72 inch: at 144 dpi the scale is 2, and a word starting at 10.3 points is
    // searched from column 20. The box is rounded outwards, then held within the image.
    const double scala = dpi / 72.0;
    const int x1 = std::max(0, static_cast<int>(std::floor(parola.x * scala)));
    const int x2 = std::min(pagina.width() - 1, static_cast<int>(std::ceil(parola.xMax * scala)));
    const int y1 = std::max(0, static_cast<int>(std::floor((parola.y - margine) * scala)));
    const int y2 = std::min(pagina.height() - 1,
                            static_cast<int>(std::ceil((parola.yMax + margine) * scala)));
    // A row counts as dark with a single pixel strictly below soglia; column x2 belongs to the
    // box, hence the + 1.
    const auto scura = [&](int y) {
        const uchar *riga = pagina.constScanLine(y);
        return std::any_of(riga + x1, riga + x2 + 1, [soglia](uchar g) { return g < soglia; });
    };
    const int mezzo = static_cast<int>((parola.y + parola.yMax) / 2 * scala);
    int seme = -1;
    // Looks for the dark row nearest the middle, going outwards: with mezzo 50 it tries 50, 49,
    // 51, 48, 52 and so on, the upper row winning a tie. Letting d reach the full height covers
    // the box even when the middle is near one of its ends.
    for (int d = 0; seme < 0 && d <= y2 - y1; ++d)
        for (const int y : {mezzo - d, mezzo + d})
            if (seme < 0 && y >= y1 && y <= y2 && scura(y))
                seme = y;
    if (seme < 0)
        return std::nullopt;
    // Grows the run from the seed until a light row or the edge of the widened box. The bounds are
    // tested before scura, which reads its row unchecked.
    int primo = seme, ultimo = seme;
    while (primo > y1 && scura(primo - 1))
        --primo;
    while (ultimo < y2 && scura(ultimo + 1))
        ++ultimo;
    // The last row is included, so its lower edge is one row further down: rows 20 to 29 at scale
    // 2 give 10 to 15 points.
    return std::pair(primo / scala, (ultimo + 1) / scala);
}

QList<ParolaPdf> parolePdf(const QString &pdf, int pagina)
{
    // The final "-" sends the result to standard output instead of a file beside the PDF.
    QStringList argomenti = {QStringLiteral("-bbox"), pdf, QStringLiteral("-")};
    if (pagina > 0)
        argomenti = pagine(pagina, pagina) + argomenti;
    // One <page> element per page, its words inside.
    static const QRegularExpression voce(QString::fromLatin1(
        R"re(<page |<word xMin="(-?[\d.]+)" yMin="(-?[\d.]+)" xMax="(-?[\d.]+)" yMax="(-?[\d.]+)">([^<]*)</word>)re"));
    QList<ParolaPdf> r;
    // Starts one below the first page read, because the <page> element raises it before any word
    // is met: for pagina 3 it goes from 2 to 3.
    int n = pagina > 0 ? pagina - 1 : 0;
    const QString testo
        = QString::fromUtf8(uscita(QStringLiteral("pdftotext"), argomenti).value_or(QByteArray()));
    for (auto m = voce.globalMatch(testo); m.hasNext();) {
        const auto w = m.next();
        // Only the <page> alternative leaves the first group empty, since a word has at least one
        // character in its xMin.
        if (w.captured(1).isEmpty()) {
            ++n;
            continue;
        }
        // The ampersand is decoded last: done first, "&amp;lt;" would become "&lt;" and then "<",
        // though the page shows "&lt;".
        QString parola = w.captured(5);
        parola.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        r.append({w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble(),
                  w.captured(4).toDouble(), parola, n});
    }
    return r;
}

QList<LineaPdf> lineePdf(const QString &pdf, int pagina)
{
    // Holds the SVG just for this call. The file object is declared later and so is destroyed, and
    // closed, before the folder is removed.
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("pagina.svg"));
    QList<LineaPdf> r;
    QFile f(svg);
    // The order matters: the file exists only once pdftocairo has succeeded, and || opens it only
    // then. Either failure returns an empty list.
    if (!uscita(QStringLiteral("pdftocairo"),
                pagine(pagina, pagina) + QStringList {QStringLiteral("-svg"), pdf, svg})
        || !f.open(QIODevice::ReadOnly))
        return r;
    // A path of one pen may hold many lines, each a move and a line of its own.
    static const QRegularExpression segmenti(
        QString::fromLatin1(R"re(^(\s*M\s+-?[\d.]+\s+-?[\d.]+\s+L\s+-?[\d.]+\s+-?[\d.]+)+\s*$)re"));
    static const QRegularExpression segmento(
        QString::fromLatin1(R"re(M\s+(-?[\d.]+)\s+(-?[\d.]+)\s+L\s+(-?[\d.]+)\s+(-?[\d.]+))re"));
    static const QRegularExpression matrice(QString::fromLatin1(
        R"re(matrix\((-?[\d.]+),(-?[\d.]+),(-?[\d.]+),(-?[\d.]+),(-?[\d.]+),(-?[\d.]+)\))re"));
    static const QRegularExpression rgb(
        QString::fromLatin1(R"re(rgb\(([\d.]+)%,([\d.]+)%,([\d.]+)%\))re"));
    QXmlStreamReader xml(&f);
    // Glyph outlines live in <defs>; what the page strokes is outside it.
    int dentroDefs = 0;
    // A malformed document also ends the loop, and the lines found up to that point are returned.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"defs")
            ++dentroDefs;
        else if (xml.isEndElement() && xml.name() == u"defs")
            --dentroDefs;
        if (!xml.isStartElement() || xml.name() != u"path" || dentroDefs > 0)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QString stile = a.value(QStringLiteral("style")).toString();
        const QString larghezza = proprieta(stile, u"stroke-width");
        const QString tracciato = a.value(QStringLiteral("d")).toString();
        // Without a stroke width the path is not taken as a stroke. One with a curve, a closing or
        // a third joined point fails segmenti and is dropped whole, not in part.
        if (larghezza.isEmpty() || !segmenti.match(tracciato).hasMatch())
            continue;
        // Stays the identity when the path has no matrix, so coordinates and widths are then taken
        // as they are.
        QTransform t;
        if (const auto m = matrice.match(a.value(QStringLiteral("transform"))); m.hasMatch())
            t = QTransform(m.captured(1).toDouble(), m.captured(2).toDouble(),
                           m.captured(3).toDouble(), m.captured(4).toDouble(),
                           m.captured(5).toDouble(), m.captured(6).toDouble());
        // Pens are scaled uniformly: the matrix's x scale is the pen's.
        const double scala = std::hypot(t.m11(), t.m12());
        // Under matrix(0.05,0,0,0.05,0,0) a width of 20 becomes 1 point; taking the hypotenuse
        // keeps that true for a rotated matrix too. Black is assumed unless an rgb colour in
        // percentages is found.
        LineaPdf penna {{}, {}, larghezza.toDouble() * scala, 1, {}};
        // Red alone gives the share of black, which suits greys, where the three channels are
        // equal: rgb(75%,75%,75%) gives 0.25.
        if (const auto c = rgb.match(proprieta(stile, u"stroke")); c.hasMatch())
            penna.nero = 1 - c.captured(1).toDouble() / 100;
        const QString trattini = proprieta(stile, u"stroke-dasharray");
        if (!trattini.isEmpty() && trattini != u"none")
            for (const QString &v : trattini.split(u','))
                penna.trattini.append(v.toDouble() * scala);
        // Each segment becomes a line with a copy of the pen, its ends mapped through the full
        // matrix, translation included.
        for (auto it = segmento.globalMatch(tracciato); it.hasNext();) {
            const auto d = it.next();
            LineaPdf linea = penna;
            linea.da = t.map(QPointF(d.captured(1).toDouble(), d.captured(2).toDouble()));
            linea.a = t.map(QPointF(d.captured(3).toDouble(), d.captured(4).toDouble()));
            r.append(linea);
        }
    }
    return r;
}

QList<FontPdf> fontPdf(const QString &pdf, int pagina)
{
    QList<FontPdf> r;
    const QStringList righe = QString::fromUtf8(uscita(QStringLiteral("pdffonts"),
                                                       pagine(pagina, pagina) + QStringList {pdf})
                                                    .value_or(QByteArray()))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                  .mid(2); // below the heading and its rule
    for (const QString &riga : righe) {
        // name, type words..., encoding, emb, sub, uni, object, generation
        const QStringList campi = riga.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Counted from the end because the type may be one word or several. In "Foo CID TrueType
        // Identity-H yes yes yes 8 0" there are 9 fields, and field 4, the first "yes", is the
        // embedding. Rows too short to hold every column are ignored.
        if (campi.size() >= 6)
            r.append({campi.first(), campi.at(campi.size() - 5) == u"yes"});
    }
    return r;
}

QList<RigaAttesa> paginaSchedaAttesa(const GrigliaTesti &testi, int esercizi, int operazioni,
                                     const Modulo1 &m, const std::string &rigaCodice)
{
    // Four columns by three bands hold at most 12 exercises; a larger count would index past
    // primaRiga.
    static constexpr int colonna[] = {1000, 3500, 6000, 8500};
    static constexpr int primaRiga[] = {2000, 6500, 11000};
    const double corpo = m.TipoScheda == 1 ? 12 : 10;
    const auto q = [](const std::string &t) { return QString::fromStdString(t); };
    QList<RigaAttesa> r;
    r.append({1000, 1000, 14, QStringLiteral("Cognome e nome:")});
    // A class set's pupils' page: the score strip, ending at the body's right edge (11100).
    if (!rigaCodice.empty() && m.TipoScheda == 1) {
        const QString punteggio = QStringLiteral("Esatte: ____ su %1").arg(esercizi * operazioni);
        // Aligned right by subtracting the text's width, 0.6 * 14 points * 20 twips = 168 twips a
        // character: "Esatte: ____ su 120" has 19 characters, so it starts at 11100 - 3192 = 7908.
        r.append({11100 - punteggio.size() * 0.6 * 14 * 20, 1000, 14, punteggio});
    }
    r.append({1000, 1500, 12, q(m.Consegna)});
    // testi is read from index 1 in both dimensions, while the position tables start at 0.
    // Exercise 6, operation 3 falls in column 1 and band 1: x 3500, y 6500 + 800 = 7300.
    for (int i = 1; i <= esercizi; ++i)
        for (int j = 1; j <= operazioni; ++j)
            r.append({double(colonna[(i - 1) % 4]), double(primaRiga[(i - 1) / 4] + 400 * (j - 1)),
                      corpo, q(testi[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)])});
    r.append({1000, 15100, 8, q(m.Obiettivo)});
    r.append({1000, 15300, 8, q(m.PiePagina)});
    r.append({1000, 15500, 8, q("Livello di difficoltà " + m.Livello)});
    if (!rigaCodice.empty())
        r.append({1000, 15700, 8, q(rigaCodice)});
    return r;
}

QString confrontaParole(const QList<ParolaPdf> &trovate, const QList<RigaAttesa> &attese,
                        const AreaPdf &area, double scala, double tolleranza)
{
    constexpr double kTwipPerPunto = 20;
    constexpr double kPasso = 0.6;
    // A working copy from which each match is removed, so a word expected twice must be on the
    // page twice.
    QList<ParolaPdf> restanti = trovate;
    static const QRegularExpression parola(QStringLiteral("\\S+"));
    for (const RigaAttesa &r : attese) {
        const double y = area.alto + scala * r.y / kTwipPerPunto;
        for (auto m = parola.globalMatch(r.testo); m.hasNext();) {
            const auto p = m.next();
            // With the area starting at 18 points and scale 1, the "e" of "Cognome e nome:" is
            // character 8 of a 14-point line at 1000 twips: 18 + 50 + 8 * 0.6 * 14 = 135.2 points.
            const double x = area.sinistra
                + scala * (r.x / kTwipPerPunto + p.capturedStart() * kPasso * r.punti);
            const auto it = std::find_if(restanti.begin(), restanti.end(), [&](const ParolaPdf &w) {
                return w.testo == p.captured() && std::abs(w.x - x) <= tolleranza
                    && std::abs(w.y - y) <= tolleranza;
            });
            if (it == restanti.end())
                return QStringLiteral("\"%1\" of \"%2\" not at (%3, %4) pt")
                    .arg(p.captured(), r.testo)
                    .arg(x)
                    .arg(y);
            // The match fixed only the top-left corner; this also catches a word that starts in
            // the right place but runs over the right or bottom edge.
            if (it->x < area.sinistra - tolleranza || it->y < area.alto - tolleranza
                || it->xMax > area.destra + tolleranza || it->yMax > area.basso + tolleranza)
                return QStringLiteral(
                           "\"%1\" of \"%2\" off the printable area: (%3, %4)-(%5, %6) pt")
                    .arg(p.captured(), r.testo)
                    .arg(it->x)
                    .arg(it->y)
                    .arg(it->xMax)
                    .arg(it->yMax);
            restanti.erase(it);
        }
    }
    // Whatever no expected line claimed should not be on the page; the first such word is
    // reported.
    if (!restanti.isEmpty())
        return QStringLiteral("unexpected word \"%1\"").arg(restanti.front().testo);
    return {};
}

int socketAperti()
{
    int n = 0;
    const QDir fd(QStringLiteral("/proc/self/fd"));
    // Entries here are links, and a socket's target is not a regular file, hence the System
    // filter. Qt returns the target as an absolute path, so "socket:" is looked for inside it
    // rather than at its start.
    for (const QString &nome : fd.entryList(QDir::System | QDir::NoDotAndDotDot))
        n += QFile::symLinkTarget(fd.filePath(nome)).contains(QStringLiteral("socket:")) ? 1 : 0;
    return n;
}

} // namespace vorteno::prova
