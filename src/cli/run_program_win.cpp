// Running a program on Windows: CreateProcessA with a command line quoted by the rules the started
// program uses to split it again, then waiting for the process.

#include <windows.h>

#include "cli/argument_quoting.h"
#include "cli/run_program.h"

namespace gux {
namespace {

// Owns the two handles that CreateProcessA returns.
class ProcessHandles {
public:
    ProcessHandles() = default;
    ~ProcessHandles() {
        if (info_.hThread != nullptr) CloseHandle(info_.hThread);
        if (info_.hProcess != nullptr) CloseHandle(info_.hProcess);
    }
    ProcessHandles(const ProcessHandles&) = delete;
    ProcessHandles& operator=(const ProcessHandles&) = delete;

    PROCESS_INFORMATION* Get() { return &info_; }
    HANDLE Process() const { return info_.hProcess; }

private:
    PROCESS_INFORMATION info_{};
};

// Owns a file handle opened with CreateFileA.
class UniqueFile {
public:
    UniqueFile() = default;
    ~UniqueFile() { Reset(INVALID_HANDLE_VALUE); }
    UniqueFile(const UniqueFile&) = delete;
    UniqueFile& operator=(const UniqueFile&) = delete;

    void Reset(HANDLE file) {
        if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
        file_ = file;
    }
    HANDLE Get() const { return file_; }

private:
    HANDLE file_ = INVALID_HANDLE_VALUE;
};

std::string Win32Failure(const char* what, DWORD error) {
    return std::string(what) + " (Windows error " + std::to_string(error) + ")";
}

}  // namespace

RunResult SystemProgramRunner::Run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                   const std::filesystem::path& folder, const std::filesystem::path& input) {
    std::string commandLine = WindowsCommandLine(arguments);
    const std::string programFile = program.string();
    const std::string workingFolder = folder.string();

    // The tool writes its messages where ours go, also when they are redirected to a file.
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    UniqueFile inputFile;
    if (!input.empty()) {
        // Inheritable, so that the program can read it as its standard input.
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        inputFile.Reset(CreateFileA(input.string().c_str(), GENERIC_READ, FILE_SHARE_READ, &inherit, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        if (inputFile.Get() == INVALID_HANDLE_VALUE) {
            return {0, Win32Failure("could not be started: its input cannot be opened", GetLastError())};
        }
        startup.hStdInput = inputFile.Get();
    }
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);

    ProcessHandles process;
    if (!CreateProcessA(programFile.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        workingFolder.c_str(), &startup, process.Get())) {
        return {0, Win32Failure("could not be started", GetLastError())};
    }
    if (WaitForSingleObject(process.Process(), INFINITE) != WAIT_OBJECT_0) {
        return {0, Win32Failure("could not be waited for", GetLastError())};
    }
    DWORD exitCode = 0;
    if (!GetExitCodeProcess(process.Process(), &exitCode)) {
        return {0, Win32Failure("left no exit code", GetLastError())};
    }
    return {static_cast<int>(exitCode), {}};
}

}  // namespace gux
