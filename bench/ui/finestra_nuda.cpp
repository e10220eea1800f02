// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt Widgets program with one window: the yardstick for the program's launch time
// and memory. It runs until its window is closed or the process is ended.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.setWindowTitle(QStringLiteral("Finestra nuda"));
    finestra.setFixedSize(794, 556);
    finestra.show();
    return app.exec();
}
