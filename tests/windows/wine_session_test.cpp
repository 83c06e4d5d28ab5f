// The Windows session's end with the course programs among others: every
// program is told and ends, the course's with status 0 as a close of their
// window ends them, and the session's end goes through to the last. Told
// alone, by a tool that ends no process, a course program ends by itself,
// whether the session ends or the program alone is closed for an upgrade.
#include "tests/windows/wine_fixture.h"

namespace {

using namespace window_test;
using window_test::operator<<;  // prints the table rows of this file

class WineSessionTest : public WineDesktopTest {
protected:
    struct Open {
        std::string program, file;
        bool course;
        Child child;
    };

    // Starts the program and waits for its window and, for a course
    // program, for its page: it then waits for a key, as it does most of its
    // time.
    void open(Open& p) {
        start_under_wine(p.child, p.program);
        const Window w = program_window(p.file);
        ASSERT_NE(w, 0u) << "no window of " << p.file << ": " << fate(p.child, p.program);
        if (p.course) {
            ASSERT_TRUE(shows_page(w)) << p.file << " shows no page";
        }
    }

    // Expects the program to end with status 0 within `limit`, which only
    // catches a hang.
    void expect_ends(Open& p, std::chrono::milliseconds limit) {
        const auto status = p.child.wait_for_exit(limit);
        EXPECT_EQ(status, std::optional(0)) << p.file << (status ? " ended with another status" : " still runs")
                                            << " after the session's end; wine said:\n"
                                            << file_text(wine_errors(p.program));
    }

    // The managed window of the program whose file is `file`
    // ("notepad.exe"), as wine names its class: found whatever the language
    // of its title.
    Window program_window(const std::string& file) {
        return client_window_where([&](Window w) {
            XClassHint hint{};
            if (!XGetClassHint(display_, w, &hint)) return false;
            const bool found = hint.res_name && file == hint.res_name;
            XFree(hint.res_name);
            XFree(hint.res_class);
            return found;
        });
    }
};

TEST_F(WineSessionTest, EveryProgramEndsAsTheSessionEnds) {
    // Another program's window between the two course programs': the
    // session's end tells each program's windows in turn, and must come
    // past the first course program to reach the others.
    Open opened[] = {
        {zip_program("Morvane"), "morvane.exe", true, {}},
        {"notepad", "notepad.exe", false, {}},
        {zip_program("Talisse"), "talisse.exe", true, {}},
    };
    for (Open& p : opened) {
        open(p);
        if (HasFatalFailure()) return;
    }

    Child session_end;
    start_under_wine(session_end, "wineboot", {"--end-session"});
    const auto began = std::chrono::steady_clock::now();
    // The bound only catches a hang.
    const auto end = began + 60s;
    const auto left = [&] {
        return std::max<std::chrono::milliseconds>(
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()), 100ms);
    };
    for (Open& p : opened) expect_ends(p, left());
    const auto ended = session_end.wait_for_exit(left());
    std::printf("All ended %.2f s after the session's end began\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    EXPECT_EQ(ended, std::optional(0)) << "the session's end " << (ended ? "failed" : "still waits") << "; wine said:\n"
                                       << file_text(wine_errors("wineboot"));
}

// How the tool tells the session's end: as the system shuts down, or as the
// Restart Manager closes the program alone (ENDSESSION_CLOSEAPP), for an
// installer to replace its files while the session goes on.
struct ToldCase {
    const char* name;
    std::vector<std::string> options;
};

const ToldCase kToldCases[] = {
    {"ShutDown", {}},
    {"ClosedForAnUpgrade", {"--close-app"}},
};

class ToldAloneTest : public WineSessionTest, public ::testing::WithParamInterface<ToldCase> {};

// Wine's session's end goes on to end every process it told, with status 0,
// as Windows may: the test above cannot tell a course program that ends by
// itself from one that waits to be ended. The tool tells the program's
// windows as wine does and ends nothing, so the program has to.
TEST_P(ToldAloneTest, ACourseProgramToldTheSessionEndsEndsByItself) {
    // The tool that tells a program's windows that the Windows session ends.
    const std::string end_session = test_env::built("end_session.exe");
    ASSERT_TRUE(std::filesystem::exists(end_session))
        << end_session << " is not built (the end_session target builds it)";
    // Into C:, as the prefix has no drive for the rest of this machine.
    std::filesystem::copy_file(end_session, prefix_ + "/drive_c/end_session.exe");
    Open course[] = {
        {zip_program("Morvane"), "morvane.exe", true, {}},
        {zip_program("Talisse"), "talisse.exe", true, {}},
    };
    for (Open& p : course) {
        open(p);
        if (HasFatalFailure()) return;
        std::vector<std::string> arguments = GetParam().options;
        arguments.push_back(p.file);
        Child tool;
        start_under_wine(tool, "C:\\end_session.exe", arguments);
        // The bounds only catch a hang.
        const auto told = tool.wait_for_exit(60s);
        ASSERT_EQ(told, std::optional(0))
            << "the tool " << (told ? "failed" : "still waits") << " on " << p.file << "; it and wine said:\n"
            << file_text(wine_errors("end_session.exe"));
        expect_ends(p, 60s);
    }
}

INSTANTIATE_TEST_SUITE_P(WineSessionTest, ToldAloneTest, ::testing::ValuesIn(kToldCases), CaseName());

}  // namespace
