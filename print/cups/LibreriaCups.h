// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cups/cups.h>

namespace vorteno {

// Every libcups function the print path calls. Each is resolved by its own name into a pointer of
// the type of its declaration in the cups headers, so they stay the one source of the signatures.
#define VORTENO_FUNZIONI_CUPS(X)                                                                   \
    X(cupsAddOption)                                                                               \
    X(cupsCancelJob2)                                                                              \
    X(cupsCopyDestInfo)                                                                            \
    X(cupsDoRequest)                                                                               \
    X(cupsEncodeOptions2)                                                                          \
    X(cupsEncryption)                                                                              \
    X(cupsFreeDestInfo)                                                                            \
    X(cupsFreeDests)                                                                               \
    X(cupsFreeOptions)                                                                             \
    X(cupsGetDests2)                                                                               \
    X(cupsGetDestMediaByName)                                                                      \
    X(cupsGetDestMediaDefault)                                                                     \
    X(cupsGetNamedDest)                                                                            \
    X(cupsGetOption)                                                                               \
    X(cupsGetResponse)                                                                             \
    X(cupsLastError)                                                                               \
    X(cupsLastErrorString)                                                                         \
    X(cupsServer)                                                                                  \
    X(cupsStartDocument)                                                                           \
    X(cupsUser)                                                                                    \
    X(cupsWriteRequestData)                                                                        \
    X(httpAssembleURIf)                                                                            \
    X(httpClose)                                                                                   \
    X(httpConnect2)                                                                                \
    X(httpSetTimeout)                                                                              \
    X(ippAddInteger)                                                                               \
    X(ippAddString)                                                                                \
    X(ippAddStrings)                                                                               \
    X(ippDelete)                                                                                   \
    X(ippFindAttribute)                                                                            \
    X(ippGetBoolean)                                                                               \
    X(ippGetCollection)                                                                            \
    X(ippGetCount)                                                                                 \
    X(ippGetInteger)                                                                               \
    X(ippGetString)                                                                                \
    X(ippGetStatusCode)                                                                            \
    X(ippNewRequest)                                                                               \
    X(ippPort)                                                                                     \
    X(pwgMediaForLegacy)                                                                           \
    X(pwgMediaForPPD)

// libcups, loaded when a print needs it instead of linked: linked, it and its dependencies (TLS,
// Kerberos, service discovery) would be loaded and initialised at every start of the program,
// printing or not. A loaded library is never unloaded: its threads and exit handlers belong to
// the whole run.
class LibreriaCups
{
public:
    // Loads the shared library `file` (a name as dlopen takes it) and resolves every function.
    // Raises ErroreStampa when the library or any function is missing.
    explicit LibreriaCups(const char *file);
    LibreriaCups(const LibreriaCups &) = delete;
    LibreriaCups &operator=(const LibreriaCups &) = delete;

    // The system's libcups, loaded by the first call that finds it; until then each call tries
    // again, so a library installed meanwhile is used by the next print.
    static const LibreriaCups &diSistema();

#define VORTENO_PUNTATORE_CUPS(funzione) decltype(&::funzione) funzione = nullptr;
    VORTENO_FUNZIONI_CUPS(VORTENO_PUNTATORE_CUPS)
#undef VORTENO_PUNTATORE_CUPS
};

} // namespace vorteno
