// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts the program shows to the teacher, read from its sources by the forms they are
// written in: a constant named kMessaggio… or kAvviso…, a literal given to MsgBox, the
// command line's reasons (ErroreUso {…}, fallimento(…)), and any line that begins with
// "Vorteno.1: ". A text made of pieces and values gives its fixed pieces, one each.

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace estrai {

struct Messaggio
{
    QString pezzo; // a fixed piece of the text, trimmed of blanks and punctuation at its ends
    int riga;      // where it is written
};

// The source without its comments, same length and lines, strings kept.
inline QString senzaCommenti(const QString &s)
{
    QString r = s;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QChar c = r[i];
        if (c == u'"' || c == u'\'') {
            for (++i; i < r.size() && r[i] != c; ++i) {
                if (r[i] == u'\\')
                    ++i;
            }
        } else if (c == u'/' && i + 1 < r.size() && r[i + 1] == u'/') {
            for (; i < r.size() && r[i] != u'\n'; ++i)
                r[i] = u' ';
        } else if (c == u'/' && i + 1 < r.size() && r[i + 1] == u'*') {
            for (; i + 1 < r.size() && !(r[i] == u'*' && r[i + 1] == u'/'); ++i) {
                if (r[i] != u'\n')
                    r[i] = u' ';
            }
            if (i + 1 < r.size())
                r[i] = r[i + 1] = u' ';
        }
    }
    return r;
}

// From `da` on: each run of adjacent string literals (joined, as the compiler joins them) up to
// where `fine` is met outside any literal, or the first character of another kind when
// `fine` is null.
inline QStringList letterali(const QString &s, qsizetype da, QChar fine = QChar())
{
    QStringList runs;
    QString corrente;
    bool inRun = false;
    int profondita = 0;
    for (qsizetype i = da; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'"') {
            QString testo;
            for (++i; i < s.size() && s[i] != u'"'; ++i) {
                if (s[i] == u'\\' && i + 1 < s.size()) {
                    ++i;
                    testo += s[i] == u'n' ? QChar(u'\n') : s[i] == u't' ? QChar(u'\t') : s[i];
                } else {
                    testo += s[i];
                }
            }
            corrente += testo;
            inRun = true;
            continue;
        }
        if (c.isSpace())
            continue;
        if (inRun) {
            runs << corrente;
            corrente.clear();
            inRun = false;
        }
        if (fine.isNull())
            break;
        if (c == u'(' || c == u'{')
            ++profondita;
        else if ((c == u')' || c == u'}') && profondita > 0)
            --profondita;
        else if (c == fine && profondita == 0)
            break;
        else if (c == u';')
            break;
    }
    if (inRun)
        runs << corrente;
    return runs;
}

// The fixed pieces of a text: split where a value goes (%s, %d, %1…) or a line ends.
inline QStringList pezzi(const QString &testo)
{
    static const QRegularExpression segnaposto(QStringLiteral("%[0-9]|%[a-z]|\\n"));
    static const QString margini = QStringLiteral(" \t\"'.,:;()«»…?!");
    QStringList fuori;
    for (QString p : testo.split(segnaposto)) {
        while (!p.isEmpty() && margini.contains(p.front()))
            p.remove(0, 1);
        while (!p.isEmpty() && margini.contains(p.back()))
            p.chop(1);
        qsizetype lettere = 0;
        for (const QChar c : p)
            lettere += c.isLetter() ? 1 : 0;
        if (lettere >= 5)
            fuori << p;
    }
    return fuori;
}

// Every message of one source file.
inline QList<Messaggio> messaggi(const QString &sorgente)
{
    const QString s = senzaCommenti(sorgente);
    QList<Messaggio> trovati;
    const auto aggiungi = [&](qsizetype dove, const QStringList &testi) {
        const int riga = int(s.left(dove).count(u'\n')) + 1;
        for (const QString &t : testi) {
            for (const QString &p : pezzi(t))
                trovati.append({p, riga});
        }
    };

    // Each form, and where its literals begin; `fine` bounds an expression of pieces.
    struct Forma
    {
        QRegularExpression inizio;
        QChar fine;
    };
    static const QList<Forma> forme = {
        {QRegularExpression(QStringLiteral("\\bk(?:Messaggio|Avviso)\\w*\\s*(?:\\[\\])?\\s*=")),
         QChar()},
        {QRegularExpression(QStringLiteral(
             "\\bMsgBox\\s*\\(\\s*(?:QStringLiteral\\s*\\(|QString::fromUtf8\\s*\\()?")),
         QChar()},
        {QRegularExpression(QStringLiteral("\\bErroreUso\\s*\\{")), u'}'},
        {QRegularExpression(QStringLiteral("\\bfallimento\\s*\\(")), u')'},
    };
    for (const Forma &forma : forme) {
        for (const QRegularExpressionMatch &m : forma.inizio.globalMatch(s))
            aggiungi(m.capturedStart(), letterali(s, m.capturedEnd(), forma.fine));
    }
    // A line of the program's own, wherever it is written.
    static const QRegularExpression proprio(QStringLiteral("\"Vorteno\\.1: "));
    for (const QRegularExpressionMatch &m : proprio.globalMatch(s))
        aggiungi(m.capturedStart(), letterali(s, m.capturedStart()).mid(0, 1));
    return trovati;
}

} // namespace estrai
