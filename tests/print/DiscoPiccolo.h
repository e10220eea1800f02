// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small disk of the test's own: a tmpfs mounted on a temporary folder, filled until only the
// asked-for room is left. Mounting needs root (the tests run as root in CI); where it is
// refused, errore() says why and the test skips with that reason.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#ifndef _WIN32
#include <sys/mount.h>
#include <sys/statvfs.h>
#endif

namespace vorteno::prova {

class DiscoPiccolo
{
public:
    static constexpr qint64 kPagina = 4096;         // tmpfs counts whole pages
    static constexpr qint64 kMisura = 64 * kPagina; // room for a few sheets

    DiscoPiccolo()
    {
#ifdef _WIN32
        m_errore = QStringLiteral("no tmpfs on Windows: the full-disk cases run on Linux");
#else
        if (!m_punto.isValid()) {
            m_errore = QStringLiteral("no temporary folder");
            return;
        }
        const QByteArray opzioni = "size=" + QByteArray::number(kMisura) + ",mode=0755";
        if (mount("vorteno-prova", m_punto.path().toLocal8Bit().constData(), "tmpfs", 0,
                  opzioni.constData())
            != 0) {
            m_errore = QStringLiteral("cannot mount a tmpfs here (%1): the full-disk cases need "
                                      "root or CAP_SYS_ADMIN")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_montato = true;
#endif
    }
    ~DiscoPiccolo()
    {
#ifndef _WIN32
        if (m_montato)
            umount2(m_punto.path().toLocal8Bit().constData(), MNT_DETACH);
#endif
    }
    DiscoPiccolo(const DiscoPiccolo &) = delete;
    DiscoPiccolo &operator=(const DiscoPiccolo &) = delete;

    QString errore() const
    {
        return m_errore;
    }

    // Fills the disk, after the files the test put there, until `liberi` bytes (a multiple of
    // a page) are left.
    bool lascia(qint64 liberi)
    {
        QFile riempitivo(percorso(QStringLiteral("riempitivo")));
        if (!riempitivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const qint64 daRiempire = liberiOra() - liberi;
        if (daRiempire > 0 && riempitivo.write(QByteArray(daRiempire, 'x')) != daRiempire)
            return false;
        return liberiOra() == liberi;
    }
    QString cartella() const
    {
        return m_punto.path();
    }
    QString percorso(const QString &nome) const
    {
        return m_punto.filePath(nome);
    }

    qint64 liberiOra() const
    {
#ifdef _WIN32
        return -1;
#else
        struct statvfs s
        {
        };
        if (statvfs(m_punto.path().toLocal8Bit().constData(), &s) != 0)
            return -1;
        return qint64(s.f_bavail) * qint64(s.f_frsize);
#endif
    }

private:
    QTemporaryDir m_punto;
    bool m_montato = false;
    QString m_errore;
};

} // namespace vorteno::prova
