// The word-problem drills of units 2 to 4 from one problem to the next: a
// later problem drawn with the same numbers as the first shows, screen by
// screen, the very page the first showed (its texts and its pixels), with
// nothing of the first problem's working beside it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/applications/support.h"

using namespace apps_test;

namespace {

struct Drill {
    const char* name;
    std::string open;          // keys from the main menu that start the drill
    std::vector<float> draws;  // the random numbers of one problem
};

// Each drill's problem is its textbook example: fees 1700 and 1020 yen for
// groups of 4 and 1, 2 and 5; rates 50 % and 75 % of 70 boys and 80 girls;
// walking 60 and running 90 m a minute for 9 and 7 minutes.
const Drill kDrills[] = {
    {"AdmissionFees", open_section(2, 1), {0.45f, 0.4f, 0.3f, 0.2f, 0.7f, 0.6f}},
    {"Volunteers", open_section(3, 1), {0.45f, 0.85f, 0.3f, 0.6f}},
    {"WalkAndRun", open_section(4, 4), {0.6f, 0.5f, 0.3f, 0.3f}},
};

void PrintTo(const Drill& d, std::ostream* os) { *os << d.name; }

// What the student sees while a key is awaited.
struct Screen {
    std::string texts;
    std::vector<unsigned> pixels;
};

class DrillSeries : public ::testing::TestWithParam<Drill> {};

TEST_P(DrillSeries, ALaterProblemShowsEveryScreenOfTheFirst) {
    const Drill& d = GetParam();
    // More presses than any of these problems waits for; the next-step box
    // takes the rest as nothing, so both problems end at it.
    constexpr size_t kPresses = 60;
    const std::string again = "2\r";
    const std::string keys = d.open + presses(kPresses) + again + presses(kPresses);
    std::vector<float> draws = d.draws;
    draws.insert(draws.end(), d.draws.begin(), d.draws.end());

    // The screen as each press of the two problems is taken.
    std::vector<Screen> first, later;
    const size_t first_from = d.open.size(), later_from = first_from + kPresses + again.size();
    const auto screen = [] { return Screen{plat::format_visible(plat::visible_notes()), plat::rasterise(1).pixels}; };
    plat::HeadlessOptions options{keys, 1, std::nullopt, draws};
    options.on_key = [&](size_t left) {
        const size_t taken = keys.size() - 1 - left;  // the key's place in `keys`
        if (taken >= later_from) later.push_back(screen());
        else if (taken >= first_from && taken < first_from + kPresses) first.push_back(screen());
    };
    plat::use_headless(options);
    EXPECT_THROW(run_course(talisse_course()), plat::ScriptEnded);
    ASSERT_EQ(first.size(), kPresses);
    ASSERT_EQ(later.size(), kPresses);
    EXPECT_TRUE(at_next_step());

    for (size_t k = 0; k < kPresses; ++k) {
        SCOPED_TRACE("screen after " + std::to_string(k) + " keys");
        EXPECT_EQ(later[k].texts, first[k].texts);
        EXPECT_TRUE(later[k].pixels == first[k].pixels);
        if (HasFailure()) break;  // one screen tells it
    }
}

INSTANTIATE_TEST_SUITE_P(TalisseDrills, DrillSeries, ::testing::ValuesIn(kDrills),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
