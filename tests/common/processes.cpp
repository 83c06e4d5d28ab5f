#include "tests/common/processes.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

// The folders CMake configured this build with, as raw string literals.
#include "course_test_dirs.h"

extern char** environ;

namespace test_env {

namespace {

std::string folder(const char* variable, const char* configured) {
    const char* named = std::getenv(variable);
    return named && *named ? named : configured;
}

// This process's environment with `changes` made to it.
std::vector<std::string> changed_environment(const std::vector<std::string>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (const std::string& change : changes) {
        const bool unset = change.starts_with("-");
        const std::string name = unset ? change.substr(1) : change.substr(0, change.find('='));
        std::erase_if(env, [&](const std::string& e) { return e.starts_with(name + "="); });
        if (!unset) env.push_back(change);
    }
    return env;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (std::string& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

}  // namespace

const std::string& binary_dir() {
    static const std::string dir = folder("COURSE_BINARY_DIR", COURSE_CONFIGURED_BINARY_DIR);
    return dir;
}

const std::string& source_dir() {
    static const std::string dir = folder("COURSE_SOURCE_DIR", COURSE_CONFIGURED_SOURCE_DIR);
    return dir;
}

std::string built(const std::string& name) { return binary_dir() + "/" + name; }
std::string source(const std::string& path) { return source_dir() + "/" + path; }

Ran run(const std::vector<std::string>& argv, Streams streams, const std::vector<std::string>& env) {
    Ran ran;
    int out[2];
    if (argv.empty() || pipe2(out, O_CLOEXEC) != 0) return ran;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    for (const int stream : {1, 2}) {
        const bool wanted = streams == Streams::Both || (stream == 1) == (streams == Streams::Out);
        if (wanted) posix_spawn_file_actions_adddup2(&actions, out[1], stream);
        else posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_WRONLY, 0);
    }
    std::vector<std::string> args = argv, environment = changed_environment(env);
    pid_t pid;
    const int failed =
        posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, pointers(args).data(), pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed == 0) {
        char buf[4096];
        for (ssize_t n; (n = read(out[0], buf, sizeof buf)) != 0;)
            if (n > 0) ran.output.append(buf, static_cast<size_t>(n));
            else if (errno != EINTR) break;
        while (waitpid(pid, &ran.status, 0) < 0 && errno == EINTR) {
        }
    }
    close(out[0]);
    return ran;
}

}  // namespace test_env
