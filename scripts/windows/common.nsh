; What the installer (installer.nsi) and the uninstaller (uninstaller.nsi)
; share: how they are built, their languages and texts, their exit statuses
; and the wait for the course programs to be closed.
;
; Optional: -DICON=<file.ico> gives both their icon.

!ifndef VERSION
  !error "VERSION (x.y.z) is not defined"
!endif

Unicode true
; Only 64-bit programs are shipped, and a 64-bit installer sees the 64-bit
; Program Files and registry without redirection.
Target amd64-unicode
SetCompressor /SOLID lzma
; Installed files get the time of the install, and the exe does not depend
; on when its files were written.
SetDateSave off
RequestExecutionLevel admin
ManifestDPIAware true
ShowInstDetails nevershow

!define PRODUCT "Morvane and Talisse"
; The key under ...\CurrentVersion\Uninstall: what deployment tools look for.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

; Exit statuses, as deployment tools read them. 1 and 2 are NSIS's own
; (cancelled by the user; stopped by an error).
!define STATUS_CANCELLED 1
!define STATUS_FAILED 2
!define STATUS_IN_USE 3

!include FileFunc.nsh
!include LogicLib.nsh

Name "${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"
!ifdef ICON
  Icon "${ICON}"
!endif

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" ""

; English where the user's language is neither: the first one loaded.
; NSIS picks the one of the user's interface language, for its own pages
; and for the texts below.
LoadLanguageFile "${NSISDIR}\Contrib\Language files\English.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Japanese.nlf"

LangString IN_USE ${LANG_ENGLISH} "Morvane or Talisse is running on this PC (perhaps in another user's session), so ${PRODUCT} cannot be changed now.$\r$\n$\r$\nIn use: $busy$\r$\n$\r$\nClose the program, then click Retry. Click Cancel to stop without changing anything."
LangString IN_USE ${LANG_JAPANESE} "このPCでMorvaneまたはTalisseが実行中のため（ほかのユーザーのセッションで開かれている場合もあります）、いまは${PRODUCT}を変更できません。$\r$\n$\r$\n使用中: $busy$\r$\n$\r$\nプログラムを終了してから［再試行］をクリックしてください。［キャンセル］をクリックすると、何も変更せずに終了します。"

; The program file that is open, or "".
Var busy
; The installer's: the folder of the installation found before this one
; (most often $INSTDIR too), whose programs it also replaces.
Var previous

; Sets $busy to the first program of $INSTDIR or $previous that cannot be
; opened for writing. Windows keeps a running exe from being written, in
; every session, and so does wine: opened as it is (never created), and at
; once closed again, the file is left as it was. A file or folder that is
; not there holds nothing up.
Function FindBusy
  Push $0
  Push $1
  Push $2
  StrCpy $busy ""
  ${ForEach} $0 0 3 + 1
    ${Select} $0
      ${Case} 0
        StrCpy $1 "$INSTDIR\Morvane.exe"
      ${Case} 1
        StrCpy $1 "$INSTDIR\Talisse.exe"
      ${Case} 2
        StrCpy $1 "$previous\Morvane.exe"
      ${Case} 3
        StrCpy $1 "$previous\Talisse.exe"
    ${EndSelect}
    ${If} $0 >= 2
    ${AndIf} $previous == ""
      ${Break}
    ${EndIf}
    ; GENERIC_WRITE, shared with every other use, OPEN_EXISTING.
    System::Call 'kernel32::CreateFileW(w r1, i 0x40000000, i 7, p 0, i 3, i 0, p 0) p.r2 ?e'
    ${If} $2 == -1
      Pop $2
      ; ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND
      ${If} $2 <> 2
      ${AndIf} $2 <> 3
        StrCpy $busy $1
        ${Break}
      ${EndIf}
    ${Else}
      System::Call 'kernel32::CloseHandle(p r2)'
      Pop $2
    ${EndIf}
  ${Next}
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; Returns once no course program of the installation runs. Until then
; nothing may change: interactively the user closes it and tries again or
; cancels; silently the run ends at once with STATUS_IN_USE.
Function WaitUntilClosed
  ${Do}
    Call FindBusy
    ${If} $busy == ""
      Return
    ${EndIf}
    ${If} ${Silent}
      SetErrorLevel ${STATUS_IN_USE}
      Quit
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(IN_USE)" IDRETRY retry
    SetErrorLevel ${STATUS_CANCELLED}
    Quit
  retry:
  ${Loop}
FunctionEnd
