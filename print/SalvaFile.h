// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace vorteno {

// The reason given when the disk has no room left for the file.
inline constexpr const char *kMotivoDiscoPieno = "disco pieno?";

// What a failed write tells the teacher, for the system's error number.
QString motivoErrore(int errore);

// Why a path cannot take a document, before anything is made: it exists and is neither a
// regular file nor a link to one (a folder, a device, a FIFO, a socket), or it passes through a
// link that another user left in a shared sticky folder (one that neither the user nor the
// folder's owner made: it could point anywhere the user may write). Empty when it can.
// The path is the system's own bytes for the name.
QString destinazioneNonValida(const QByteArray &percorso);

// Writes a document to a file so that either the whole new document or the old file is there:
// a temporary file in the same folder, every write checked and synced to the disk, renamed over
// the target once complete. A link is followed (but not one refused above) and stays a link;
// an existing file keeps its permissions. On failure the old file is untouched, nothing is left
// behind, and the Italian reason is returned ("disco pieno?" for a full disk); empty on success. A
// temporary file left by a run that was killed before its rename is removed by the next save into
// that folder.
QString salvaFile(const QByteArray &percorso, const QByteArray &documento);

// The same for a name as the windows hold it.
QString salvaDocumento(const QString &percorso, const QByteArray &documento);

// The part of a temporary file's name that marks it as this program's.
inline constexpr const char *kMarcaTemporaneo = ".vorteno-";

} // namespace vorteno
