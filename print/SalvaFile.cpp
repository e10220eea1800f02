// SPDX-License-Identifier: GPL-3.0-or-later
#include "SalvaFile.h"

#include "PuliziaAllaFine.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#else
#include <QDir>
#include <QSaveFile>
#endif

namespace vorteno {

namespace {

// Saves a document by writing it whole to a temporary file beside the target and then moving that
// file into the target's place. On Unix the path is checked, a link resolved and the folder swept
// of leftovers; the new file then gets its permissions, its bytes and a sync, in that order,
// before the rename. On other systems QSaveFile makes the temporary file and the swap. A step that
// refuses the save ends it with an Italian reason, and an empty string means success. Unix calls
// get the path as raw bytes, decoded only for messages.
QString nome(const QByteArray &percorso)
{
    return QFile::decodeName(percorso);
}

} // namespace

QString motivoErrore(int errore)
{
    switch (errore) {
    // A full disk and a used-up quota share one text, since both mean no room for the file. EDQUOT
    // is guarded because not every system defines it.
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QString::fromUtf8(kMotivoDiscoPieno);
    case EFBIG:
        return QStringLiteral("il file è troppo grande per questo disco.");
    case EIO:
        return QStringLiteral("errore del disco durante la scrittura.");
    case EROFS:
        return QStringLiteral("il disco è di sola lettura.");
    case EACCES:
    case EPERM:
        return QStringLiteral("permesso negato.");
    default:
        // strerror answers in the locale's encoding, hence fromLocal8Bit.
        return QStringLiteral("errore del sistema (%1).")
            .arg(QString::fromLocal8Bit(std::strerror(errore)));
    }
}

#if defined(Q_OS_UNIX)

namespace {

constexpr int kLettereCasuali = 6; // mkstemp's XXXXXX
// In bytes, not characters, and for one name within a folder, not for the whole path.
constexpr std::size_t kNomeMassimo = 255;

// Cuts at the last slash: "/a/b.txt" gives "/a". A bare "b.txt" gives "." and "/b.txt" gives "/",
// so the result is never an empty string for these and can go straight to stat and opendir.
std::string cartellaDi(const std::string &percorso)
{
    const auto barra = percorso.rfind('/');
    if (barra == std::string::npos)
        return ".";
    return barra == 0 ? "/" : percorso.substr(0, barra);
}

std::string nomeDi(const std::string &percorso)
{
    const auto barra = percorso.rfind('/');
    return barra == std::string::npos ? percorso : percorso.substr(barra + 1);
}

// Recognizes the shape salvaFile builds: a dot, the target's name, the marker, six characters.
// With a marker of 9 bytes the name must be longer than 16, so ".a.vorteno-Xy12Zq" (17) passes.
// The length is tested before memcmp because a shorter name would put the compared bytes before
// its start.
bool temporaneoNostro(const char *voce)
{
    const std::size_t n = std::strlen(voce);
    const std::size_t marca = std::strlen(kMarcaTemporaneo);
    return voce[0] == '.' && n > 1 + marca + kLettereCasuali
        && std::memcmp(voce + n - kLettereCasuali - marca, kMarcaTemporaneo, marca) == 0;
}

// Temporary files of saves that were killed before their rename. A save in progress holds a
// lock on its file, so only the abandoned ones (and only the user's own) go.
void togliAbbandonati(const std::string &cartella)
{
    // A folder that cannot be listed only skips the sweep; the save goes on.
    DIR *d = opendir(cartella.c_str());
    if (!d)
        return;
    // This descriptor belongs to d and is closed by closedir, so it must not be closed separately.
    const int fdCartella = dirfd(d);
    while (const dirent *voce = readdir(d)) {
        if (!temporaneoNostro(voce->d_name))
            continue;
        // O_NOFOLLOW refuses a link, and O_NONBLOCK keeps a FIFO with a matching name from
        // stalling the save.
        const int fd
            = openat(fdCartella, voce->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st
        {
        };
        // The lock is tried last and without waiting: if another save holds it, flock fails at
        // once and the file stays.
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid()
            && flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlinkat(fdCartella, voce->d_name, 0);
        close(fd);
    }
    closedir(d);
}

// write may accept fewer bytes than asked, so the loop resumes where the last call stopped: if 4
// of 10 bytes are taken, p advances by 4 and resto becomes 6. An empty document succeeds without a
// write. errore is set only when the result is false.
bool scriviTutto(int fd, const QByteArray &dati, int &errore)
{
    const char *p = dati.constData();
    auto resto = static_cast<std::size_t>(dati.size());
    while (resto > 0) {
        const ssize_t n = write(fd, p, resto);
        if (n < 0) {
            // A signal came before any byte was written, so the same bytes are tried again.
            if (errno == EINTR)
                continue;
            errore = errno;
            return false;
        }
        p += n;
        resto -= static_cast<std::size_t>(n);
    }
    return true;
}

// The path with every link in it followed, as the kernel walks it, and why not where a link
// must not be followed: one in a shared sticky folder (like /tmp) that belongs neither to the
// user saving nor to the folder's owner, which the kernel itself refuses where links are
// protected (fs.protected_symlinks) but follows where they are not. From the first name that
// does not exist on, the rest stays as written.
struct Risolto
{
    std::string percorso;
    QString rifiuto;
};

Risolto risolvi(const QByteArray &dato)
{
    constexpr int kMassimoCollegamenti = 40; // as the kernel's ELOOP
    const std::string scritto = dato.toStdString();
    std::string fatto; // resolved so far, no links in it; "" is the root
    if (scritto.empty() || scritto[0] != '/') {
        char *qui = getcwd(nullptr, 0);
        if (!qui)
            return {scritto, {}};
        fatto = qui;
        std::free(qui);
        if (fatto == "/")
            fatto.clear();
    }
    // The names still to walk, the next one last.
    std::vector<std::string> resto;
    const auto aggiungi = [&resto](const std::string &percorso) {
        std::vector<std::string> parti;
        std::size_t inizio = 0;
        while (inizio <= percorso.size()) {
            const std::size_t barra = std::min(percorso.find('/', inizio), percorso.size());
            if (barra > inizio)
                parti.push_back(percorso.substr(inizio, barra - inizio));
            inizio = barra + 1;
        }
        resto.insert(resto.end(), parti.rbegin(), parti.rend());
    };
    aggiungi(scritto);
    int collegamenti = 0;
    while (!resto.empty()) {
        const std::string parte = resto.back();
        resto.pop_back();
        if (parte == ".")
            continue;
        if (parte == "..") {
            fatto.resize(std::min(fatto.size(), fatto.rfind('/')));
            continue;
        }
        const std::string candidato = fatto + "/" + parte;
        struct stat voce
        {
        };
        if (lstat(candidato.c_str(), &voce) != 0) {
            fatto = candidato;
            for (auto it = resto.rbegin(); it != resto.rend(); ++it)
                fatto += "/" + *it;
            return {fatto, {}};
        }
        if (!S_ISLNK(voce.st_mode)) {
            fatto = candidato;
            continue;
        }
        struct stat cartella
        {
        };
        if (stat(fatto.empty() ? "/" : fatto.c_str(), &cartella) == 0
            && (cartella.st_mode & S_ISVTX) && (cartella.st_mode & S_IWOTH)
            && voce.st_uid != geteuid() && voce.st_uid != cartella.st_uid)
            return {{},
                    QStringLiteral("%1 passa per un collegamento che un altro utente ha lasciato "
                                   "nella cartella condivisa %2: non viene seguito.")
                        .arg(nome(dato), nome(QByteArray(fatto.empty() ? "/" : fatto.c_str())))};
        if (++collegamenti > kMassimoCollegamenti)
            return {{}, motivoErrore(ELOOP)};
        std::string bersaglio(static_cast<std::size_t>(voce.st_size > 0 ? voce.st_size : 255) + 1,
                              '\0');
        const ssize_t n = readlink(candidato.c_str(), bersaglio.data(), bersaglio.size());
        if (n < 0 || static_cast<std::size_t>(n) >= bersaglio.size())
            return {{}, motivoErrore(n < 0 ? errno : ENAMETOOLONG)};
        bersaglio.resize(static_cast<std::size_t>(n));
        if (!bersaglio.empty() && bersaglio[0] == '/')
            fatto.clear();
        aggiungi(bersaglio);
    }
    return {fatto.empty() ? "/" : fatto, {}};
}

// mkostemp makes its file readable by the owner alone, so a new document needs the mode an
// ordinary new file would get: with a mask of 022, 0666 becomes 0644.
mode_t permessiNuovoFile()
{
    // The mask can be read only by setting it, so the old one is put back at once.
    const mode_t maschera = umask(0);
    umask(maschera);
    return 0666 & ~maschera;
}

} // namespace

QString destinazioneNonValida(const QByteArray &percorso)
{
    if (const Risolto r = risolvi(percorso); !r.rifiuto.isEmpty())
        return r.rifiuto;
    struct stat st
    {
    };
    if (stat(percorso.constData(), &st) != 0) {
        struct stat collegamento
        {
        };
        if (lstat(percorso.constData(), &collegamento) == 0 && S_ISLNK(collegamento.st_mode))
            return QStringLiteral("%1 è un collegamento a un file che non esiste.")
                .arg(nome(percorso));
        return {}; // not there: a new file
    }
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("%1 è una cartella.").arg(nome(percorso));
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("%1 non è un file normale (è un dispositivo, una FIFO o un socket).")
            .arg(nome(percorso));
    return {};
}

QString salvaFile(const QByteArray &percorso, const QByteArray &documento)
{
    if (percorso.isEmpty())
        return QStringLiteral("manca il nome del file.");
    if (const QString no = destinazioneNonValida(percorso); !no.isEmpty())
        return no;

    // A link is written through, so that it stays a link to the new document: the file it
    // names is replaced, as resolved once (a link swapped in meanwhile is replaced itself).
    const Risolto risolto = risolvi(percorso);
    if (!risolto.rifiuto.isEmpty())
        return risolto.rifiuto;
    const std::string destinazione = risolto.percorso;
    struct stat vecchio
    {
    };
    const bool esiste = lstat(destinazione.c_str(), &vecchio) == 0;
    const std::string cartella = cartellaDi(destinazione);
    struct stat stCartella
    {
    };
    if (stat(cartella.c_str(), &stCartella) != 0) {
        if (errno == ENOTDIR)
            return QStringLiteral("nel percorso di %1 c'è un file al posto di una cartella.")
                .arg(nome(percorso));
        return QStringLiteral("la cartella %1 non esiste.").arg(nome(QByteArray(cartella.c_str())));
    }
    if (!S_ISDIR(stCartella.st_mode))
        return QStringLiteral("%1 non è una cartella.").arg(nome(QByteArray(cartella.c_str())));

    togliAbbandonati(cartella);

    std::string base = nomeDi(destinazione);
    const std::size_t aggiunta = 1 + std::strlen(kMarcaTemporaneo) + kLettereCasuali;
    if (base.size() + aggiunta > kNomeMassimo)
        base.resize(kNomeMassimo - aggiunta);
    std::string temporaneo = cartella + "/." + base + kMarcaTemporaneo + "XXXXXX";
    const int fd = mkostemp(temporaneo.data(), O_CLOEXEC);
    if (fd < 0) {
        const int errore = errno;
        if (errore == ENOSPC || errore == EDQUOT)
            return motivoErrore(errore);
        return QStringLiteral("la cartella %1 non permette di scrivere.")
            .arg(nome(QByteArray(cartella.c_str())));
    }
    // Held until the rename: the next save into this folder leaves a file in progress alone.
    flock(fd, LOCK_EX);
    // A run ended by a signal meanwhile takes it along.
    const int posto = daTogliereAllaFine(temporaneo.c_str());
    const auto rinuncia = [&](int errore) {
        unlink(temporaneo.c_str());
        dimenticaDaTogliere(posto);
        close(fd);
        return motivoErrore(errore);
    };
    if (esiste) {
        // The new document takes the old file's place with its owner and permissions.
        if (fchown(fd, vecchio.st_uid, vecchio.st_gid) != 0) {
            // Only root may give a file away; the user's own file keeps the user anyway.
        }
        fchmod(fd, vecchio.st_mode & 07777);
    } else {
        fchmod(fd, permessiNuovoFile());
    }
    int errore = 0;
    if (!scriviTutto(fd, documento, errore))
        return rinuncia(errore);
    // Some file systems (network ones, some quotas) tell of a full disk only here.
    if (fsync(fd) != 0)
        return rinuncia(errno);
    if (rename(temporaneo.c_str(), destinazione.c_str()) != 0)
        return rinuncia(errno);
    dimenticaDaTogliere(posto);
    close(fd);
    // The rename itself reaches the disk with the folder.
    if (const int fdCartella = open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        fdCartella >= 0) {
        fsync(fdCartella);
        close(fdCartella);
    }
    return {};
}

#else

QString destinazioneNonValida(const QByteArray &percorso)
{
    const QFileInfo info(nome(percorso));
    if (!info.exists())
        return {};
    if (info.isDir())
        return QStringLiteral("%1 è una cartella.").arg(nome(percorso));
    if (!info.isFile())
        return QStringLiteral("%1 non è un file normale.").arg(nome(percorso));
    return {};
}

QString salvaFile(const QByteArray &percorso, const QByteArray &documento)
{
    const QString p = nome(percorso);
    if (const QString no = destinazioneNonValida(percorso); !no.isEmpty())
        return no;
    const QFileInfo info(p);
    if (!info.dir().exists())
        return QStringLiteral("la cartella %1 non esiste.").arg(info.dir().path());
    // Unbuffered, so that a full disk fails the write itself instead of a flush at commit that
    // nobody checks; the file takes the target's place only once whole.
    QSaveFile file(p);
    // With the fallback, QSaveFile could write straight over the target where it cannot make a
    // temporary file, and a failed write would then cost the old document.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("la cartella %1 non permette di scrivere.").arg(info.dir().path());
    if (file.write(documento) != documento.size()) {
        // After cancelWriting, commit discards the temporary file instead of moving it into place.
        file.cancelWriting();
        file.commit();
        return QString::fromUtf8(kMotivoDiscoPieno);
    }
    if (!file.commit())
        return QStringLiteral("il file non ha potuto prendere il posto di %1.").arg(p);
    return {};
}

#endif

QString salvaDocumento(const QString &percorso, const QByteArray &documento)
{
    return salvaFile(QFile::encodeName(percorso), documento);
}

} // namespace vorteno
