// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImmagineInizio.h"

#include "DisegnoInizio.h"

#include <QImage>

#include <cstdint>

namespace vorteno {

#if defined(VORTENO_IMMAGINE_AL_VOLO)

// A cross build cannot run the build-time drawing: the picture is drawn here, the same way.
QPixmap immagineInizio()
{
    return QPixmap::fromImage(disegnaImmagineInizio());
}

#else

// Drawn at build time (GeneraImmagineInizio.cpp).
extern const std::uint32_t kPixelImmagineInizio[];

QPixmap immagineInizio()
{
    const QImage immagine(reinterpret_cast<const uchar *>(kPixelImmagineInizio),
                          kLatoImmagineInizio, kLatoImmagineInizio,
                          kLatoImmagineInizio * int(sizeof(std::uint32_t)), QImage::Format_RGB32);
    return QPixmap::fromImage(immagine);
}

#endif

} // namespace vorteno
