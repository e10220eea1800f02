// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Sezioni.h"

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;
class QUrl;

namespace vorteno::guida {

class DocumentoGuida;

// The guide's window: the sections on the left under a search field, the current one's text
// on the right. Escape closes it.
class FrmGuida : public QWidget
{
public:
    explicit FrmGuida(QWidget *genitore = nullptr);
    ~FrmGuida() override;

    // Shows the named section; false (and nothing changes) when there is none of that name.
    bool mostraSezione(QStringView nome);
    // Brings the window to the front, restored if it was minimised, with the focus.
    void portaInPrimoPiano();

    const Sezione *sezioneCorrente() const;

    // The controls, for the tests.
    QLineEdit *txtCerca() const { return m_cerca; }
    QListWidget *lstSezioni() const { return m_sezioni; }
    QTextBrowser *txtTesto() const { return m_testo; }
    QLabel *lblEsito() const { return m_esito; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void collocaNelloSchermo();
    void LstSezioni_CurrentRowChanged(int riga);
    void TxtCerca_TextChanged(const QString &testo);
    void TxtCerca_ReturnPressed();
    void TxtTesto_AnchorClicked(const QUrl &indirizzo);

    void evidenzia();
    DocumentoGuida *nuovoDocumento();
    DocumentoGuida *documentoSezione(int riga);
    void preparaSezioni();

    QLineEdit *m_cerca = nullptr;
    QListWidget *m_sezioni = nullptr;
    QTextBrowser *m_testo = nullptr;
    QLabel *m_esito = nullptr;
    std::vector<DocumentoGuida *> m_documenti; // by row, made when first needed
    bool m_preparate = false;                  // the making of the others has begun
};

} // namespace vorteno::guida
