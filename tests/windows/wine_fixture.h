// The Windows window tests' shared fixture: the programs as the zip holds
// them, in a wine prefix of the test's own, on a virtual X server with a
// window manager, as on a desktop.
#pragma once
#include "tests/platform/window_fixture.h"

namespace window_test {

// The zip that scripts/windows.sh makes, and the folder it unpacks to.
inline const std::string kZip = test_env::source("dist/morvane-talisse-windows.zip");
inline const std::string kFolder = "Morvane and Talisse";

// bash's arguments that run `script` with the tests' wine settings and
// functions (tests/windows/wine.sh) at hand, and `arguments` as its $1...:
// the path of wine.sh is an argument too, never part of the script's text.
inline std::vector<std::string> with_wine_sh(const std::string& script,
                                             const std::vector<std::string>& arguments = {}) {
    std::vector<std::string> argv{"bash", "-c", "source \"$0\" && " + script,
                                  test_env::source("tests/windows/wine.sh")};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return argv;
}

// A program of the zip ("Morvane") as Windows names it in the prefix.
inline std::string zip_program(const std::string& program) { return "C:\\" + kFolder + "\\" + program + ".exe"; }

class WineDesktopTest : public WindowTest {
protected:
    void SetUp() override {
        // A screen larger than the page, as a school's often is: a window
        // that is not maximised stays smaller than it.
        screen_ = "1600x900x24";
        // The zip's programs run, none of this build's.
        programs_.clear();
        WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(std::filesystem::exists(kZip)) << kZip << " is not built (scripts/windows.sh builds it)";
        for (const char* tool : {"wine", "openbox", "unzip"})
            ASSERT_TRUE(find_on_path(tool)) << tool << " is not installed (scripts/install-deps.sh wine)";
        start_window_manager();
        // A prefix of the test's own that sees nothing of this machine, with
        // the zip unpacked into its C: drive.
        const auto prefix = test_env::run(with_wine_sh("wine_prefix >/dev/null && printf %s \"$WINEPREFIX\""),
                                          test_env::Streams::Out, {"DISPLAY=" + display_name_});
        ASSERT_EQ(prefix.status, 0) << "wine could not make a prefix";
        prefix_ = prefix.output;
        ASSERT_EQ(test_env::run({"unzip", "-q", kZip, "-d", prefix_ + "/drive_c"}).status, 0);
    }
    void TearDown() override {
        program_.stop();
        if (!prefix_.empty())
            test_env::run(with_wine_sh("wine_end"), test_env::Streams::Out, {"WINEPREFIX=" + prefix_});
        window_manager_.stop();
        WindowTest::TearDown();
    }

    // Openbox on the test's X server, managing its windows once it says so
    // on the root window.
    void start_window_manager() {
        window_manager_.pid = fork();
        if (window_manager_.pid == 0) {
            quiet_child();
            setenv("DISPLAY", display_name_.c_str(), 1);
            execlp("openbox", "openbox", static_cast<char*>(nullptr));
            _exit(127);
        }
        const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
        for (const auto end = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < end;
             std::this_thread::sleep_for(50ms))
            if (!atoms(DefaultRootWindow(display_), check).empty()) return;
        FAIL() << "openbox did not come up";
    }

    // The values of a window's property of 32-bit items (an icon's too).
    std::vector<unsigned long> atoms(Window w, Atom property) {
        Atom type;
        int format;
        unsigned long items, after;
        unsigned char* data = nullptr;
        std::vector<unsigned long> values;
        if (XGetWindowProperty(display_, w, property, 0, 1 << 16, False, AnyPropertyType, &type, &format, &items,
                               &after, &data) == Success &&
            data) {
            if (format == 32) {
                const auto* v = reinterpret_cast<unsigned long*>(data);
                values.assign(v, v + items);
            }
            XFree(data);
        }
        return values;
    }

    // Starts `program` under wine on the test's X server, as `child`, with
    // `arguments`: its Windows path (zip_program), or the name of one of
    // wine's own programs ("notepad").
    void start_under_wine(Child& child, const std::string& program, const std::vector<std::string>& arguments = {}) {
        std::vector<std::string> words = with_wine_sh("WINEDEBUG=err+all exec wine \"$@\"", {program});
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        child.pid = fork();
        if (child.pid != 0) return;
        quiet_child();
        // What wine says of its own faults, for a start that shows nothing.
        const int err = open(wine_errors(program).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(err, 2);
        setenv("DISPLAY", display_name_.c_str(), 1);
        setenv("WINEPREFIX", prefix_.c_str(), 1);
        // With wine's settings for the tests; the program takes this process.
        execv("/bin/bash", argv.data());
        _exit(127);
    }

    // Where wine's words on a program started by start_under_wine go.
    std::string wine_errors(const std::string& program) const {
        return prefix_ + "/" + program.substr(program.rfind('\\') + 1) + ".wine-errors.txt";
    }

    // What became of a program that shows no window: still running, or
    // ended, with what wine said.
    std::string fate(Child& child, const std::string& program) {
        const auto status = child.wait_for_exit(100ms);
        return (status ? "it ended with status " + std::to_string(*status) : std::string("it still runs")) +
               "; wine said:\n" + file_text(wine_errors(program));
    }

    // The managed window that `is` picks, once the window manager lists it.
    template <class Pick>
    Window client_window_where(Pick is, std::chrono::milliseconds limit = 60s) {
        const Atom list = XInternAtom(display_, "_NET_CLIENT_LIST", False);
        for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;
             std::this_thread::sleep_for(100ms))
            for (unsigned long w : atoms(DefaultRootWindow(display_), list))
                if (is(w)) return w;
        return 0;
    }

    // The managed window titled `title`, once the window manager lists it.
    Window client_window(const std::string& title, std::chrono::milliseconds limit = 60s) {
        return client_window_where([&](Window w) { return window_name(w) == title; }, limit);
    }

    Child window_manager_;
    std::string prefix_;
};

}  // namespace window_test
