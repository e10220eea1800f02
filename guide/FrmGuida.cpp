// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmGuida.h"

#include "VersioneCups.h"

#include <QAbstractTextDocumentLayout>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <algorithm>

namespace vorteno::guida {

namespace {

// Builds the guide's window and keeps its section list, search field and text view in step. A
// row's number in the list is also the section's index in sezioni(), and the handlers rely on
// that. A change of row, whether by hand, by a link or by a search, reaches one handler, which
// loads the section's HTML and marks the searched words. Typing hides the rows whose text lacks
// the query, and changes the current row only if it was hidden and another was found.
constexpr const char *kTitolo = "Guida di Vorteno.1";
constexpr const char *kEtichettaCerca = "&Cerca in tutte le sezioni:";
constexpr const char *kSuggerimentoCerca = "una parola, poi Invio";
constexpr const char *kNessunaSezione = "Nessuna sezione contiene «%1».";
constexpr const char *kUnaSezione = "«%1» si trova in una sezione.";
constexpr const char *kPiuSezioni = "«%1» si trova in %2 sezioni.";
constexpr const char *kNomeSezioni = "Sezioni della guida";
constexpr const char *kNomeTesto = "Testo della sezione";

// Pixels at 96 dots per inch; the window may be resized, the list keeps its width.
struct Misure
{
    int larghezza;
    int altezza;
    int larghezzaElenco;
    int margine;
    int spaziatura; // between the sections in the list
    int cornice;    // room left for the window manager's frame: title bar and borders
};
constexpr Misure kMisure {960, 680, 250, 8, 3, 48};

// Where the pages find their pictures.
constexpr const char *kCartellaRisorse = ":/guida";
constexpr const char *kSchemaSezione = "sezione";
constexpr const char *kLarghezzaImmagine = "larghezza";
constexpr const char *kCartellaScalate = "scalate/";

// Found words, marked as a highlighter pen would.
constexpr QRgb kColoreEvidenziato = qRgb(255, 236, 128);

QString utf8(const char *testo)
{
    return QString::fromUtf8(testo);
}

} // namespace

// The pages' pictures are screenshots and printed pages, shown smaller than they are: scaled
// here, smoothly, to the width their address asks for ("…png?larghezza=520"), since the text
// view would scale them pixel by pixel. A section's document is kept once made, laid out, with
// its pictures, which are for the pixel ratio of the screen the view was on when they came.
class DocumentoGuida : public QTextDocument
{
public:
    DocumentoGuida(const QWidget *vista, QObject *genitore)
        : QTextDocument(genitore)
        , m_vista(vista)
    { }

    // 0 until a picture came.
    qreal rapporto() const { return m_rapporto; }

protected:
    QImage immagineScalata(const QUrl &nome) const
    {
        const int larghezza = QUrlQuery(nome).queryItemValue(utf8(kLarghezzaImmagine)).toInt();
        // Scaled by the build for screens of one pixel a point (none in a cross build).
        if (larghezza > 0 && m_rapporto == 1.0) {
            const QString percorso = nome.path();
            const QString scalata = utf8(kCartellaRisorse) + u'/' + utf8(kCartellaScalate)
                + QStringView(percorso).mid(percorso.lastIndexOf(u'/') + 1).chopped(4).toString()
                + u'-' + QString::number(larghezza) + QStringLiteral(".png");
            QImage immagine(scalata);
            if (!immagine.isNull())
                return immagine;
        }
        QImage immagine(utf8(kCartellaRisorse) + u'/' + nome.path());
        if (immagine.isNull() || larghezza <= 0 || larghezza >= immagine.width())
            return immagine;
        immagine = immagine.scaledToWidth(qRound(larghezza * m_rapporto), Qt::SmoothTransformation);
        immagine.setDevicePixelRatio(m_rapporto);
        return immagine;
    }

