// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <span>

namespace vorteno::guida {

// One section of the guide: its name (for `vedix --sezione NOME` and the windows' F1), its
// title in the list, and its page under pagine/ in the resources (none: made by the program).
struct Sezione
{
    const char *nome;
    const char *titolo; // UTF-8
    const char *pagina;
};

// Every section, in the order of the list.
std::span<const Sezione> sezioni();

// The section of that name, or nullptr.
const Sezione *trovaSezione(QStringView nome);

// The section's HTML: its page as built into the program, or the page made for it.
QString htmlSezione(const Sezione &sezione);

// The section's text as the reader sees it, without markup.
QString testoSezione(const Sezione &sezione);

// A text made comparable for searching: lower case, accents and runs of blanks dropped, so
// that "perche" finds "perché" and a line break counts as one blank.
QString piega(QStringView testo);

// The section's text folded as above, as the search looks in it.
const QString &testoRicerca(const Sezione &sezione);

// Whether the section's text holds the word or words (folded as above); an empty query is
// held by every section.
bool contiene(const Sezione &sezione, QStringView ricerca);

} // namespace vorteno::guida
