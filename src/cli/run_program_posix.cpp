// Running a program on POSIX systems: posix_spawnp with the argument vector, then waitpid.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "cli/run_program.h"

extern char** environ;

namespace gux {
namespace {

// Owns the file actions of one spawn: the change into the working folder and the standard input or output.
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

// Owns one end of a pipe.
class UniqueDescriptor {
public:
    explicit UniqueDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~UniqueDescriptor() { Reset(); }
    UniqueDescriptor(const UniqueDescriptor&) = delete;
    UniqueDescriptor& operator=(const UniqueDescriptor&) = delete;

    void Reset() {
        if (descriptor_ >= 0) close(descriptor_);
        descriptor_ = -1;
    }
    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

RunResult NotStarted(int error) {
    return {0, std::string("could not be started: ") + std::strerror(error)};
}

// Starts `program` with the file actions and puts its process id into `child`; the result fails when it
// could not be started.
RunResult Start(const std::filesystem::path& program, const std::vector<std::string>& arguments, SpawnActions& actions,
                pid_t& child) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    if (const int error = posix_spawnp(&child, program.c_str(), actions.Get(), nullptr, argv.data(), environ)) {
        return NotStarted(error);
    }
    return {};
}

RunResult WaitFor(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return {0, std::string("could not be waited for: ") + std::strerror(errno)};
    }
    if (WIFEXITED(status)) return {WEXITSTATUS(status), {}};
    if (WIFSIGNALED(status)) return {0, "was ended by signal " + std::to_string(WTERMSIG(status))};
    return {0, "ended in an unknown way"};
}

// Everything that comes through the pipe until its last writer closes it.
std::string ReadToEnd(int descriptor) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count > 0) {
            text.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return text;
        }
    }
}

}  // namespace

RunResult SystemProgramRunner::Run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                   const std::filesystem::path& folder, const std::filesystem::path& input) {
    SpawnActions actions;
    // The child changes folder, not we: our own working folder stays as the user left it.
    if (const int error = posix_spawn_file_actions_addchdir_np(actions.Get(), folder.c_str())) {
        return NotStarted(error);
    }
    if (!input.empty()) {
        const std::filesystem::path inputFile = std::filesystem::absolute(input);
        if (const int error =
                posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, inputFile.c_str(), O_RDONLY, 0)) {
            return NotStarted(error);
        }
    }
    pid_t child = 0;
    if (const RunResult started = Start(program, arguments, actions, child); !started.Succeeded()) return started;
    return WaitFor(child);
}

OutputResult SystemProgramRunner::Output(const std::filesystem::path& program,
                                         const std::vector<std::string>& arguments) {
    // Close-on-exec, so that only the program's standard output holds the writing end: the pipe ends when
    // the program does, and no other program we start keeps it open.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return {NotStarted(errno), {}};
    UniqueDescriptor reading(ends[0]);
    UniqueDescriptor writing(ends[1]);
    SpawnActions actions;
    if (const int error = posix_spawn_file_actions_adddup2(actions.Get(), writing.Get(), STDOUT_FILENO)) {
        return {NotStarted(error), {}};
    }
    pid_t child = 0;
    if (const RunResult started = Start(program, arguments, actions, child); !started.Succeeded()) {
        return {started, {}};
    }
    writing.Reset();
    // Read before waiting: a program whose output fills the pipe would otherwise wait for us forever.
    std::string text = ReadToEnd(reading.Get());
    return {WaitFor(child), std::move(text)};
}

}  // namespace gux
