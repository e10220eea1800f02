#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# test_pacchetto.sh STEP WORK [args]: the Debian package, packed from a finished build.
#   costruisci WORK BUILD VERSION CPACK
#                            run CPack on BUILD with its output in WORK, unpack into WORK/root
#   contenuto WORK VERSION   files and control fields of the package (VERSION: the Debian
#                            version); apt accepts its Depends
#   debian WORK VERSION      lintian finds no error or warning; the changelog starts at VERSION
#   indurimento WORK         every program is built with Debian's hardening and stripped
#   manuale WORK             every program has a manual page, and each page renders without warnings
#   metadati WORK VERSION    the desktop entry and metainfo validate and agree with each other
#                            (VERSION: the project's release in the metainfo)
#   avvio WORK               the menu entry starts the unpacked program under Xvfb; it shows its
#                            window and ends with 0 when the window manager closes it
# pipefail: a producer cut short by grep -q fails the pipe, so big outputs go through <<<.
set -uo pipefail

step=$1 work=$2
shift 2
deb_file="$work/deb-file" # holds the path of the package that "costruisci" made
root="$work/root"
app_id=it.vorteno.vorteno

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

costruisci() {
    local build=$1 version=$2 cpack=$3
    [ -n "$work" ] || fail "no work folder"
    rm -rf "$work"
    mkdir -p "$work" || fail "cannot make $work"
    # CPack's staging and output go to WORK, so the build tree gains nothing but that folder.
    "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log"; fail "cpack"; }

    local expected
    expected="$work/cpack/vorteno_${version}_$(dpkg --print-architecture).deb"
    [ -f "$expected" ] || { ls "$work/cpack"/*.deb; fail "no $expected"; }
    echo "$expected" >"$deb_file"
    dpkg -x "$expected" "$root" || fail "dpkg -x"
    echo "package: $expected ($(stat -c %s "$expected") bytes)"
}

pacchetto() {
    [ -s "$deb_file" ] || fail "no package built (run the costruisci step first)"
    cat "$deb_file"
}

contenuto() {
    local version=$1 deb
    deb=$(pacchetto) || exit 1
    local list
    list=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|') || fail "dpkg-deb -c"
    local f missing=0
    for f in /usr/bin/vorteno /usr/bin/vorteno-classe /usr/bin/vedix \
        /usr/share/applications/$app_id.desktop \
        /usr/share/metainfo/$app_id.metainfo.xml \
        /usr/share/icons/hicolor/scalable/apps/$app_id.svg \
        /usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$app_id.png \
        /usr/share/doc/vorteno/copyright /usr/share/doc/vorteno/changelog.Debian.gz \
        /usr/share/man/{,en/}man1/{vorteno,vorteno-classe,vedix}.1.gz \
        /usr/share/lintian/overrides/vorteno; do
        grep -qxF "$f" <<<"$list" || { echo "missing from the package: $f" >&2; missing=1; }
    done
    [ $missing -eq 0 ] || fail "package contents"
    # Nothing outside the prefix, no build leftovers (static libraries, headers).
    ! grep -vE '^/usr/(bin|share)(/|$)|^/$|^/usr/$' <<<"$list" || fail "unexpected paths above"

    # A packaged program finds its libraries where the system keeps them, never by a run path.
    local programma
    for programma in "$root"/usr/bin/*; do
        ! readelf -d "$programma" | grep -E 'RPATH|RUNPATH' || fail "run path in $programma"
    done

    [ "$(dpkg-deb -f "$deb" Package)" = vorteno ] || fail "Package field"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version is not $version"
    [ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "Section field"
    [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer"

    local depends
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    # Besides the linked libraries: the platform plugin's package (as this system has it), the
    # fonts the windows and sheets ask for, the default sans font, the print client, the menu
    # icon's theme, Qt's Italian texts.
    local xcb_pkg
    xcb_pkg=$(dpkg -S "$(find /usr/lib/*/qt6/plugins/platforms -name libqxcb.so | head -1)" | cut -d: -f1)
    local p
    for p in libqt6widgets6 libcups2 fonts-liberation fonts-dejavu-core hicolor-icon-theme \
        qt6-translations-l10n "$xcb_pkg"; do
        grep -qE "(^|, )$p( |,|$)" <<<"$depends" || fail "Depends lacks $p"
    done
    # The program talks to a print server and loads only its client library: the server (with
    # its browsing daemon, avahi, colord, sane and ghostscript) is at most suggested.
    local f server
    for f in Depends Recommends; do
        for server in cups cups-daemon cups-browsed; do
            grep -qE "(^|, )$server( |,|$)" <<<"$(dpkg-deb -f "$deb" "$f")" &&
                fail "$f names the print server $server"
        done
    done
    grep -qE "(^|, )cups( |,|$)" <<<"$(dpkg-deb -f "$deb" Suggests)" || fail "Suggests lacks cups"
    # Every name resolves and is satisfied as apt would install it (simulated, nothing changes).
    # --reinstall: with this version already installed apt would otherwise have nothing to do.
    apt-get -s -q --reinstall install "$deb" >"$work/apt.log" 2>&1 ||
        { cat "$work/apt.log"; fail "apt rejects the package"; }
    grep -q '^Inst vorteno ' "$work/apt.log" || { cat "$work/apt.log"; fail "apt would not install it"; }
}