    QVariant loadResource(int tipo, const QUrl &nome) override
    {
        if (tipo != QTextDocument::ImageResource)
            return QTextDocument::loadResource(tipo, nome);
        if (m_rapporto == 0)
            m_rapporto = m_vista->devicePixelRatioF();
        // Kept with the document: its layout asks for a picture again and again.
        const QImage immagine = immagineScalata(nome);
        if (!immagine.isNull())
            addResource(tipo, nome, immagine);
        return immagine;
    }

private:
    const QWidget *m_vista;
    qreal m_rapporto = 0;
};

FrmGuida::FrmGuida(QWidget *genitore)
    : QWidget(genitore)
{
    setWindowTitle(utf8(kTitolo));
    collocaNelloSchermo();

    auto *etichetta = new QLabel(utf8(kEtichettaCerca), this);
    m_cerca = new QLineEdit(this);
    m_cerca->setObjectName(QStringLiteral("TxtCerca"));
    m_cerca->setPlaceholderText(utf8(kSuggerimentoCerca));
    // Its button looks through the icon theme: done once the window is on its way to the screen,
    // and it shows only when something is typed.
    QTimer::singleShot(0, m_cerca, [campo = m_cerca] { campo->setClearButtonEnabled(true); });
    etichetta->setBuddy(m_cerca);

    m_sezioni = new QListWidget(this);
    m_sezioni->setObjectName(QStringLiteral("LstSezioni"));
    m_sezioni->setAccessibleName(utf8(kNomeSezioni));
    m_sezioni->setSpacing(kMisure.spaziatura);
    for (const Sezione &sezione : sezioni())
        m_sezioni->addItem(utf8(sezione.titolo));

    m_esito = new QLabel(this);
    m_esito->setObjectName(QStringLiteral("LblEsito"));
    m_esito->setWordWrap(true);

    m_testo = new QTextBrowser(this);
    m_testo->setObjectName(QStringLiteral("TxtTesto"));
    m_testo->setAccessibleName(utf8(kNomeTesto));
    // Tab goes through the text's links, one by one, then on to the search field.
    m_testo->setOpenLinks(false);
    m_documenti.resize(sezioni().size(), nullptr);

    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(etichetta);
    sinistra->addWidget(m_cerca);
    sinistra->addWidget(m_sezioni, 1);
    sinistra->addWidget(m_esito);
    auto *colonna = new QWidget(this);
    colonna->setLayout(sinistra);
    colonna->setFixedWidth(kMisure.larghezzaElenco);
    sinistra->setContentsMargins(0, 0, 0, 0);
    auto *tutto = new QHBoxLayout(this);
    tutto->setContentsMargins(kMisure.margine, kMisure.margine, kMisure.margine, kMisure.margine);
    tutto->addWidget(colonna);
    tutto->addWidget(m_testo, 1);

    setTabOrder(m_cerca, m_sezioni);
    setTabOrder(m_sezioni, m_testo);

    connect(m_sezioni, &QListWidget::currentRowChanged, this,
            [this](int riga) { LstSezioni_CurrentRowChanged(riga); });
    connect(m_cerca, &QLineEdit::textChanged, this,
            [this](const QString &testo) { TxtCerca_TextChanged(testo); });
    connect(m_cerca, &QLineEdit::returnPressed, this, [this] { TxtCerca_ReturnPressed(); });
    connect(m_testo, &QTextBrowser::anchorClicked, this,
            [this](const QUrl &indirizzo) { TxtTesto_AnchorClicked(indirizzo); });

    auto *esci = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esci, &QShortcut::activated, this, &QWidget::close);
    auto *cerca = new QShortcut(QKeySequence::Find, this);
    connect(cerca, &QShortcut::activated, this, [this] {
        m_cerca->setFocus(Qt::ShortcutFocusReason);
        m_cerca->selectAll();
    });
    // From the search field down into the sections it found.
    auto *giu
        = new QShortcut(QKeySequence(Qt::Key_Down), m_cerca, nullptr, nullptr, Qt::WidgetShortcut);
    connect(giu, &QShortcut::activated, this, [this] { m_sezioni->setFocus(Qt::TabFocusReason); });

    m_testo->viewport()->installEventFilter(this);

    m_sezioni->setCurrentRow(0);
    m_sezioni->setFocus(Qt::OtherFocusReason);
    // The "Informazioni" page, which the search reads too, names the print library's version.
    QTimer::singleShot(0, this, [] { anticipaVersioneCups(); });
}

// The text view shows one of the kept documents: it goes before them, and tells this window no
// more of its painting while it goes.
FrmGuida::~FrmGuida()
{
    m_testo->viewport()->removeEventFilter(this);
    delete m_testo;
}

