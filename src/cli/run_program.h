#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Finding programs on the PATH and running them with an argument vector, never through a shell: folder
// and file names reach the program exactly as given, whatever blanks, quotes or other characters they hold.

namespace gux {

// How a run ended: the program exited with `ExitCode`, or, when `Failure` is not empty, it could not be
// started or was ended from outside, and `Failure` says so.
struct RunResult {
    int ExitCode = 0;
    std::string Failure;

    [[nodiscard]] bool Succeeded() const { return Failure.empty() && ExitCode == 0; }
};

// How a run ended, and everything the program wrote to its standard output until then.
struct OutputResult {
    RunResult Ended;
    std::string Text;
};

// What the build needs from the system; tests give it a runner that records the commands instead.
class ProgramRunner {
public:
    virtual ~ProgramRunner() = default;

    // The program file of `name` in the first folder of the PATH that holds it, or nothing.
    [[nodiscard]] virtual std::optional<std::filesystem::path> Find(std::string_view name) = 0;

    // Runs `program` (found by Find) with `arguments`, the first of which is the name it is known by, in
    // `folder` as its working folder, and waits for it to end. It reads the file `input` (a path from our
    // working folder, not from `folder`) as its standard input, or ours when `input` is empty; its output
    // goes where ours goes.
    [[nodiscard]] virtual RunResult Run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                        const std::filesystem::path& folder, const std::filesystem::path& input) = 0;

    // Runs `program` (found by Find) with `arguments` as Run does, in our working folder with our standard
    // input, and returns what it writes to its standard output instead of showing it; its error output goes
    // where ours goes. For asking a tool about itself, as "gfortran -dumpmachine" does.
    [[nodiscard]] virtual OutputResult Output(const std::filesystem::path& program,
                                              const std::vector<std::string>& arguments) = 0;
};

// The program file of `name` in the first folder of `searchPath` (a PATH value) that holds it: on Windows
// `name` + ".exe" in folders separated by ";", elsewhere an executable `name` in folders separated by ":".
// An empty entry of a POSIX PATH stands for the working folder. The result is absolute.
[[nodiscard]] std::optional<std::filesystem::path> FindOnPath(std::string_view name, std::string_view searchPath);

// The real system: the PATH of our environment, and processes started with posix_spawnp or CreateProcessW.
class SystemProgramRunner final : public ProgramRunner {
public:
    [[nodiscard]] std::optional<std::filesystem::path> Find(std::string_view name) override;
    [[nodiscard]] RunResult Run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                const std::filesystem::path& folder, const std::filesystem::path& input) override;
    [[nodiscard]] OutputResult Output(const std::filesystem::path& program,
                                      const std::vector<std::string>& arguments) override;
};

}  // namespace gux
