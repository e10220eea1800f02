// SPDX-License-Identifier: GPL-3.0-or-later
// A bare QTextBrowser showing one HTML file in a window of the guide's size: the yardstick for
// vedix's launch. It runs until its window is closed or the process is ended.
//   browser_nudo TITLE HTML_FILE
#include <QApplication>
#include <QTextBrowser>
#include <QUrl>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QTextBrowser browser;
    browser.setWindowTitle(QString::fromLocal8Bit(argv[1]));
    browser.resize(960, 680);
    browser.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2])));
    browser.show();
    return app.exec();
}
