// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServerCupsPrivato.h"

#include <QFile>
#include <QProcess>

#include <cups/cups.h>

#include <algorithm>
#include <string>

namespace vorteno::prova {

namespace {

// Runs a print server private to the tests, in a temporary folder, by handing subcommands to a
// shell script and asking CUPS about the jobs. The constructor first points this process's
// environment at the server's socket, then starts it, leaving a failure in m_errore; the
// destructor stops it. Child processes get the same socket through ambiente, while the job
// attributes are read in-process through libcups. Each child process is given at most this many
// milliseconds.
constexpr int kAttesaMs = 60000;

// Copies the process environment at each call, so the HOME and PATH set by the constructor reach
// the children too.
QProcessEnvironment ambiente(const QString &dir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), dir + QStringLiteral("/cups.sock"));
    return env;
}

} // namespace

ServerCupsPrivato::ServerCupsPrivato()
    : m_dir(QStringLiteral("/tmp/vorteno-cupsd.XXXXXX"))
{
    if (!m_dir.isValid()) {
        m_errore = QStringLiteral("no temporary directory");
        return;
    }
    // Every print-server client of this process talks to this server only.
    qputenv("CUPS_SERVER", (m_dir.path() + QStringLiteral("/cups.sock")).toLocal8Bit());
    // libcups reads per-user settings from the home folder; an empty one keeps the user's own
    // default printer and options out of the tests.
    qputenv("HOME", m_dir.path().toLocal8Bit());
    // Both variables can name a default queue, which need not exist on this server.
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    // lpadmin and cupsdisable live in /usr/sbin, which a normal user's PATH lacks.
    const QByteArray path = qgetenv("PATH");
    // The added colons make the first and last entries match like the others, and keep
    // "/usr/sbin2" from passing for "/usr/sbin".
    if (!(':' + path + ':').contains(":/usr/sbin:"))
        qputenv("PATH", path + ":/usr/sbin:/sbin");
    cupsSetServer(nullptr); // forget a server read before
    QString uscita;
    if (!script({QStringLiteral("avvia"), m_dir.path()}, &uscita))
        m_errore = QStringLiteral("cupsd did not start: ") + uscita;
}

ServerCupsPrivato::~ServerCupsPrivato()
{
    // Runs while m_dir still exists, since members are destroyed after this body; the result is
    // ignored, as nobody is left to receive it.
    script({QStringLiteral("ferma"), m_dir.path()});
}

bool ServerCupsPrivato::script(const QStringList &argomenti, QString *uscita)
{
    QProcess p;
    p.setProcessEnvironment(ambiente(m_dir.path()));
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("bash"), QStringList {QStringLiteral(CUPSD_PRIVATO)} + argomenti);
    const bool finito = p.waitForFinished(kAttesaMs);
    // Read on failure too, with standard error merged in, so that callers can report why the
    // script failed.
    if (uscita)
        *uscita = QString::fromLocal8Bit(p.readAll());
    return finito && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool ServerCupsPrivato::ferma()
{
    return script({QStringLiteral("ferma"), m_dir.path()});
}

bool ServerCupsPrivato::riavvia()
{
    return script({QStringLiteral("riavvia"), m_dir.path()});
}

bool ServerCupsPrivato::ricreaCoda()
{
    return script({QStringLiteral("coda"), m_dir.path()});
}

bool ServerCupsPrivato::comando(const QString &programma, const QStringList &argomenti)
{
    QProcess p;
    p.setProcessEnvironment(ambiente(m_dir.path()));
    p.start(programma, argomenti);
    return p.waitForFinished(kAttesaMs) && p.exitStatus() == QProcess::NormalExit
        && p.exitCode() == 0;
}

int ServerCupsPrivato::lavoriInAttesa() const
{
    QProcess p;
    p.setProcessEnvironment(ambiente(m_dir.path()));
    p.start(QStringLiteral("lpstat"),
            {QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o")});
    // -1 keeps "could not ask" apart from 0, an empty queue.
    if (!p.waitForFinished(kAttesaMs) || p.exitStatus() != QProcess::NormalExit
        || p.exitCode() != 0)
        return -1;
    // lpstat prints one line per job, so the line ends are the count.
    return static_cast<int>(p.readAllStandardOutput().count('\n'));
}

bool ServerCupsPrivato::uscitaPresente() const
{
    return QFile::exists(m_dir.path() + QStringLiteral("/out/job.pdf"));
}

QString ServerCupsPrivato::attributoUltimoLavoro(const char *nome, const char *coda) const
{
    cups_job_t *lavori = nullptr;
    // The 0 asks for the jobs of every user. An error gives a negative count: the loop is skipped
    // and ultimo stays 0, as with no jobs.
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &lavori, coda, 0, CUPS_WHICHJOBS_ALL);
    int ultimo = 0;
    // CUPS numbers jobs upwards, so the highest id is the latest, whatever order the list comes
    // in.
    for (int k = 0; k < n; ++k)
        ultimo = std::max(ultimo, lavori[k].id);
    cupsFreeJobs(n, lavori);
    if (ultimo == 0)
        return {};
    ipp_t *richiesta = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(ultimo);
    ippAddString(richiesta, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    ippAddString(richiesta, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 nome);
    // cupsDoRequest frees the request itself; only the answer is left to delete here.
    ipp_t *risposta = cupsDoRequest(CUPS_HTTP_DEFAULT, richiesta, "/");
    QString valore;
    // Takes the first value only; a missing attribute, or one that does not hold text, gives an
    // empty string.
    if (ipp_attribute_t *a = ippFindAttribute(risposta, nome, IPP_TAG_ZERO))
        valore = QString::fromUtf8(ippGetString(a, 0, nullptr));
    ippDelete(risposta);
    return valore;
}

QString ServerCupsPrivato::attendiLavoro(const QString &nome)
{
    QString uscita;
    // The waiting is done by the script, within the limit set in script(); on failure its output
    // goes to the test log and the path returned is empty.
    if (!script({QStringLiteral("attendi"), m_dir.path(), nome}, &uscita)) {
        qWarning("%s", qPrintable(uscita));
        return {};
    }
    return m_dir.path() + QStringLiteral("/out/%1.pdf").arg(nome);
}

} // namespace vorteno::prova
