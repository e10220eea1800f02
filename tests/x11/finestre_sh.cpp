// SPDX-License-Identifier: GPL-3.0-or-later
// Writes to standard output, as bash, what the window-system tests (X11 and wine) need of the
// program's windows: each window's title and inner area, and each control's rectangle in twips
// of that inner area (frames added up). Run at build time, so the tests follow the tables.
#include "FrmClasse.h"
#include "FrmInizio.h"
#include "FrmStampa.h"
#include "frmSfondo.h"

#include <cstdio>
#include <map>
#include <string>

using vorteno::ui::DescrizioneControllo;
using vorteno::ui::DescrizioneFinestra;
using vorteno::ui::Rettangolo;

namespace {

// A bash word in single quotes.
std::string quotato(const std::string &testo)
{
    std::string q = "'";
    for (const char c : testo) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q += '\'';
}

// The control's key: its name, and its index for an element of a control array ("Chk(3)").
std::string chiave(const DescrizioneControllo &c)
{
    std::string k = c.nome;
    if (c.indice > 0)
        k += '(' + std::to_string(c.indice) + ')';
    return k;
}

} // namespace

int main()
{
    const DescrizioneFinestra *finestre[] = {
        &vorteno::kFormafrmSfondo,
        &vorteno::kFormaFrmInizio,
        &vorteno::kFormaFrmStampa,
        &vorteno::kFormaFrmClasse,
    };
    std::string titoli, interni, rettangoli;
    for (const DescrizioneFinestra *f : finestre) {
        const std::string nome = f->nome;
        titoli += "    [" + quotato(nome) + "]=" + quotato(f->didascalia) + '\n';
        interni += "    [" + quotato(nome) + "]='" + std::to_string(f->larghezza) + ' '
            + std::to_string(f->altezza) + "'\n";
        // Frames come before what they hold: their places are known when a child needs them.
        std::map<std::string, Rettangolo> cornici;
        for (const DescrizioneControllo &c : f->controlli) {
            Rettangolo r = c.rettangolo;
            if (c.genitore) {
                const auto g = cornici.find(c.genitore);
                if (g == cornici.end()) {
                    std::fprintf(stderr, "%s.%s: frame %s not found before it\n", f->nome, c.nome,
                                 c.genitore);
                    return 1;
                }
                r.x += g->second.x;
                r.y += g->second.y;
            }
            if (c.indice == 0)
                cornici[c.nome] = r;
            rettangoli += "    [" + quotato(nome + '.' + chiave(c)) + "]='" + std::to_string(r.x)
                + ' ' + std::to_string(r.y) + ' ' + std::to_string(r.larghezza) + ' '
                + std::to_string(r.altezza) + "'\n";
        }
    }
    std::printf("# shellcheck shell=bash\n"
                "# Written at build time from the windows' tables (tests/x11/finestre_sh.cpp).\n"
                "# shellcheck disable=SC2034 # read by the scripts that source it\n"
                "declare -gA FINESTRA_TITOLO=(\n%s)\n"
                "# Inner area (below the menu bar): width and height in twips.\n"
                "declare -gA FINESTRA_INTERNO=(\n%s)\n"
                "# WINDOW.CONTROL: left, top, width, height in twips of the inner area.\n"
                "declare -gA RETTANGOLO=(\n%s)\n",
                titoli.c_str(), interni.c_str(), rettangoli.c_str());
    return std::ferror(stdout) ? 1 : 0;
}
