// What the tests start and where they find it: the build's programs and
// tools, the sources' scripts and files, and a way to run a program with
// its arguments as a list. No shell reads a command line made up of paths,
// so the build and the sources may be in folders whose names hold spaces,
// quotes, & ( ) $ ! * or Japanese.
#pragma once
#include <string>
#include <vector>

namespace test_env {

// The build folder and the sources' folder: the ones this build was made
// in, or those named in COURSE_BINARY_DIR and COURSE_SOURCE_DIR (a test
// runs the tests through folders of awkward names so).
const std::string& binary_dir();
const std::string& source_dir();
// A file of the build (a program, a tool) and of the sources, by its path
// in that folder.
std::string built(const std::string& name);
std::string source(const std::string& path);

// What a program printed on the streams `run` reads, and how it ended (as
// waitpid gives it: WIFEXITED, WEXITSTATUS), or -1 where it could not be
// started.
struct Ran {
    int status = -1;
    std::string output;
};
enum class Streams { Out, Err, Both };

// Runs `argv` (the program found on PATH unless it is a path) and waits for
// it, its standard input empty, reading what it prints on `streams`; what it
// prints on the other goes nowhere. `env` changes its environment: NAME=VALUE
// sets a variable (NAME= sets it empty), -NAME unsets it.
Ran run(const std::vector<std::string>& argv, Streams streams = Streams::Out, const std::vector<std::string>& env = {});

}  // namespace test_env
