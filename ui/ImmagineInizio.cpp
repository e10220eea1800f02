#include "ImmagineInizio.h"

namespace vorteno {

QPixmap disegnaImmagineInizio()
{
    QPixmap immagine(300, 300);
    immagine.fill(Qt::white);
    return immagine;
}

} // namespace vorteno