bool FrmGuida::mostraSezione(QStringView nome)
{
    const Sezione *sezione = trovaSezione(nome);
    if (!sezione)
        return false;
    // trovaSezione() returns a pointer into the same array that sezioni() spans, so the difference
    // is the row: the third section gives 2.
    const int riga = int(sezione - sezioni().data());
    // A search that hides the section gives way to it.
    if (m_sezioni->item(riga)->isHidden())
        m_cerca->clear();
    // The page is loaded by the row's change signal; if the row is already current there is no
    // signal, and the text is not loaded again.
    m_sezioni->setCurrentRow(riga);
    return true;
}

// Within the screen's free area (without panels and task bars), frame included, in its top
// right corner: a window manager that places new windows by itself may put the foot of a tall
// one off screen, and the program's windows stand in the middle, which the guide covers least
// from the corner.
void FrmGuida::collocaNelloSchermo()
{
    QScreen *schermo = QGuiApplication::screenAt(QCursor::pos());
    if (!schermo)
        schermo = QGuiApplication::primaryScreen();
    if (!schermo) {
        resize(kMisure.larghezza, kMisure.altezza);
        return;
    }
    const QRect area = schermo->availableGeometry();
    const int larghezza = std::min(kMisure.larghezza, area.width() - kMisure.cornice);
    const int altezza = std::min(kMisure.altezza, area.height() - kMisure.cornice);
    resize(larghezza, altezza);
    // The position of a window is that of its frame.
    move(area.x() + area.width() - larghezza - kMisure.cornice / 2, area.y());
}

void FrmGuida::portaInPrimoPiano()
{
    // Only the minimised flag is taken away, so a window that was maximised comes back maximised.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

const Sezione *FrmGuida::sezioneCorrente() const
{
    // With no current row the list gives -1, which becomes nullptr for the caller.
    const int riga = m_sezioni->currentRow();
    return riga >= 0 && riga < int(sezioni().size()) ? &sezioni()[size_t(riga)] : nullptr;
}

void FrmGuida::LstSezioni_CurrentRowChanged(int riga)
{
    if (riga < 0 || riga >= int(sezioni().size()))
        return;
    DocumentoGuida *&tenuto = m_documenti[size_t(riga)];
    if (!tenuto && !m_testo->isVisible()) {
        // The view has no width before it shows: the page is laid out once it has, as the view's
        // own first page would be, not at once by the view taking it.
        tenuto = nuovoDocumento();
        m_testo->setDocument(tenuto);
        tenuto->setPageSize(QSizeF(0, 0));
        tenuto->setHtml(htmlSezione(sezioni()[size_t(riga)]));
        // The page came after the view's cursor, which it pushed to its end.
        m_testo->setTextCursor(QTextCursor(tenuto));
    } else {
        DocumentoGuida *documento = documentoSezione(riga);
        // Taken from the view when it showed another section.
        documento->documentLayout()->setPaintDevice(m_testo->viewport());
        m_testo->setDocument(documento);
        // At its top, as a page made afresh: the view keeps the last one's place otherwise.
        m_testo->verticalScrollBar()->setValue(0);
        m_testo->horizontalScrollBar()->setValue(0);
    }
    evidenzia();
}

void FrmGuida::TxtCerca_TextChanged(const QString &testo)
{
    int trovate = 0;
    int prima = -1;
    for (int riga = 0; riga < m_sezioni->count(); ++riga) {
        // A query that is empty once folded is held by every section, so clearing the field shows
        // all the rows again.
        const bool dentro = contiene(sezioni()[size_t(riga)], testo);
        m_sezioni->item(riga)->setHidden(!dentro);
        if (dentro) {
            ++trovate;
            if (prima < 0)
                prima = riga;
        }
    }

    const QString parola = testo.simplified().toHtmlEscaped();
    if (parola.isEmpty())
        m_esito->clear();
    else if (trovate == 0)
        m_esito->setText(utf8(kNessunaSezione).arg(parola));
    else if (trovate == 1)
        m_esito->setText(utf8(kUnaSezione).arg(parola));
    else
        m_esito->setText(utf8(kPiuSezioni).arg(parola).arg(trovate));

    // The reader's section stays if it still matches; otherwise the first match takes its place.
    // With rows 2 and 5 found, a reader on 5 stays there and one on 3 goes to 2.
    const int corrente = m_sezioni->currentRow();
    // Changing the row already marks the words through LstSezioni_CurrentRowChanged; the other
    // branch marks them here because no page is loaded. When nothing is found, the current page
    // stays in view though its row is hidden.
    if (prima >= 0 && (corrente < 0 || m_sezioni->item(corrente)->isHidden()))
        m_sezioni->setCurrentRow(prima);
    else
        evidenzia();
}

void FrmGuida::TxtCerca_ReturnPressed()
{
    // If the search found nothing the current row is hidden, and the focus stays in the field so
    // that the words can be corrected.
    const int corrente = m_sezioni->currentRow();
    if (corrente >= 0 && !m_sezioni->item(corrente)->isHidden())
        m_sezioni->setFocus(Qt::TabFocusReason);
}

void FrmGuida::TxtTesto_AnchorClicked(const QUrl &indirizzo)
{
    // "sezione:colonna" has the path "colonna", which is the name looked up; an unknown name
    // leaves the window as it is. An address with only a fragment scrolls within the page, and the
    // rest go to the desktop's own handler.
    if (indirizzo.scheme() == QLatin1StringView(kSchemaSezione))
        mostraSezione(indirizzo.path());
    else if (indirizzo.isRelative() && indirizzo.hasFragment())
        m_testo->scrollToAnchor(indirizzo.fragment());
    else
        QDesktopServices::openUrl(indirizzo);
}

bool FrmGuida::eventFilter(QObject *oggetto, QEvent *evento)
{
    // The other pages are made once the first is on the screen.
    if (oggetto == m_testo->viewport() && evento->type() == QEvent::Paint && !m_preparate) {
        m_preparate = true;
        m_testo->viewport()->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { preparaSezioni(); });
    }
    return QWidget::eventFilter(oggetto, evento);
}

