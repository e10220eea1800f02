// SPDX-License-Identifier: GPL-3.0-or-later
// A system call that fails the way some disks and file systems fail, for a test's program
// loaded with LD_PRELOAD. Only the calls on the program's own temporary files are touched
// (their names carry ".vorteno-"); VORTENO_GUASTO chooses:
//   rename        renaming one into place fails with EIO
//   fsync         syncing one fails with EIO (file systems that tell only then)
//   fsync-attesa  syncing one creates the file named by VORTENO_GUASTO_SEGNALE, then waits
//                 for ever, so that the test can end the program in the middle of a save
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool guasto(const char *nome)
{
    const char *g = std::getenv("VORTENO_GUASTO");
    return g && std::strcmp(g, nome) == 0;
}

bool temporaneo(const char *percorso)
{
    return percorso && std::strstr(percorso, ".vorteno-");
}

bool descrittoreTemporaneo(int fd)
{
    char collegamento[64];
    char percorso[4096];
    std::snprintf(collegamento, sizeof collegamento, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(collegamento, percorso, sizeof percorso - 1);
    if (n < 0)
        return false;
    percorso[n] = '\0';
    return temporaneo(percorso);
}

template<typename F> F originale(const char *nome)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nome));
}

int sincronizza(int fd, const char *nome)
{
    if (descrittoreTemporaneo(fd)) {
        if (guasto("fsync")) {
            errno = EIO;
            return -1;
        }
        if (guasto("fsync-attesa")) {
            if (const char *segnale = std::getenv("VORTENO_GUASTO_SEGNALE"))
                close(open(segnale, O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
            for (;;)
                pause();
        }
    }
    return originale<int (*)(int)>(nome)(fd);
}

} // namespace

extern "C" {

int rename(const char *da, const char *a)
{
    if (guasto("rename") && temporaneo(da)) {
        errno = EIO;
        return -1;
    }
    return originale<int (*)(const char *, const char *)>("rename")(da, a);
}

int renameat(int cartellaDa, const char *da, int cartellaA, const char *a)
{
    if (guasto("rename") && temporaneo(da)) {
        errno = EIO;
        return -1;
    }
    return originale<int (*)(int, const char *, int, const char *)>("renameat")(cartellaDa, da,
                                                                                cartellaA, a);
}

int fsync(int fd)
{
    return sincronizza(fd, "fsync");
}

int fdatasync(int fd)
{
    return sincronizza(fd, "fdatasync");
}

} // extern "C"
