// The replay tool, run as a user runs it.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/processes.h"
#include "tests/shell/harness.h"

namespace {

const std::string kReplay = test_env::built("replay");

// What replay prints on its standard output (and on its error output too,
// when `errors`) given `args`.
std::string output_of(std::vector<std::string> args, bool errors = false) {
    args.insert(args.begin(), kReplay);
    return test_env::run(args, errors ? test_env::Streams::Both : test_env::Streams::Out).output;
}

}  // namespace

class Replay : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kReplay)) GTEST_SKIP() << "replay is not built";
    }
};

TEST_F(Replay, ListsTheMenuPageAndWritesItsPicture) {
    const std::string png = ::testing::TempDir() + "replay_menu.png";
    std::filesystem::remove(png);
    const std::string out = output_of({"morvane", "--keys", "", "--png", png, "--scale", "1"});
    EXPECT_NE(out.find("30 264 15 ＜Morvane　メニュー＞\n"), std::string::npos) << out;
    EXPECT_NE(out.find("120 44 13 1　連立方程式とその解\n"), std::string::npos) << out;
    EXPECT_NE(out.find("540 44 15 8　終了\n"), std::string::npos) << out;
    EXPECT_NE(out.find("648 816 0 番号を入力して下さい。\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("ended"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(png));
}

TEST_F(Replay, EscapesAndTheEnd) {
    // "9" then BackSpace clears it; 8 and Enter end the program.
    const std::string out = output_of({"talisse", "--keys", "9\\b8\\r", "--seed", "3"});
    EXPECT_NE(out.find("＜Talisse　メニュー＞"), std::string::npos) << out;
    EXPECT_EQ(out.substr(out.size() - 6), "ended\n") << out;

    const std::string cleared = output_of({"talisse", "--keys", "12\\x0c"});
    EXPECT_EQ(cleared.find("ended"), std::string::npos) << cleared;
    EXPECT_NE(cleared.find("648 1008 0 入力\n"), std::string::npos) << cleared;
}

TEST_F(Replay, RefusesWhatItCannotRead) {
    const std::vector<std::vector<std::string>> refused = {{"algebra", "--keys", ""},
                                                           {"morvane"},
                                                           {"morvane", "--keys", "\\q"},
                                                           {"morvane", "--keys", "", "--seed", "x"},
                                                           {"morvane", "--keys", "\\x0"}};
    for (const auto& args : refused)
        EXPECT_NE(output_of(args, true).find("usage:"), std::string::npos) << testing::PrintToString(args);
}
