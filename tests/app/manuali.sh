#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# manuali.sh VORTENO_CLASSE MAN_PAGE...: every option that vorteno-classe --help lists is
# described in each manual page (as .B/.BI/.RB text, dashes escaped), in its list of options
# and in its synopsis alike.
set -uo pipefail
programma=${1:?VORTENO_CLASSE}
shift
aiuto=$(QT_QPA_PLATFORM=offscreen "$programma" --help) || { echo "FAIL: --help"; exit 1; }
mapfile -t opzioni < <(grep -oE -- '--[a-z][a-z-]*' <<<"$aiuto" | sort -u)
[ ${#opzioni[@]} -gt 10 ] || { echo "FAIL: --help lists only ${#opzioni[@]} options"; exit 1; }
esito=0
for pagina in "$@"; do
    # The page's option entries: the line after each .TP; the synopsis: from .SH's second
    # section heading to the third.
    voci=$(awk 'p { print; p = 0 } /^\.TP/ { p = 1 }' "$pagina" | sed 's/\\-/-/g')
    sintassi=$(awk '/^\.SH/ { n++ } n == 2' "$pagina" | sed 's/\\-/-/g')
    for o in "${opzioni[@]}"; do
        case $o in --help | --version) continue ;; esac
        grep -qE -- "(^|[ \"])$o( |\"|$)" <<<"$voci" \
            || { echo "FAIL: $pagina has no entry for $o"; esito=1; }
        grep -qE -- "(^|[ \"(\[])$o( |\"|\]|$)" <<<"$sintassi" \
            || { echo "FAIL: $pagina's synopsis lacks $o"; esito=1; }
    done
done
[ $esito -eq 0 ] && echo "${#opzioni[@]} options of --help in $# manual pages"
exit $esito
