; The uninstaller of Morvane and Talisse (uninstall.exe), an exe of its own
; that the installer ships:
;
;   makensis -V2 -DSTAGE=<stage dir> -DOUTFILE=<uninstall.exe> \
;     -DVERSION=<x.y.z> [-DICON=<file.ico>] scripts/windows/uninstaller.nsi
;
; It removes the files of STAGE by name (the list is made from STAGE while
; this script compiles), never the install folder wholesale: a user may
; have chosen a folder that holds other things.
;
; It is not an NSIS uninstaller (WriteUninstaller): one of those, started
; as "uninstall.exe /S" without _?=, hands over to a copy of itself in
; %TEMP% and ends at once with 0, so a deployment tool never learns how the
; uninstall went. This one runs where it is and ends with the uninstall's
; status (common.nsh). A running NSIS exe keeps its own file open, so it can
; neither delete nor move itself: as it ends, it starts a copy of itself
; from %TEMP% (/cleanup) that waits for it to end, then removes it and the
; folder. Started with _?= (as the installer runs an earlier version's
; uninstaller), it leaves itself to its caller instead, as NSIS
; uninstallers do.

!ifndef STAGE
  !error "STAGE (the staged package folder) is not defined"
!endif
!ifndef OUTFILE
  !error "OUTFILE (the uninstall exe to write) is not defined"
!endif

!include "common.nsh"
!include WinMessages.nsh

OutFile "${OUTFILE}"
Caption "$(UN_CAPTION)"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} Uninstaller"

LangString UN_CAPTION ${LANG_ENGLISH} "${PRODUCT} Uninstall"
LangString UN_CAPTION ${LANG_JAPANESE} "${PRODUCT} のアンインストール"
LangString UN_TEXT ${LANG_ENGLISH} "${PRODUCT} will be removed from this PC: both programs, their fonts, their Start-menu shortcuts and their entry in the installed programs. Click Uninstall to start."
LangString UN_TEXT ${LANG_JAPANESE} "${PRODUCT}（2つのプログラム、そのフォント、スタートメニューのショートカット、インストール済みプログラムの項目）をこのPCから削除します。［削除］をクリックすると開始します。"
LangString UN_FOLDER ${LANG_ENGLISH} "Uninstalling from"
LangString UN_FOLDER ${LANG_JAPANESE} "アンインストール元のフォルダー"
LangString UN_BUTTON ${LANG_ENGLISH} "&Uninstall"
LangString UN_BUTTON ${LANG_JAPANESE} "削除(&U)"
LangString UN_FOLDER_SUBCAPTION ${LANG_ENGLISH} ": Folder"
LangString UN_FOLDER_SUBCAPTION ${LANG_JAPANESE} ": フォルダー"
LangString UN_SUBCAPTION ${LANG_ENGLISH} ": Uninstalling"
LangString UN_SUBCAPTION ${LANG_JAPANESE} ": アンインストール"
LangString UN_FAILED ${LANG_ENGLISH} "Some files of ${PRODUCT} could not be removed, among them:$\r$\n$\r$\n$left$\r$\n$\r$\nClose whatever uses them, then run the uninstaller again."
LangString UN_FAILED ${LANG_JAPANESE} "${PRODUCT}の一部のファイルを削除できませんでした。削除できなかったファイルの例:$\r$\n$\r$\n$left$\r$\n$\r$\nこれらのファイルを使っているプログラムを終了してから、もう一度アンインストールしてください。"

; The folder is the uninstaller's own, shown and not chosen.
DirText "$(UN_TEXT)" "$(UN_FOLDER)" "" ""
InstallButtonText "$(UN_BUTTON)"
SubCaption 2 "$(UN_FOLDER_SUBCAPTION)"
SubCaption 3 "$(UN_SUBCAPTION)"
SpaceTexts none
Page directory "" ShowFolder
Page instfiles

; The last file that could not be removed, or "".
Var left
; 1 where the caller removes this uninstaller (started with _?=).
Var caller_removes

!macro RemoveFile FILE
  Delete "${FILE}"
  ${If} ${FileExists} "${FILE}"
    StrCpy $left "${FILE}"
  ${EndIf}
!macroend
!define RemoveFile "!insertmacro RemoveFile"