debian() {
    local version=$1 deb
    deb=$(pacchetto) || exit 1
    # Lintian refuses to be quiet about running as root; that notice is no finding. Its scratch
    # files (an unpacked package, a cache) go into the work folder, not /tmp.
    mkdir -p "$work/lintian-tmp" || fail "cannot make $work/lintian-tmp"
    TMPDIR=$work/lintian-tmp lintian --fail-on error,warning --display-info --pedantic "$deb" 2> >(grep -v 'root privileges' >&2) ||
        fail "lintian reports errors or warnings (above)"
    rm -rf "$work/lintian-tmp"
    echo "lintian: no error or warning"

    local changelog=$root/usr/share/doc/vorteno/changelog.Debian.gz primo
    primo=$(zcat "$changelog" | head -1)
    [[ $primo == "vorteno ($version) "* ]] || fail "the changelog starts with \"$primo\", not $version"
    head -1 "$root/usr/share/doc/vorteno/copyright" |
        grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "copyright is not in the machine-readable format"
    grep -qx 'License: GPL-3+' "$root/usr/share/doc/vorteno/copyright" || fail "copyright: no GPL-3+"
}

indurimento() {
    pacchetto >/dev/null || exit 1
    local programma rapporto campo
    for programma in "$root"/usr/bin/*; do
        rapporto=$(hardening-check "$programma")
        echo "$rapporto"
        # Stack-clash and control-flow lines are left out: Debian 12's start files carry no CET
        # marks, and small frames need no stack-clash probes.
        for campo in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
            "Read-only relocations" "Immediate binding"; do
            grep -qE "^ $campo: yes" <<<"$rapporto" || fail "$programma: $campo is not yes"
        done
        grep -q ', stripped' <<<"$(file -b "$programma")" || fail "$programma is not stripped"
        ! grep -qE ' \.(comment|note) ' <<<"$(readelf -S "$programma")" ||
            fail "$programma keeps .comment/.note"
    done
}

manuale() {
    pacchetto >/dev/null || exit 1
    local programma pagina avvisi
    for programma in "$root"/usr/bin/*; do
        pagina=$root/usr/share/man/man1/$(basename "$programma").1.gz
        [ -f "$pagina" ] || fail "no manual page for $(basename "$programma")"
    done
    for pagina in $(find "$root/usr/share/man" -name '*.gz' | sort); do
        # man's own check: groff's warnings, lines too long for the terminal included.
        avvisi=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$pagina" 2>&1 >/dev/null)
        [ -z "$avvisi" ] || fail "$pagina: $avvisi"
        [ -n "$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$pagina" 2>/dev/null)" ] || fail "$pagina is empty"
        echo "renders: ${pagina#"$root"}"
    done
    # The Italian page is the default one; the English one sits under en/.
    grep -q '^\.SH DESCRIZIONE' <<<"$(zcat "$root/usr/share/man/man1/vorteno.1.gz")" || fail "man1 is not Italian"
    grep -q '^\.SH DESCRIPTION' <<<"$(zcat "$root/usr/share/man/en/man1/vorteno.1.gz")" ||
        fail "en/man1 is not English"
}

# valore FILE KEY: the value of KEY= in a desktop entry's main group.
valore() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$2"'=//p}' "$1"
}

# testo FILE TAG [LANG]: the one-line text of <TAG> (untranslated, or xml:lang=LANG) in the metainfo.
testo() {
    if [ -n "${3:-}" ]; then
        sed -n "s|^ *<$2 xml:lang=\"$3\">\(.*\)</$2>\$|\1|p" "$1"
    else
        sed -n "s|^ *<$2>\(.*\)</$2>\$|\1|p" "$1"
    fi
}

metadati() {
    local version=$1
    pacchetto >/dev/null || exit 1
    local desktop=$root/usr/share/applications/$app_id.desktop
    local metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
    appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli validate --pedantic"

    # Both speak English by default and Italian beside it, with the same summary.
    [ "$(valore "$desktop" Comment)" = "$(testo "$metainfo" summary)" ] ||
        fail "Comment and the metainfo summary differ"
    [ "$(valore "$desktop" 'Comment\[it\]')" = "$(testo "$metainfo" summary it)" ] ||
        fail "Comment[it] and the Italian summary differ"
    [ -n "$(valore "$desktop" 'Keywords\[it\]')" ] || fail "no Italian keywords in the entry"
    [ -n "$(testo "$metainfo" keyword it)" ] || fail "no Italian keywords in the metainfo"
    [ "$(testo "$metainfo" project_license)" = GPL-3.0-or-later ] || fail "project_license"
    grep -qE '^ *<metadata_license>(CC0-1.0|FSFAP)</metadata_license>$' "$metainfo" || fail "metadata_license"
    # Two screenshots, each captioned in both languages, of the pictures kept in docs/.
    local immagine n=0
    for immagine in schermata-inizio.png schermata-scheda.png; do
        grep -qE "<image type=\"source\"[^>]*>https://[^<]*/docs/$immagine</image>" "$metainfo" ||
            fail "no screenshot of $immagine"
        n=$((n + 1))
    done
    [ "$(grep -c '^ *<caption>' "$metainfo")" -eq $n ] || fail "a screenshot without an English caption"
    [ "$(grep -c '^ *<caption xml:lang="it">' "$metainfo")" -eq $n ] ||
        fail "a screenshot without an Italian caption"

    [ "$(valore "$desktop" Exec)" = vorteno ] || fail "Exec is not the installed program"
    [ -x "$root/usr/bin/$(valore "$desktop" TryExec)" ] || fail "TryExec names no installed program"
    valore "$desktop" Categories | grep -q '^Education;' || fail "not in Education"
    [ -n "$(valore "$desktop" Comment)" ] || fail "no Comment"

    # The metainfo launches this entry, names its icon, and carries this version.
    local id
    id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo")
    [ "$id.desktop" = "$(basename "$desktop")" ] || fail "metainfo id $id does not name the entry"
    grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "launchable"
    grep -qE "<release version=\"$version\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"" "$metainfo" ||
        fail "no release $version in the metainfo"

    # The themed icon that the entry names exists at every size, each PNG as large as its folder.
    local icon size png
    icon=$(valore "$desktop" Icon)
    [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable $icon"
    for size in 16 24 32 48 64 128 256; do
        png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
        file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
    done
}

avvio() {
    pacchetto >/dev/null || exit 1
    local desktop=$root/usr/share/applications/$app_id.desktop
    # Started as the menu starts it: the entry's Exec line, found on the PATH.
    local -a exec_line
    read -r -a exec_line <<<"$(valore "$desktop" Exec)"
    [ ${#exec_line[@]} -gt 0 ] || fail "no Exec line"
    [ -x "$root/usr/bin/${exec_line[0]}" ] || fail "Exec names no installed program"

    # The X11 tests' harness: a private Xvfb, openbox once it manages windows, a scratch folder
    # for everything they and the program write (home, caches), removed at exit.
    # shellcheck source=tests/x11/lib.sh
    source "$(dirname "${BASH_SOURCE[0]}")/../x11/lib.sh"
    x11_start 1280x1024x24 || fail "no X server with a window manager"
    mkdir -m 700 "$X11_DIR/home" || fail "mkdir"
    export HOME=$X11_DIR/home XDG_CACHE_HOME=$X11_DIR/cache XDG_CONFIG_HOME=$X11_DIR/config
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM

    PATH="$root/usr/bin:$PATH" x11_launch "${exec_line[@]}"
    local wid
    wid=$(x11_wait_window "STAMPA SCHEDE" 60)
    [ -n "$wid" ] || { x11_app_log; fail "no window \"STAMPA SCHEDE\" within 60 s"; }
    echo "window $wid on $DISPLAY"

    # The window carries the embedded icon: proof that the resources are inside the binary.
    grep -q 'Icon (16 x 16)' <<<"$(xprop -id "$wid" _NET_WM_ICON)" ||
        fail "the window has no 16 x 16 icon: $(xprop -id "$wid" _NET_WM_ICON | head -c 200)"

    # The menu entry claims the window, so a desktop shows the entry's icon and name for it.
    local wm_class startup
    wm_class=$(xprop -id "$wid" WM_CLASS)
    startup=$(valore "$desktop" StartupWMClass)
    grep -qF "\"$startup\"" <<<"$wm_class" || fail "StartupWMClass $startup is not in $wm_class"

    wmctrl -i -c "$wid" || fail "wmctrl -c"
    x11_wait_exit 30 || { x11_app_log; fail "still running 30 s after the close request"; }
    [ "$X11_APP_STATUS" -eq 0 ] || { x11_app_log; fail "exit status $X11_APP_STATUS"; }
    echo "closed from the window manager, exit status 0"
}

case $step in
costruisci | contenuto | debian | indurimento | manuale | metadati | avvio) "$step" "$@" ;;
*) fail "unknown step $step" ;;
esac
