// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for a print server that stalls, in a process of its own so that the test process
// counts only its own sockets:
//
//   relais_bloccabile SOCKET SERVER_SOCKET
//
// listens on SOCKET and passes each connection on to SERVER_SOCKET. Lines on standard input set
// its mode: "mai" passes everything on, "subito" falls silent at once, "pdf" falls silent once a
// client has sent the end of a PDF document, "pdf-connessione" silences only the connection that
// sent it (the server still answers others, as one stuck on a single request), "conferma" falls
// silent at the first request after a client has sent the end of a PDF document (the document
// itself is answered: the server freezes just after confirming it). Silent, it still
// accepts connections and reads what clients send, but passes nothing on, as a server that has
// stopped working would. It prints "pronto" once it listens and ends when standard input closes.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kFinePdf = "%%EOF";

bool indirizzo(const char *percorso, sockaddr_un &a)
{
    std::memset(&a, 0, sizeof a);
    a.sun_family = AF_UNIX;
    if (std::strlen(percorso) >= sizeof a.sun_path)
        return false;
    std::strcpy(a.sun_path, percorso);
    return true;
}

struct Coppia
{
    int cliente;
    int server;
    std::string coda; // the client's last bytes, for a PDF's end split across reads
    bool zitta = false;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    sockaddr_un qui, la;
    if (!indirizzo(argv[1], qui) || !indirizzo(argv[2], la))
        return 2;
    unlink(argv[1]);
    const int ascolto = socket(AF_UNIX, SOCK_STREAM, 0);
    if (ascolto < 0 || bind(ascolto, reinterpret_cast<sockaddr *>(&qui), sizeof qui) != 0
        || listen(ascolto, 16) != 0)
        return 1;
    std::printf("pronto\n");
    std::fflush(stdout);

    enum { Mai, Subito, DopoIlPdf, DopoIlPdfSoloQuella, DopoLaConferma } modo = Mai;
    bool zitto = false;
    bool pdfVisto = false; // DopoLaConferma: a document's end has gone by
    std::vector<Coppia> coppie;
    std::string comando;
    char buffer[65536];
    for (;;) {
        std::vector<pollfd> attesa = {{0, POLLIN, 0}, {ascolto, POLLIN, 0}};
        for (const Coppia &c : coppie) {
            attesa.push_back({c.cliente, POLLIN, 0});
            attesa.push_back({c.server, POLLIN, 0});
        }
        if (poll(attesa.data(), attesa.size(), -1) < 0)
            return 1;
        if (attesa[0].revents) {
            const ssize_t n = read(0, buffer, sizeof buffer);
            if (n <= 0)
                break;
            comando.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t fine; (fine = comando.find('\n')) != std::string::npos;) {
                const std::string riga = comando.substr(0, fine);
                comando.erase(0, fine + 1);
                modo = riga == "subito"         ? Subito
                    : riga == "pdf"             ? DopoIlPdf
                    : riga == "pdf-connessione" ? DopoIlPdfSoloQuella
                    : riga == "conferma"        ? DopoLaConferma
                                                : Mai;
                zitto = modo == Subito;
                pdfVisto = false;
                if (modo == Mai)
                    for (Coppia &c : coppie)
                        c.zitta = false;
            }
        }
        if (attesa[1].revents & POLLIN) {
            const int cliente = accept(ascolto, nullptr, nullptr);
            const int server = socket(AF_UNIX, SOCK_STREAM, 0);
            if (cliente >= 0 && server >= 0
                && connect(server, reinterpret_cast<sockaddr *>(&la), sizeof la) == 0) {
                coppie.push_back({cliente, server, {}});
            } else {
                if (cliente >= 0)
                    close(cliente);
                if (server >= 0)
                    close(server);
            }
            continue; // the list changed under the poll set
        }
        std::vector<std::size_t> chiuse;
        for (std::size_t k = 0; k < coppie.size(); ++k) {
            Coppia &c = coppie[k];
            bool chiusa = false;
            for (int lato = 0; lato < 2 && !chiusa; ++lato) {
                const pollfd &p = attesa[2 + 2 * k + static_cast<std::size_t>(lato)];
                if (!(p.revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                const ssize_t n = read(p.fd, buffer, sizeof buffer);
                if (n <= 0) {
                    chiusa = true;
                    break;
                }
                bool passa = !zitto && !c.zitta;
                if (lato == 0 && modo == DopoLaConferma && passa) {
                    // A new request (not the end of the document's chunks) after the document.
                    const std::string_view letto(buffer, static_cast<std::size_t>(n));
                    if (pdfVisto && (letto.starts_with("POST ") || letto.starts_with("GET ")))
                        zitto = true;
                    passa = !zitto;
                    c.coda.append(buffer, static_cast<std::size_t>(n));
                    pdfVisto = pdfVisto || c.coda.find(kFinePdf) != std::string::npos;
                    if (c.coda.size() > kFinePdf.size())
                        c.coda.erase(0, c.coda.size() - kFinePdf.size());
                }
                if (lato == 0 && (modo == DopoIlPdf || modo == DopoIlPdfSoloQuella) && passa) {
                    c.coda.append(buffer, static_cast<std::size_t>(n));
                    // The document is in: it is passed on, then nothing more.
                    const bool fine = c.coda.find(kFinePdf) != std::string::npos;
                    if (modo == DopoIlPdf)
                        zitto = fine;
                    else
                        c.zitta = fine;
                    if (c.coda.size() > kFinePdf.size())
                        c.coda.erase(0, c.coda.size() - kFinePdf.size());
                }
                if (passa
                    && write(lato == 0 ? c.server : c.cliente, buffer, static_cast<std::size_t>(n))
                        != n)
                    chiusa = true;
            }
            if (chiusa)
                chiuse.push_back(k);
        }
        for (auto it = chiuse.rbegin(); it != chiuse.rend(); ++it) {
            close(coppie[*it].cliente);
            close(coppie[*it].server);
            coppie.erase(coppie.begin() + static_cast<std::ptrdiff_t>(*it));
        }
    }
    unlink(argv[1]);
    return 0;
}
