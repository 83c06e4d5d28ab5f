; Windows installer for Morvane and Talisse.
;
;   makensis -V2 -DSTAGE=<stage dir> -DUNINSTALLER=<uninstall.exe> \
;     -DOUTFILE=<setup exe> -DVERSION=<x.y.z> [-DICON=<file.ico>] \
;     scripts/windows/installer.nsi
;
; STAGE holds Morvane.exe, Talisse.exe, fonts\ and licences\; all of it goes
; to "$PROGRAMFILES64\Morvane and Talisse" for every user of the PC, with
; UNINSTALLER (uninstaller.nsi, built first from the same STAGE) beside it.
; /S installs without a window, as a school deploys it. The exit statuses
; are in common.nsh and README.md.
;
; An installation is whole or left as it was: nothing changes while a
; course program runs from it, and a file that cannot be written stops the
; install with an error rather than being skipped.

!ifndef STAGE
  !error "STAGE (the staged package folder) is not defined"
!endif
!ifndef UNINSTALLER
  !error "UNINSTALLER (the uninstall.exe to ship) is not defined"
!endif
!ifndef OUTFILE
  !error "OUTFILE (the setup exe to write) is not defined"
!endif

!include "common.nsh"

OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; A new version goes where the last one was put.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
AllowSkipFiles off
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} Setup"

LangString PREVIOUS_FAILED ${LANG_ENGLISH} "The installed ${PRODUCT} in $previous could not be removed (status $0), so this version was not installed."
LangString PREVIOUS_FAILED ${LANG_JAPANESE} "$previous にインストールされている${PRODUCT}を削除できなかったため（状態 $0）、このバージョンはインストールしていません。"
LangString INSTALL_FAILED ${LANG_ENGLISH} "${PRODUCT} is not completely installed. Close Morvane and Talisse, then run this setup again."
LangString INSTALL_FAILED ${LANG_JAPANESE} "${PRODUCT}のインストールは完了していません。MorvaneとTalisseを終了してから、もう一度セットアップを実行してください。"

Page directory
Page instfiles

Function .onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function .onInstFailed
  MessageBox MB_ICONSTOP "$(INSTALL_FAILED)" /SD IDOK
FunctionEnd

Section "Install"
  ; An earlier version's files leave with its own uninstaller, or a file
  ; this version no longer ships would stay behind for good.
  ReadRegStr $previous HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${IfNot} ${FileExists} "$previous\uninstall.exe"
    StrCpy $previous ""
  ${EndIf}
  Call WaitUntilClosed

  ${If} $previous != ""
    ; Run in place, so that it is waited for and tells how it ended; the
    ; uninstaller itself is then left to this installer, as _?= asks.
    ClearErrors
    StrCpy $0 "not run"
    ExecWait '"$previous\uninstall.exe" /S _?=$previous' $0
    ${If} ${Errors}
    ${OrIf} $0 != 0
      MessageBox MB_ICONSTOP "$(PREVIOUS_FAILED)" /SD IDOK
      ${If} $0 == ${STATUS_IN_USE}
        SetErrorLevel ${STATUS_IN_USE}
      ${Else}
        SetErrorLevel ${STATUS_FAILED}
      ${EndIf}
      Quit
    ${EndIf}
    Delete "$previous\uninstall.exe"
    RMDir "$previous"
  ${EndIf}

  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*"
  File "/oname=uninstall.exe" "${UNINSTALLER}"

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
