#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# A print server of the tests' own, with no change to the system's configuration.
#
#   cupsd-privato.sh avvia DIR    start cupsd in DIR with the queue "vorteno-prova" as default
#   cupsd-privato.sh ferma DIR    stop it (by its PID) and leave DIR in place
#   cupsd-privato.sh riavvia DIR  start it again in the same DIR, queue and jobs kept
#   cupsd-privato.sh coda DIR     (re)create the queue and make it the default
#   cupsd-privato.sh attendi DIR NAME [s]  wait for the next job (default 30 s): DIR/out/NAME.pdf
#
# Or source it and call cupsd_privato_avvia / _ferma / _riavvia / _coda / _attendi_lavoro. Clients
# talk to it with CUPS_SERVER=DIR/cups.sock; each job's PDF is written to DIR/out/job.pdf.

CUPSD_PRIVATO_CODA=vorteno-prova

# cupsd, lpadmin and cupsdisable live in /usr/sbin, which a normal user's PATH lacks.
case ":$PATH:" in
  *:/usr/sbin:*) ;;
  *) PATH=$PATH:/usr/sbin:/sbin ;;
esac

_cupsd_privato_config() {
  local dir=$1
  mkdir -p "$dir"/{spool,cache,state,tmp,log,out,ppd,serverbin} || return 1
  # Filters run as user lp: DIR and every folder above it must be traversable by lp (a folder
  # under /tmp is, once DIR itself is 755). Folders above DIR are not ours to change.
  chmod 755 "$dir" || return 1
  if [ "$(id -u)" -eq 0 ] && command -v runuser >/dev/null &&
    ! runuser -u lp -- test -x "$dir" 2>/dev/null; then
    echo "cupsd-privato: user lp cannot reach $dir; use a folder under /tmp" >&2
    return 1
  fi
  chmod 755 "$dir"/{spool,cache,state,log,out,ppd}
  chmod 1777 "$dir/tmp"
  cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
MaxLogSize 0
Browsing Off
DefaultShared No
WebInterface No
JobRetryLimit 0
PreserveJobHistory Yes
PreserveJobFiles No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$dir/cups-files.conf" <<CONF
FileDevice Yes
ServerRoot $dir
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
CONF
}

_cupsd_privato_esegui() {
  local dir=$1
  cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" </dev/null >>"$dir/log/cupsd.out" 2>&1 &
  echo $! >"$dir/cupsd.pid"
  local _
  for _ in $(seq 1 100); do
    if [ -S "$dir/cups.sock" ] && CUPS_SERVER=$dir/cups.sock lpstat -r >/dev/null 2>&1; then
      return 0
    fi
    kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || break
    sleep 0.1
  done
  echo "cupsd-privato: the server did not start; see $dir/log" >&2
  cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null >&2
  return 1
}

cupsd_privato_avvia() {
  local dir=${1:?DIR}
  command -v cupsd >/dev/null || { echo "cupsd-privato: cupsd is not installed" >&2; return 1; }
  _cupsd_privato_config "$dir" || return 1
  _cupsd_privato_esegui "$dir" || return 1
  cupsd_privato_coda "$dir"
}

cupsd_privato_coda() {
  local dir=${1:?DIR} esito
  # A PDF queue on A4 paper; lpadmin's notice that drivers are deprecated is no failure.
  esito=$(CUPS_SERVER=$dir/cups.sock lpadmin -p "$CUPSD_PRIVATO_CODA" -E \
    -v "file://$dir/out/job.pdf" -m lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd \
    -o PageSize=A4 2>&1) || { echo "$esito" >&2; return 1; }
  CUPS_SERVER=$dir/cups.sock lpadmin -d "$CUPSD_PRIVATO_CODA"
}

cupsd_privato_ferma() {
  local dir=${1:?DIR} pid
  [ -f "$dir/cupsd.pid" ] || return 0
  pid=$(cat "$dir/cupsd.pid")
  rm -f "$dir/cupsd.pid"
  kill "$pid" 2>/dev/null || return 0
  local _
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null
  return 0
}

cupsd_privato_riavvia() {
  local dir=${1:?DIR}
  _cupsd_privato_esegui "$dir"
}

# Waits until a job's PDF has been written and no job is pending, then moves it to DIR/out/NAME.pdf.
cupsd_privato_attendi_lavoro() {
  local dir=${1:?DIR} nome=${2:?NAME} limite=${3:-30} _
  for _ in $(seq 1 $((limite * 10))); do
    if [ -s "$dir/out/job.pdf" ] &&
      [ -z "$(CUPS_SERVER=$dir/cups.sock lpstat -W not-completed -o 2>/dev/null)" ]; then
      mv "$dir/out/job.pdf" "$dir/out/$nome.pdf"
      return 0
    fi
    sleep 0.1
  done
  echo "cupsd-privato: no job came out within ${limite}s" >&2
  CUPS_SERVER=$dir/cups.sock lpstat -W all -l -o >&2
  tail -n 20 "$dir/log/error_log" >&2 2>/dev/null
  return 1
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  case ${1:-} in
    avvia) cupsd_privato_avvia "$2" ;;
    ferma) cupsd_privato_ferma "$2" ;;
    riavvia) cupsd_privato_riavvia "$2" ;;
    coda) cupsd_privato_coda "$2" ;;
    attendi) cupsd_privato_attendi_lavoro "$2" "$3" "${4:-30}" ;;
    *) echo "usage: $0 avvia|ferma|riavvia|coda|attendi DIR [NAME [s]]" >&2; exit 2 ;;
  esac
fi
