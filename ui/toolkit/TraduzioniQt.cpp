// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraduzioniQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vorteno::ui {

namespace {
constexpr char kCatalogo[] = "qtbase_it";
} // namespace

bool caricaTraduzioniQt()
{
    // Once per run, owned by the application object.
    static QTranslator *traduzione = nullptr;
    if (traduzione)
        return true;
    auto *nuova = new QTranslator(QCoreApplication::instance());
    const QString cartelle[] = {
#ifdef Q_OS_WIN
        QCoreApplication::applicationDirPath(),
#endif
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
    };
    for (const QString &cartella : cartelle) {
        if (nuova->load(QString::fromLatin1(kCatalogo), cartella)) {
            QCoreApplication::installTranslator(nuova);
            // Numbers and sizes in Qt's dialogs as an Italian reader writes them.
            QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
            traduzione = nuova;
            return true;
        }
    }
    delete nuova;
    return false;
}

} // namespace vorteno::ui
