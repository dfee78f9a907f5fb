// Running a program on Windows: CreateProcessW with a command line quoted by the rules the started
// program uses to split it again, then waiting for the process.

#include <windows.h>

#include <utility>

#include "cli/argument_quoting.h"
#include "cli/run_program.h"
#include "model/unicode_text.h"

namespace gux {
namespace {

// Owns the two handles that CreateProcessW returns.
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

// Owns a file opened with CreateFileW or one end of a pipe.
class UniqueHandle {
public:
    UniqueHandle() = default;
    ~UniqueHandle() { Reset(INVALID_HANDLE_VALUE); }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    void Reset(HANDLE handle) {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
        handle_ = handle;
    }
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

std::string Win32Failure(const char* what, DWORD error) {
    return std::string(what) + " (Windows error " + std::to_string(error) + ")";
}

// Standard handles for a program: ours, which it inherits, so that its messages go where ours go, also
// when they are redirected to a file.
STARTUPINFOW OurStandardHandles() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    return startup;
}

// Starts `program` with the standard handles of `startup` (which must be inheritable) in `folder`, or in
// ours when it is empty; the result fails when it could not be started. The arguments are UTF-8 text.
RunResult Start(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                const std::filesystem::path& folder, STARTUPINFOW& startup, ProcessHandles& process) {
    std::wstring commandLine = WideFromUtf8(WindowsCommandLine(arguments));
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, process.Get())) {
        return {0, Win32Failure("could not be started", GetLastError())};
    }
    return {};
}

RunResult WaitFor(const ProcessHandles& process) {
    if (WaitForSingleObject(process.Process(), INFINITE) != WAIT_OBJECT_0) {
        return {0, Win32Failure("could not be waited for", GetLastError())};
    }
    DWORD exitCode = 0;
    if (!GetExitCodeProcess(process.Process(), &exitCode)) {
        return {0, Win32Failure("left no exit code", GetLastError())};
    }
    return {static_cast<int>(exitCode), {}};
}

// Everything that comes through the pipe until its last writer closes it.
std::string ReadToEnd(HANDLE pipe) {
    std::string text;
    char buffer[4096];
    DWORD count = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &count, nullptr) && count > 0) text.append(buffer, count);
    return text;
}

}  // namespace

RunResult SystemProgramRunner::Run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                   const std::filesystem::path& folder, const std::filesystem::path& input) {
    STARTUPINFOW startup = OurStandardHandles();
    UniqueHandle inputFile;
    if (!input.empty()) {
        // Inheritable, so that the program can read it as its standard input.
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        inputFile.Reset(CreateFileW(input.c_str(), GENERIC_READ, FILE_SHARE_READ, &inherit, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        if (inputFile.Get() == INVALID_HANDLE_VALUE) {
            return {0, Win32Failure("could not be started: its input cannot be opened", GetLastError())};
        }
        startup.hStdInput = inputFile.Get();
    }
    ProcessHandles process;
    if (const RunResult started = Start(program, arguments, folder, startup, process); !started.Succeeded()) {
        return started;
    }
    return WaitFor(process);
}

OutputResult SystemProgramRunner::Output(const std::filesystem::path& program,
                                         const std::vector<std::string>& arguments) {
    // Only the writing end is inheritable: the program gets it as its standard output, and the pipe ends
    // when the program has ended and we have closed our copy.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readingEnd = nullptr;
    HANDLE writingEnd = nullptr;
    if (!CreatePipe(&readingEnd, &writingEnd, &inherit, 0)) {
        return {{0, Win32Failure("could not be started: no pipe for its output", GetLastError())}, {}};
    }
    UniqueHandle reading;
    UniqueHandle writing;
    reading.Reset(readingEnd);
    writing.Reset(writingEnd);
    if (!SetHandleInformation(reading.Get(), HANDLE_FLAG_INHERIT, 0)) {
        return {{0, Win32Failure("could not be started: no pipe for its output", GetLastError())}, {}};
    }
    STARTUPINFOW startup = OurStandardHandles();
    startup.hStdOutput = writing.Get();
    ProcessHandles process;
    if (const RunResult started = Start(program, arguments, {}, startup, process); !started.Succeeded()) {
        return {started, {}};
    }
    writing.Reset(INVALID_HANDLE_VALUE);
    // Read before waiting: a program whose output fills the pipe would otherwise wait for us forever.
    std::string text = ReadToEnd(reading.Get());
    return {WaitFor(process), std::move(text)};
}

}  // namespace gux
