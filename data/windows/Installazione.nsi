# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer: per user, no administrator rights, Italian pages, a Start-menu entry
# and an uninstaller that removes exactly what was installed.
# makensis -DVERSIONE=x.y.z -DCARTELLA=<staged program folder> -DELENCO=<file list .nsh>
#          -DUSCITA=<installer .exe> Installazione.nsi

# The program is 64-bit, and so is the installer: it also runs where only 64-bit programs can.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"

!define NOME "Vorteno.1"
!define CHIAVE_DISINSTALLA "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vorteno.1"

Name "${NOME}"
OutFile "${USCITA}"
InstallDir "$LOCALAPPDATA\Programs\Vorteno.1"
InstallDirRegKey HKCU "Software\Vorteno.1" "Cartella"
BrandingText "${NOME} ${VERSIONE}"
VIProductVersion "${VERSIONE}.0"
VIAddVersionKey /LANG=1040 "ProductName" "${NOME}"
VIAddVersionKey /LANG=1040 "ProductVersion" "${VERSIONE}"
VIAddVersionKey /LANG=1040 "FileDescription" "Installazione di ${NOME}"
VIAddVersionKey /LANG=1040 "FileVersion" "${VERSIONE}"
VIAddVersionKey /LANG=1040 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${CARTELLA}\vorteno.ico"
!define MUI_UNICON "${CARTELLA}\vorteno.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\vorteno.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Avvia ${NOME}"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

; INSTALLA_FILE and DISINSTALLA_FILE: the staged files, listed by windows.sh.
!include "${ELENCO}"

Section "Vorteno.1"
  SetShellVarContext current
  !insertmacro INSTALLA_FILE
  WriteUninstaller "$INSTDIR\Disinstalla.exe"
  CreateShortcut "$SMPROGRAMS\Vorteno.1.lnk" "$INSTDIR\vorteno.exe" "" "$INSTDIR\vorteno.ico" 0
  WriteRegStr HKCU "Software\Vorteno.1" "Cartella" "$INSTDIR"
  WriteRegStr HKCU "${CHIAVE_DISINSTALLA}" "DisplayName" "${NOME}"
  WriteRegStr HKCU "${CHIAVE_DISINSTALLA}" "DisplayVersion" "${VERSIONE}"
  WriteRegStr HKCU "${CHIAVE_DISINSTALLA}" "DisplayIcon" "$INSTDIR\vorteno.ico"
  WriteRegStr HKCU "${CHIAVE_DISINSTALLA}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${CHIAVE_DISINSTALLA}" "UninstallString" '"$INSTDIR\Disinstalla.exe"'
  WriteRegStr HKCU "${CHIAVE_DISINSTALLA}" "QuietUninstallString" '"$INSTDIR\Disinstalla.exe" /S'
  WriteRegDWORD HKCU "${CHIAVE_DISINSTALLA}" "NoModify" 1
  WriteRegDWORD HKCU "${CHIAVE_DISINSTALLA}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Vorteno.1.lnk"
  ; Only the files this installer put there: the folder may have been chosen by the user.
  !insertmacro DISINSTALLA_FILE
  Delete "$INSTDIR\Disinstalla.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${CHIAVE_DISINSTALLA}"
  DeleteRegKey HKCU "Software\Vorteno.1"
SectionEnd
