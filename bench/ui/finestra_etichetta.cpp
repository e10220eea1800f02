// SPDX-License-Identifier: GPL-3.0-or-later
// The bare window with one label of text: the floor for a window that shows any text, which
// pays for the font set-up that the bare window never does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.setWindowTitle(QStringLiteral("Finestra con etichetta"));
    finestra.setFixedSize(794, 556);
    QLabel etichetta(QStringLiteral("Moltiplicazioni per la primaria"), &finestra);
    etichetta.move(16, 16);
    finestra.show();
    return app.exec();
}