DocumentoGuida *FrmGuida::nuovoDocumento()
{
    auto *documento = new DocumentoGuida(m_testo, this);
    documento->setDefaultFont(m_testo->font());
    documento->documentLayout()->setPaintDevice(m_testo->viewport());
    return documento;
}

DocumentoGuida *FrmGuida::documentoSezione(int riga)
{
    DocumentoGuida *&documento = m_documenti[size_t(riga)];
    // Pictures scaled for another screen are made anew.
    if (documento && documento->rapporto() != 0
        && documento->rapporto() != m_testo->devicePixelRatioF()) {
        if (m_testo->document() == documento)
            m_testo->setDocument(nullptr);
        delete documento;
        documento = nullptr;
    }
    if (!documento) {
        documento = nuovoDocumento();
        documento->setHtml(htmlSezione(sezioni()[size_t(riga)]));
    } else if (documento->defaultFont() != m_testo->font()) {
        documento->setDefaultFont(m_testo->font());
    }
    return documento;
}

// While the reader looks at the first page, the others are made and laid out, one an event
// loop's turn, and so is the text the search reads: a search or a click then shows a page at
// once.
void FrmGuida::preparaSezioni()
{
    const auto nonPronta = std::find_if(m_documenti.begin(), m_documenti.end(),
                                        [](const DocumentoGuida *d) { return d == nullptr; });
    if (nonPronta != m_documenti.end()) {
        DocumentoGuida *documento = documentoSezione(int(nonPronta - m_documenti.begin()));
        documento->setTextWidth(m_testo->viewport()->width());
        documento->documentLayout()->documentSize();
        QTimer::singleShot(0, this, [this] { preparaSezioni(); });
        return;
    }
    for (const Sezione &sezione : sezioni())
        testoRicerca(sezione);
}

// Marks every place of the searched words in the current section and shows the first.
void FrmGuida::evidenzia()
{
    QList<QTextEdit::ExtraSelection> segni;
    const QString parola = m_cerca->text().simplified();
    if (!parola.isEmpty()) {
        QTextCharFormat formato;
        formato.setBackground(QColor(kColoreEvidenziato));
        QTextCursor trovato = m_testo->document()->find(parola);
        while (!trovato.isNull()) {
            segni.append({trovato, formato});
            // Passing the last match makes the search resume after it, so the loop moves forward
            // until find() returns a null cursor.
            trovato = m_testo->document()->find(parola, trovato);
        }
    }
    // Also done with an empty list: that is what removes the marks of an earlier search.
    m_testo->setExtraSelections(segni);
    if (!segni.isEmpty()) {
        // A copy without its selection, so that the view scrolls to the first match without
        // drawing a selection over its mark.
        QTextCursor primo = segni.first().cursor;
        primo.clearSelection();
        m_testo->setTextCursor(primo);
        m_testo->ensureCursorVisible();
    }
}

} // namespace vorteno::guida
