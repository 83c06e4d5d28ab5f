// Tells a running program that the Windows session ends, as Windows does
// when it shuts down: every top-level window of its processes is asked
// (WM_QUERYENDSESSION), then, once all have agreed, told that the session
// ends (WM_ENDSESSION with TRUE). Nothing is ended: Windows may end the
// program at any time after that but need not (wine's own session's end
// does, so a program that never ends by itself would go unnoticed there),
// and whoever runs this waits to see the program end by itself.
//   end_session [--close-app] FILE
// FILE is the program's file, as "Morvane.exe". With --close-app, both
// messages say (ENDSESSION_CLOSEAPP) that only the program is to close, as
// the Restart Manager says when an installer replaces its files: the
// session goes on, but the program must still end.
// Ends with 0 once a window has been told; with 1 and a line on standard
// error where no window was found, or one refused or did not answer.
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include <cstdio>
#include <cwchar>
#include <set>
#include <vector>

namespace {

// Only a hang is given up on: a busy machine may be slow to answer.
constexpr UINT kAnswerMs = 30000;

// The ids of the processes running `file`, in whatever case Windows lists it.
std::set<DWORD> processes_running(const wchar_t* file) {
    std::set<DWORD> ids;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return ids;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
        if (_wcsicmp(entry.szExeFile, file) == 0) ids.insert(entry.th32ProcessID);
    CloseHandle(snapshot);
    return ids;
}

// Their top-level windows, hidden ones too, in the order Windows lists them.
std::vector<HWND> windows_of(const std::set<DWORD>& processes) {
    struct Search {
        const std::set<DWORD>& processes;
        std::vector<HWND> found;
    } search{processes, {}};
    EnumWindows(
        [](HWND hwnd, LPARAM lparam) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(lparam);
            DWORD process = 0;
            GetWindowThreadProcessId(hwnd, &process);
            if (s.processes.count(process)) s.found.push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

enum class Told { Answered, Gone, NoAnswer };

// Sends `message` to `hwnd` and waits for its answer. A window that went
// meanwhile is no fault: the program may end as soon as one of its windows
// has been told that the session ends.
Told tell(HWND hwnd, UINT message, WPARAM wparam, LPARAM why, DWORD_PTR& answer) {
    if (SendMessageTimeoutW(hwnd, message, wparam, why, SMTO_NORMAL, kAnswerMs, &answer)) return Told::Answered;
    return IsWindow(hwnd) ? Told::NoAnswer : Told::Gone;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const bool close_app = argc == 3 && std::wcscmp(argv[1], L"--close-app") == 0;
    if (argc != 2 && !close_app) {
        std::fprintf(stderr, "usage: end_session [--close-app] FILE (the program's, as Morvane.exe)\n");
        return 2;
    }
    const wchar_t* file = argv[argc - 1];
    // Why the session ends: 0 as the system shuts down.
    const LPARAM why = close_app ? ENDSESSION_CLOSEAPP : 0;
    const std::vector<HWND> windows = windows_of(processes_running(file));
    if (windows.empty()) {
        std::fprintf(stderr, "end_session: no window of %ls\n", file);
        return 1;
    }
    size_t asked = 0;
    for (HWND hwnd : windows) {
        DWORD_PTR agrees = 0;
        const Told told = tell(hwnd, WM_QUERYENDSESSION, 0, why, agrees);
        if (told == Told::NoAnswer) {
            std::fprintf(stderr, "end_session: a window of %ls did not answer whether the session may end\n", file);
            return 1;
        }
        if (told == Told::Gone) continue;
        if (!agrees) {
            // The session goes on, and every window is told so.
            for (HWND other : windows) tell(other, WM_ENDSESSION, FALSE, why, agrees);
            std::fprintf(stderr, "end_session: a window of %ls refused the session's end\n", file);
            return 1;
        }
        ++asked;
    }
    if (asked == 0) {
        std::fprintf(stderr, "end_session: every window of %ls went before it was asked\n", file);
        return 1;
    }
    for (HWND hwnd : windows) {
        DWORD_PTR ignored = 0;
        if (tell(hwnd, WM_ENDSESSION, TRUE, why, ignored) == Told::NoAnswer) {
            std::fprintf(stderr, "end_session: a window of %ls did not take the session's end\n", file);
            return 1;
        }
    }
    return 0;
}