; The uninstall list, from STAGE as it is now. makensis compiles in this
; script's folder (unless /NOCD), where a relative __FILEDIR__ no longer
; leads; so STAGE and OUTFILE are best given as absolute paths too.
!tempfile UNINSTALL_LIST
!system 'tool="${__FILEDIR__}/uninstall-list.sh"; [ -x "$tool" ] || tool=./uninstall-list.sh; "$tool" "${STAGE}" "${UNINSTALL_LIST}"' = 0

Function .onInit
  SetShellVarContext all
  SetRegView 64
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/cleanup=" $1
  ${IfNot} ${Errors}
    Call RemoveUninstaller
    Quit
  ${EndIf}
  StrCpy $INSTDIR $EXEDIR
  StrCpy $caller_removes 0
  ClearErrors
  ${GetOptions} $0 "_?=" $1
  ${IfNot} ${Errors}
    StrCpy $caller_removes 1
  ${EndIf}
FunctionEnd

Function ShowFolder
  FindWindow $0 "#32770" "" $HWNDPARENT
  GetDlgItem $1 $0 1019  ; the folder
  SendMessage $1 ${EM_SETREADONLY} 1 0
  GetDlgItem $1 $0 1001  ; Browse...
  ShowWindow $1 ${SW_HIDE}
FunctionEnd

Section "Remove"
  StrCpy $previous ""
  Call WaitUntilClosed

  StrCpy $left ""
  !include "${UNINSTALL_LIST}"
  ; What is left is still the installation's: its uninstall entry and
  ; shortcuts stay, so that it can be removed once whatever holds it ends.
  ${If} $left != ""
    MessageBox MB_ICONSTOP "$(UN_FAILED)" /SD IDOK
    SetErrorLevel ${STATUS_FAILED}
    Quit
  ${EndIf}

  ; The Start menu and the uninstall entry are the registered
  ; installation's, whichever the folder is called by.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  GetFullPathName /SHORT $1 $0
  GetFullPathName /SHORT $2 $INSTDIR
  ${If} $0 == ""
  ${OrIf} $1 == $2
    Delete "$SMPROGRAMS\Morvane.lnk"
    Delete "$SMPROGRAMS\Talisse.lnk"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ${EndIf}
SectionEnd

; Right before the uninstaller ends (after its window's Close button).
Function .onInstSuccess
  ${If} $caller_removes = 1
    Return
  ${EndIf}
  System::Call 'kernel32::GetCurrentProcessId() i.r0'
  GetTempFileName $1
  System::Call 'kernel32::CopyFileW(w "$EXEPATH", w r1, i 0) i.r2'
  ClearErrors
  ${If} $2 <> 0
    Exec '"$1" /S /cleanup=$0 /D=$INSTDIR'
  ${EndIf}
  ${If} $2 = 0
  ${OrIf} ${Errors}
    ; No copy to do it: they go when Windows next starts.
    Delete $1
    Delete /REBOOTOK "$EXEPATH"
    RMDir /REBOOTOK "$INSTDIR"
  ${EndIf}
FunctionEnd

; The copy's work: once the uninstaller (process $1) has ended, its file
; and the folder go, if nothing else is in it.
Function RemoveUninstaller
  ; SYNCHRONIZE: enough to wait for it.
  System::Call 'kernel32::OpenProcess(i 0x100000, i 0, i r1) p.r2'
  ${If} $2 != 0
    System::Call 'kernel32::WaitForSingleObject(p r2, i 60000)'
    System::Call 'kernel32::CloseHandle(p r2)'
  ${EndIf}
  ; An ended program's file may be held a moment longer (a virus scanner).
  ${ForEach} $3 1 50 + 1
    Delete "$INSTDIR\uninstall.exe"
    ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
      ${Break}
    ${EndIf}
    Sleep 100
  ${Next}
  ${If} ${FileExists} "$INSTDIR\uninstall.exe"
    Delete /REBOOTOK "$INSTDIR\uninstall.exe"
    RMDir /REBOOTOK "$INSTDIR"
  ${Else}
    RMDir "$INSTDIR"
  ${EndIf}
  ; This copy itself, in %TEMP%, when Windows next starts.
  Delete /REBOOTOK "$EXEPATH"
FunctionEnd

!delfile "${UNINSTALL_LIST}"
