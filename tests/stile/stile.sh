#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# stile.sh formato|script SOURCE: the checkout's style, outside the build folders.
#   formato  every C++ source and header is laid out as .clang-format says
#   script   shellcheck finds nothing in any shell script (*.sh, and files that start with a
#            bash or sh line), the sourced files followed from the checkout's root
set -uo pipefail
what=${1:?formato|script} root=$(cd "${2:?SOURCE}" && pwd)
cd "$root" || exit 1

# files NAME_PATTERN...: the checkout's files by name, NUL-separated, without build folders.
files() {
    local -a names=()
    local n
    for n in "$@"; do names+=(-o -name "$n"); done
    find . \( -path ./.git -o -path './build*' -o -path ./out \) -prune -o -type f \
        \( "${names[@]:1}" \) -print0 | sort -z
}

case $what in
formato)
    command -v clang-format >/dev/null || { echo "clang-format is missing (scripts/deps.sh)"; exit 1; }
    mapfile -d '' sorgenti < <(files '*.cpp' '*.h')
    [ ${#sorgenti[@]} -gt 0 ] || { echo "no C++ files under $root"; exit 1; }
    clang-format --dry-run --Werror "${sorgenti[@]}" || {
        echo "FAIL: not laid out as .clang-format says (clang-format -i FILE mends it)"
        exit 1
    }
    echo "${#sorgenti[@]} C++ files laid out as .clang-format says"
    ;;
script)
    command -v shellcheck >/dev/null || { echo "shellcheck is missing (scripts/deps.sh)"; exit 1; }
    script=()
    while IFS= read -r -d '' f; do
        case $f in
        *.sh) script+=("$f") ;;
        *) head -n1 "$f" 2>/dev/null | grep -qE '^#!.*\b(ba)?sh\b' && script+=("$f") ;;
        esac
    done < <(files '*')
    [ ${#script[@]} -gt 0 ] || { echo "no shell scripts under $root"; exit 1; }
    shellcheck -x -P SCRIPTDIR "${script[@]}" || { echo "FAIL: shellcheck (above)"; exit 1; }
    echo "${#script[@]} shell scripts pass shellcheck"
    ;;
*)
    echo "usage: $0 formato|script SOURCE" >&2
    exit 2
    ;;
esac
