// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vorteno {

// Files and folders of this run's own (the single-instance lock and socket, a save's temporary
// file) that must not outlive it, however it ends: at exit() (as Qt calls it when the display
// goes) and at SIGTERM, SIGHUP and SIGINT they are removed, folders once empty, before the run
// ends as the signal would have ended it. A signal the run ignores stays ignored. The normal
// path removes its own files and then forgets them here. On Windows nothing is recorded.

// Records a path (a file, or a folder to remove once empty); returns the handle that forgets
// it, or -1 when the record is full or the path too long (then only the normal path removes it).
int daTogliereAllaFine(const char *percorso, bool cartella = false);
void dimenticaDaTogliere(int posto);

} // namespace vorteno
