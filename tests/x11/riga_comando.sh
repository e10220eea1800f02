#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# riga_comando.sh VORTENO VERSION: --help and --version (and -h, -v) answer without a display
# and end with status 0; every start-up failure is one Italian line and status 1, never Qt's
# abort.
set -u
vorteno=$1
versione=$2
fallimenti=0
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vorteno-riga.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime" "$scratch/home"

# caso DESCRIPTION STATUS STDOUT_REGEX STDERR_LINES ENV... -- ARGS...: runs the program with only
# the given environment (an empty STDOUT_REGEX: nothing on stdout) and checks its status, its output and how many lines it wrote to stderr.
caso() {
    local desc=$1 stato=$2 uscita=$3 righe=$4 ambiente=() ; shift 4
    while [ "$1" != -- ]; do ambiente+=("$1"); shift; done
    shift
    local out=$scratch/out err=$scratch/err s n
    # A home of its own, as every user has: without one fontconfig has nowhere to keep its cache
    # and says so before the program's own line.
    env -i PATH="$PATH" HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" "${ambiente[@]}" \
        timeout 30 "$vorteno" "$@" >"$out" 2>"$err" </dev/null
    s=$?
    n=$(wc -l <"$err")
    if [ "$s" -eq "$stato" ] && [ "$n" -eq "$righe" ] &&
        { if [ -z "$uscita" ]; then [ ! -s "$out" ]; else grep -Eq "$uscita" "$out"; fi; } &&
        { [ "$righe" -eq 0 ] || grep -q '^Vorteno\.1' "$err"; }; then
        echo "ok - $desc"
    else
        echo "FAIL - $desc: status $s (expected $stato), $n line(s) on stderr (expected $righe)"
        sed 's/^/#   out: /' "$out"; sed 's/^/#   err: /' "$err"
        fallimenti=$((fallimenti + 1))
    fi
}

for a in --help -h; do
    caso "$a prints the usage" 0 '^Uso: vorteno' 0 -- "$a"
done
for a in --version -v; do
    caso "$a prints the version" 0 "^Vorteno\\.1 ${versione//./\\.}\$" 0 -- "$a"
done
caso "--help wins over other arguments" 0 '^Uso: vorteno' 0 DISPLAY=:1 -- qualcosa --help
caso "no display at all" 1 '' 1 -- 
caso "an X display that cannot be reached" 1 '' 1 DISPLAY=:9999 -- 
caso "an unknown platform" 1 '' 1 -- -platform nonesuch
caso "an unknown platform in QT_QPA_PLATFORM" 1 '' 1 QT_QPA_PLATFORM=nonesuch -- 
caso "a Wayland display that cannot be reached, no X display" 1 '' 1 \
    WAYLAND_DISPLAY=vorteno-nessuno -- 
caso "other arguments are ignored" 1 '' 1 -- --nonesiste

if [ "$fallimenti" -ne 0 ]; then echo "$fallimenti check(s) failed"; exit 1; fi
echo "all checks passed"
