# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# fonts_wine WINE: in the wine prefix that the command WINE runs in, the fonts that Windows
# carries and wine does not stand for their metric clones from fonts-liberation, as on the
# Linux build: "Courier New" for the printed page, "Arial" and "Times New Roman" for the windows.
fonts_wine() {
  local chiave='HKCU\Software\Wine\Fonts\Replacements' nome clone
  for nome in "Courier New=Liberation Mono" "Arial=Liberation Sans" "Times New Roman=Liberation Serif"; do
    clone=${nome#*=}
    "$@" reg add "$chiave" /v "${nome%%=*}" /d "$clone" /f >/dev/null || return 1
  done
}
