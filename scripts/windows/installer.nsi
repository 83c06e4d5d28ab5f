; Windows installer for Morvane and Talisse.
;
;   makensis -V2 -DSTAGE=<stage dir> -DOUTFILE=<setup exe> -DVERSION=<x.y.z> \
;     scripts/windows/installer.nsi
;
; STAGE holds Morvane.exe, Talisse.exe, fonts\ and licences\; all of it goes
; to "$PROGRAMFILES64\Morvane and Talisse" for every user of the PC. /S
; installs and uninstalls without a window, as a school deploys it.
;
; The uninstaller removes the files of STAGE by name (the list is made from
; STAGE while this script compiles), never the install folder wholesale: a
; user may have chosen a folder that holds other things.

!ifndef STAGE
  !error "STAGE (the staged package folder) is not defined"
!endif
!ifndef OUTFILE
  !error "OUTFILE (the setup exe to write) is not defined"
!endif
!ifndef VERSION
  !error "VERSION (x.y.z) is not defined"
!endif

Unicode true
; Only 64-bit programs are shipped, and a 64-bit installer sees the 64-bit
; Program Files and registry without redirection.
Target amd64-unicode
SetCompressor /SOLID lzma
; Installed files get the time of the install, and the setup exe does not
; depend on when STAGE was written.
SetDateSave off

!define PRODUCT "Morvane and Talisse"
; The key under ...\CurrentVersion\Uninstall: what deployment tools look for.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

!include FileFunc.nsh
!include LogicLib.nsh

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; A new version goes where the last one was put.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
ManifestDPIAware true
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=1033 "LegalCopyright" ""

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; The uninstall list, from STAGE as it is now. makensis compiles in this
; script's folder (unless /NOCD), where a relative __FILEDIR__ no longer
; leads; so STAGE and OUTFILE are best given as absolute paths too.
!tempfile UNINSTALL_LIST
!system 'tool="${__FILEDIR__}/uninstall-list.sh"; [ -x "$tool" ] || tool=./uninstall-list.sh; "$tool" "${STAGE}" "${UNINSTALL_LIST}"' = 0

Function .onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section "Install"
  ; An earlier version's files leave with its own uninstaller (run in
  ; place, so that it is waited for), or a file this version no longer
  ; ships would stay behind for good.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\uninstall.exe"
    ExecWait '"$0\uninstall.exe" /S _?=$0'
    Delete "$0\uninstall.exe"
    RMDir "$0"
  ${EndIf}

  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; Shortcuts go straight into the all-users Start menu's Programs, each
  ; named as its program's window: pupils and teachers find "Morvane" and
  ; "Talisse" by name in the app list and by search, not inside a folder.
  ; They start the programs in the install folder.
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Morvane.lnk" "$INSTDIR\Morvane.exe"
  CreateShortcut "$SMPROGRAMS\Talisse.lnk" "$INSTDIR\Talisse.exe"

  ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Morvane.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Morvane.lnk"
  Delete "$SMPROGRAMS\Talisse.lnk"
  !include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\uninstall.exe"
  ; Only if empty: whatever else is in it was not ours to remove.
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

!delfile "${UNINSTALL_LIST}"
