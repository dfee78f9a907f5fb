// Running a program on POSIX systems: posix_spawnp with the argument vector, then waitpid.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/run_program.h"

extern char** environ;

namespace gux {
namespace {

// Owns the file actions of one spawn: the change into the working folder and the standard input.
class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    posix_spawn_file_actions_t* Get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

}  // namespace

RunResult SystemProgramRunner::Run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                   const std::filesystem::path& folder, const std::filesystem::path& input) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    SpawnActions actions;
    // The child changes folder, not we: our own working folder stays as the user left it.
    if (const int error = posix_spawn_file_actions_addchdir_np(actions.Get(), folder.c_str())) {
        return {0, std::string("could not be started: ") + std::strerror(error)};
    }
    if (!input.empty()) {
        const std::filesystem::path inputFile = std::filesystem::absolute(input);
        if (const int error =
                posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, inputFile.c_str(), O_RDONLY, 0)) {
            return {0, std::string("could not be started: ") + std::strerror(error)};
        }
    }
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), actions.Get(), nullptr, argv.data(), environ)) {
        return {0, std::string("could not be started: ") + std::strerror(error)};
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return {0, std::string("could not be waited for: ") + std::strerror(errno)};
    }
    if (WIFEXITED(status)) return {WEXITSTATUS(status), {}};
    if (WIFSIGNALED(status)) return {0, "was ended by signal " + std::to_string(WTERMSIG(status))};
    return {0, "ended in an unknown way"};
}

}  // namespace gux
