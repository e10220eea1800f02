# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Progress of a long build whose output goes to a log: sourced by the scripts.
#   export NINJA_STATUS=$NINJA_PROGRESS_STATUS
#   ninja ... 2>&1 | progress_lines LABEL LOG
# keeps every line in LOG and prints "LABEL: N%" each time another tenth of the steps is done.
# shellcheck disable=SC2034  # read by the scripts that source this file
NINJA_PROGRESS_STATUS='[%p] '

progress_lines() {
  local label=$1 log=$2
  awk -v label="$label" -v logfile="$log" '
    { print > logfile; fflush(logfile) }
    match($0, /^\[ *[0-9]+%\]/) {
      p = substr($0, 2, RLENGTH - 3) + 0
      if (p >= next_step) {
        printf "%s: %d%%\n", label, p; fflush()
        next_step = p - p % 10 + 10
      }
    }'
}
