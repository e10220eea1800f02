#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# dipendenze.sh DEPS: what scripts/deps.sh does around an install.
#   - The services that an install enabled or started, and only those, are disabled and stopped
#     again (systemctl stands in, with the units before and after the install as each case says).
#   - The font cache is found stale exactly when fontconfig would build a cache of its own: a
#     private font folder and system cache, checked fresh, after a font came, and refreshed.
set -u
deps=${1:?DEPS}
# shellcheck source=scripts/deps.sh
source "$deps"
lavoro=$(mktemp -d "${TMPDIR:-/tmp}/vorteno-dipendenze.XXXXXX") || exit 1
chmod 755 "$lavoro"
trap 'rm -rf "$lavoro"' EXIT
falliti=0
fallito() { echo "FAIL: $*"; falliti=$((falliti + 1)); }

# A systemctl that lists the units of $FINTO/abilitate and $FINTO/attive (one a line), says
# whether systemd runs from $FINTO/sistema, and writes every change asked of it to $FINTO/chiamate.
mkdir -p "$lavoro/bin"
cat >"$lavoro/bin/systemctl" <<'FINTO'
#!/usr/bin/env bash
case "$1 ${*: -1}" in
  "list-unit-files --state=enabled") sed 's/$/ enabled enabled/' "$FINTO/abilitate" ;;
  "list-units --state=active") sed 's/$/ loaded active running x/' "$FINTO/attive" ;;
  "is-system-running "*) cat "$FINTO/sistema"; [ "$(cat "$FINTO/sistema")" = running ] ;;
  "disable "* | "stop "*) echo "$1 ${*: -1}" >>"$FINTO/chiamate" ;;
  *) echo "systemctl: unexpected $*" >&2; exit 1 ;;
esac
FINTO
chmod +x "$lavoro/bin/systemctl"
PATH=$lavoro/bin:$PATH
export FINTO=$lavoro/finto
mkdir -p "$FINTO"

# Each case: systemd's state | enabled before | running before | enabled after | running after |
# the calls expected, worked out by hand (units are separated by blanks, calls by commas).
casi=(
  "running|ssh.service|ssh.service|ssh.service cups.service cups.socket cups.path|ssh.service cups.service cups.socket cups.path|disable cups.path,disable cups.service,disable cups.socket,stop cups.path,stop cups.service,stop cups.socket"
  "running|cups.service cups.socket cups.path|cups.service|cups.service cups.socket cups.path|cups.service cups.socket|stop cups.socket"
  "running|a.timer|cron.service|a.timer b.timer|cron.service b.timer|disable b.timer"
  "running|x.service|x.service|x.service|x.service|"
  "offline|ssh.service||ssh.service cups.service cups.socket||disable cups.service,disable cups.socket"
)
for caso in "${casi[@]}"; do
  IFS='|' read -r sistema ab_prima at_prima ab_dopo at_dopo attese <<<"$caso"
  echo "$sistema" >"$FINTO/sistema"
  : >"$FINTO/chiamate"
  tr ' ' '\n' <<<"$ab_prima" | grep . | sort >"$FINTO/abilitate"
  tr ' ' '\n' <<<"$at_prima" | grep . | sort >"$FINTO/attive"
  abilitate=$(units_enabled)
  attive=$(units_running)
  # The install.
  tr ' ' '\n' <<<"$ab_dopo" | grep . | sort >"$FINTO/abilitate"
  tr ' ' '\n' <<<"$at_dopo" | grep . | sort >"$FINTO/attive"
  restore_units "$abilitate" "$attive" >/dev/null
  fatte=$(paste -sd, "$FINTO/chiamate")
  [ "$fatte" = "$attese" ] || fallito "with $caso: called \"$fatte\""
done
echo "services after an install: ${#casi[@]} cases"

# fontconfig with a font folder and a system cache of the test's own; the probe runs as an
# account that cannot write that cache, as a user's program does. Only root has a second account
# to run it as: fontconfig makes a cache folder of the user's own writable again.
if [ "$(id -u)" -ne 0 ]; then
  echo "font cache: checked only as root"
  [ "$falliti" -eq 0 ] || exit 1
  echo "all checks passed"
  exit 0
fi
command -v fc-cache >/dev/null || { echo "fontconfig is missing (scripts/deps.sh)"; exit 1; }
mkdir -p "$lavoro/font" "$lavoro/cache-sistema"
cp "$(fc-match -f '%{file}' 'DejaVu Sans')" "$lavoro/font/"
cat >"$lavoro/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$lavoro/font</dir><cachedir>$lavoro/cache-sistema</cachedir>
<cachedir prefix="xdg">fontconfig</cachedir></fontconfig>
CONF
export FONTCONFIG_FILE=$lavoro/fonts.conf
fc-cache "$lavoro/font" || { echo "fc-cache failed"; exit 1; }
mkdir -m 1777 "$lavoro/tmp"
come_utente=(runuser -u nobody -- env "FONTCONFIG_FILE=$FONTCONFIG_FILE" "TMPDIR=$lavoro/tmp")
chmod 755 "$lavoro/font" "$lavoro/cache-sistema"
chmod 644 "$lavoro"/font/* "$lavoro"/cache-sistema/*
# The other account reads its own copy: the checkout may be where only its owner can read
# (a clone in /root).
install -m 644 "$deps" "$lavoro/deps.sh"
stantia() { "${come_utente[@]}" bash -c "source '$lavoro/deps.sh' && font_cache_stale"; }
"${come_utente[@]}" bash -c "source '$lavoro/deps.sh' && declare -F font_cache_stale >/dev/null" ||
  { echo "FAIL: the other account cannot read the set-up functions"; exit 1; }
stantia && fallito "a cache just written is found stale"
# A font folder's cache is valid while the folder's time is the one it recorded.
cp "$lavoro"/font/DejaVu*.ttf "$lavoro/font/nuovo.ttf"
chmod 644 "$lavoro/font/nuovo.ttf"
touch -d "@$(($(date +%s) + 60))" "$lavoro/font"
stantia || fallito "a font added after the cache leaves it found valid"
refresh_font_cache >/dev/null
stantia && fallito "a refreshed cache is found stale"
echo "font cache: fresh, stale after a new font, fresh after the refresh"

[ "$falliti" -eq 0 ] || exit 1
echo "all checks passed"
