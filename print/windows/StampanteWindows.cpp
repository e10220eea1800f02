// SPDX-License-Identifier: GPL-3.0-or-later
#include "StampanteWindows.h"

#include "FabbricaStampante.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QtPrintSupport/private/qprintengine_win_p.h>

#include <windows.h>

#include <algorithm>
#include <utility>

namespace vorteno {

namespace {

// Draws text and lines on a Windows printer through QPainter, taking positions in twips, and lists
// the installed printers. The first drawing call or page break opens the document; later calls
// reuse the same printer and painter until the document is ended or dropped. A set printer pointer
// means that a document is open. The DEVMODE handle given to the print engine has to outlive the
// printer, so both ways of closing release the printer first and the handle after it.
constexpr const char *kTitoloLavoro = "Vorteno.1 - scheda";
constexpr double kTwipPerPollice = 1440;
constexpr double kPuntiTipograficiPerPollice = 72;

// The printer's own settings at its finest resolution: GDI places text on whole device pixels,
// and at the usual 300 dpi a pixel is almost five twips. Null when the driver gives none.
HGLOBAL impostazioniFini(const QString &nome, int risoluzione, bool fronteRetro)
{
    HANDLE h = nullptr;
    auto *id = const_cast<wchar_t *>(reinterpret_cast<const wchar_t *>(nome.utf16()));
    if (!OpenPrinterW(id, &h, nullptr))
        return nullptr;
    HGLOBAL globale = nullptr;
    // With a size of 0 and no buffers the call only returns the bytes needed: the driver's private
    // data follows the public DEVMODE, so sizeof would be too small.
    const LONG dimensione = DocumentPropertiesW(nullptr, h, id, nullptr, nullptr, 0);
    if (dimensione > 0 && (globale = GlobalAlloc(GHND, static_cast<SIZE_T>(dimensione)))) {
        auto *dm = static_cast<DEVMODEW *>(GlobalLock(globale));
        bool valido = DocumentPropertiesW(nullptr, h, id, dm, nullptr, DM_OUT_BUFFER) == IDOK;
        if (valido) {
            // The driver heeds only the members whose bits are set in dmFields, so each value
            // written below needs its flag.
            dm->dmFields |= DM_PRINTQUALITY | DM_YRESOLUTION;
            dm->dmPrintQuality = static_cast<short>(risoluzione);
            dm->dmYResolution = static_cast<short>(risoluzione);
            if (fronteRetro) {
                dm->dmFields |= DM_DUPLEX;
                dm->dmDuplex = DMDUP_VERTICAL; // turned on the long edge
            }
            // The second call lets the driver merge the changed members into its full settings and
            // adjust what depends on them.
            valido
                = DocumentPropertiesW(nullptr, h, id, dm, dm, DM_IN_BUFFER | DM_OUT_BUFFER) == IDOK;
        }
        GlobalUnlock(globale);
        if (!valido) {
            GlobalFree(globale);
            globale = nullptr;
        }
    }
    ClosePrinter(h);
    return globale;
}

} // namespace

StampanteWindows::StampanteWindows(ScelteStampa scelte)
    : m_scelte(std::move(scelte))
{ }

StampanteWindows::~StampanteWindows()
{
    // Dropped before its end, an object aborts its open document; after EndDoc this finds nothing
    // to do.
    KillDoc();
}

QPainter &StampanteWindows::pittore()
{
    // The document starts with its first text, on the printer chosen (else the default) with
    // its own paper.
    if (!m_stampante) {
        if (!qGuiApp)
            throw ErroreStampa("nessuna applicazione grafica per disegnare la pagina");
        const QString nome = QString::fromStdString(m_scelte.stampante);
        const QPrinterInfo predefinita
            = nome.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(nome);
        if (predefinita.isNull()) {
            if (nome.isEmpty())
                throw ErroreStampa("nessuna stampante predefinita");
            throw ErroreStampa("stampante inesistente: " + m_scelte.stampante,
                               conNomeStampante(kMotivoStampanteInesistente, m_scelte.stampante));
        }
        // Held in a local until the painter has begun: if a step below throws, m_stampante stays
        // null and the next call starts afresh.
        auto stampante = std::make_unique<QPrinter>(predefinita, QPrinter::HighResolution);
        const QList<int> risoluzioni = predefinita.supportedResolutions();
        const int fine
            = risoluzioni.isEmpty() ? 0 : *std::max_element(risoluzioni.begin(), risoluzioni.end());
        // With a default of 300 dpi and a finest of 600 the settings are replaced; when the
        // default is already the finest they stay as they are.
        if (fine > stampante->resolution()) {
            if (HGLOBAL dm
                = impostazioniFini(predefinita.printerName(), fine, m_scelte.fronteRetro)) {
                auto *motore = static_cast<QWin32PrintEngine *>(stampante->printEngine());
                motore->setGlobalDevMode(nullptr, dm);
                m_impostazioni = dm;
                // Qt draws at this resolution; by default it would scale from the old one.
                stampante->setResolution(stampante->logicalDpiX());
            }
        }
        // Also covers the case where no DEVMODE was built above.
        if (m_scelte.fronteRetro)
            stampante->setDuplex(QPrinter::DuplexLongSide);
        stampante->setDocName(QString::fromUtf8(kTitoloLavoro));
        stampante->setFullPage(false); // the origin is the printable area's corner
        if (!stampante->isValid())
            throw ErroreStampa("stampante predefinita non utilizzabile");
        if (!m_pittore.begin(stampante.get()))
            throw ErroreStampa("la stampa non può cominciare");
        m_stampante = std::move(stampante);
    }
    return m_pittore;
}

StampanteWindows::Misure StampanteWindows::disegna(const std::string &famiglia, double punti,
                                                   double x, double y, const std::string &testo)
{
    // Must come first: it creates the m_stampante used on the next line.
    QPainter &p = pittore();
    if (m_stampante->printerState() == QPrinter::Error)
        throw ErroreStampa("errore della stampante");
    // Point sizes follow the printer's resolution; positions are mapped from twips by hand.
    const double scalaX = m_stampante->logicalDpiX() / kTwipPerPollice;
    const double scalaY = m_stampante->logicalDpiY() / kTwipPerPollice;
    QFont font(QString::fromStdString(famiglia));
    font.setPointSizeF(punti);
    font.setKerning(false);
    const QFontMetricsF metriche(font, m_stampante.get());
    const QString t = QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
    p.setFont(font);
    p.setPen(coloreDelNero(neroTesto()));
    // y is the top of the line, while drawText wants the baseline, hence the added ascent.
    p.drawText(QPointF(x * scalaX, y * scalaY + metriche.ascent()), t);
    // Back from pixels to twips: at 600 dpi the scale is 600 / 1440, so an advance of 120 pixels
    // returns 288.
    return {metriche.horizontalAdvance(t) / scalaX, metriche.lineSpacing() / scalaY};
}

void StampanteWindows::traccia(double x1, double y1, double x2, double y2, const Tratto &tratto)
{
    QPainter &p = pittore();
    if (m_stampante->printerState() == QPrinter::Error)
        throw ErroreStampa("errore della stampante");
    const double scalaX = m_stampante->logicalDpiX() / kTwipPerPollice;
    const double scalaY = m_stampante->logicalDpiY() / kTwipPerPollice;
    p.save();
    // The second argument is device pixels per typographic point, 600 / 72 = 8.33 at 600 dpi.
    p.setPen(pennaDelTratto(tratto, m_stampante->logicalDpiY() / kPuntiTipograficiPerPollice));
    p.drawLine(QPointF(x1 * scalaX, y1 * scalaY), QPointF(x2 * scalaX, y2 * scalaY));
    p.restore();
}

void StampanteWindows::paginaNuova()
{
    // Called before anything is drawn, this opens the document, so its first page stays blank.
    pittore();
    if (!m_stampante->newPage())
        throw ErroreStampa("la pagina seguente non può cominciare");
}

void StampanteWindows::EndDoc()
{
    if (!m_stampante)
        return; // nothing printed, no document
    const bool chiusa = m_pittore.end();
    // Read before the reset destroys the printer; the throw waits until everything is released, so
    // a failed end also leaves the object ready for a new document.
    const QPrinter::PrinterState stato = m_stampante->printerState();
    m_stampante.reset();
    GlobalFree(static_cast<HGLOBAL>(std::exchange(m_impostazioni, nullptr)));
    if (!chiusa || stato == QPrinter::Error || stato == QPrinter::Aborted)
        throw ErroreStampa("il documento non è arrivato alla stampante");
}

void StampanteWindows::KillDoc()
{
    if (m_stampante) {
        // The spooled pages are dropped, not printed.
        m_stampante->abort();
        if (m_pittore.isActive())
            m_pittore.end();
        m_stampante.reset();
    }
    // Checked apart from the printer: pittore() can throw after storing the handle but before
    // storing the printer.
    if (m_impostazioni)
        GlobalFree(static_cast<HGLOBAL>(std::exchange(m_impostazioni, nullptr)));
}

std::unique_ptr<ServizioStampante> stampanteDiSistema(const ScelteStampa &scelte)
{
    return std::make_unique<StampanteWindows>(scelte);
}

// The string argument is ignored: no reason is reported when the list is empty.
std::vector<StampanteDisponibile> stampantiDisponibili(std::string *)
{
    const QString predefinita = QPrinterInfo::defaultPrinterName();
    std::vector<StampanteDisponibile> elenco;
    for (const QPrinterInfo &p : QPrinterInfo::availablePrinters()) {
        StampanteDisponibile s {p.printerName().toStdString(), p.description().toStdString(),
                                p.printerName() == predefinita};
        // The default goes to the front and the others keep their order: A, B (default), C gives
        // B, A, C.
        if (s.predefinita)
            elenco.insert(elenco.begin(), std::move(s));
        else
            elenco.push_back(std::move(s));
    }
    return elenco;
}

} // namespace vorteno
