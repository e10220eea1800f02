// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// fontconfig with the system's rules and only the given font folders, its cache in a folder of
// the test's own, made the current configuration (the tests reset it with
// FcConfigSetCurrent(nullptr)). Gives the reason of a failure, or nothing.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <fontconfig/fontconfig.h>

namespace vorteno::prova {

inline QString soloQuesteCartelle(const QStringList &cartelle, const QTemporaryDir &cache)
{
    // The test command installs every one of them: a folder missing is a fault of the machine,
    // not a case to skip.
    for (const QString &c : cartelle)
        if (!QDir(c).exists())
            return c + QStringLiteral(" is not installed");
    QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM "
                                 "\"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n");
    for (const QString &c : cartelle)
        xml += QStringLiteral("<dir>%1</dir>\n").arg(c);
    xml += QStringLiteral("<cachedir>%1</cachedir>\n<include "
                          "ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n")
               .arg(cache.path());
    QFile file(cache.filePath(QStringLiteral("fonts.conf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(xml.toUtf8()) < 0)
        return QStringLiteral("cannot write ") + file.fileName();
    file.close();
    FcConfig *config = FcConfigCreate();
    const QByteArray nome = QFile::encodeName(file.fileName());
    const bool fatta
        = FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8 *>(nome.constData()), FcTrue)
        && FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    FcConfigDestroy(config); // the current configuration holds its own reference
    return fatta ? QString() : QStringLiteral("fontconfig refused ") + file.fileName();
}

} // namespace vorteno::prova
